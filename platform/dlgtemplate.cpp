/*
 * Keeps a process-wide registry of dialog templates, grouped by the base address of the module
 * that brought them. Registrars fill it, and lookups by id or over all modules read it under one
 * mutex. Only pointers to the tables are stored, so a table must stay in memory as long as it can
 * be looked up.
 */
#include "platform/dlgtemplate.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/module.h"

namespace platform {
namespace {

struct Templates {
    const DialogTemplate* entries;
    size_t count;
};

std::mutex& TemplatesMutex() {
    static std::mutex m;
    return m;
}

// Each source file of a module may bring a table of its own.
std::map<const void*, std::vector<Templates>>& AllTemplates() {
    // Built on first use, so a registrar running during static initialisation of another source
    // file finds it ready.
    static std::map<const void*, std::vector<Templates>> templates;
    return templates;
}

}  // namespace

void RegisterDialogTemplates(const void* moduleBase, const DialogTemplate* templates, size_t count) {
    std::lock_guard<std::mutex> lock(TemplatesMutex());
    std::vector<Templates>& tables = AllTemplates()[moduleBase];
    for (Templates& table : tables)
        if (table.entries == templates) {
            // Registering the same table again only updates its count, so its templates are not
            // listed twice.
            table.count = count;
            return;
        }
    tables.push_back(Templates{templates, count});
}

DialogTemplateRegistrar::DialogTemplateRegistrar(const void* dsoHandle, const DialogTemplate* templates,
                                                 size_t count) {
    Module* module = dsoHandle ? Module::Containing(dsoHandle) : Module::Program();
    if (module) RegisterDialogTemplates(module->Base(), templates, count);
}

const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id) {
    if (!module) return nullptr;
    std::lock_guard<std::mutex> lock(TemplatesMutex());
    auto it = AllTemplates().find(module->Base());
    if (it == AllTemplates().end()) return nullptr;
    // Tables are searched in order of registration; the first match for an id wins.
    for (const Templates& table : it->second)
        for (size_t i = 0; i < table.count; ++i)
            if (table.entries[i].id == id) return &table.entries[i];
    return nullptr;
}

std::vector<ModuleTemplate> AllDialogTemplates() {
    std::vector<ModuleTemplate> all;
    std::lock_guard<std::mutex> lock(TemplatesMutex());
    for (const auto& [base, tables] : AllTemplates()) {
        // Runs with the non-recursive mutex held, so this call must not lead back into the
        // registry.
        Module* module = Module::Containing(base);
        if (!module) continue;
        for (const Templates& table : tables)
            for (size_t i = 0; i < table.count; ++i) all.push_back(ModuleTemplate{module, &table.entries[i]});
    }
    return all;
}

}  // namespace platform
