#include "platform/dlgtemplate.h"

#include <map>
#include <mutex>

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

std::map<const void*, Templates>& AllTemplates() {
    static std::map<const void*, Templates> templates;
    return templates;
}

}  // namespace

void RegisterDialogTemplates(const void* moduleBase, const DialogTemplate* templates, size_t count) {
    std::lock_guard<std::mutex> lock(TemplatesMutex());
    AllTemplates()[moduleBase] = Templates{templates, count};
}

DialogTemplateRegistrar::DialogTemplateRegistrar(const void* dsoHandle, const DialogTemplate* templates,
                                                 size_t count) {
    Module* module = Module::Containing(dsoHandle);
    if (module) RegisterDialogTemplates(module->Base(), templates, count);
}

const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id) {
    if (!module) return nullptr;
    std::lock_guard<std::mutex> lock(TemplatesMutex());
    auto it = AllTemplates().find(module->Base());
    if (it == AllTemplates().end()) return nullptr;
    for (size_t i = 0; i < it->second.count; ++i)
        if (it->second.entries[i].id == id) return &it->second.entries[i];
    return nullptr;
}

}  // namespace platform
