/*
 * Keeps one text table per module, keyed by the module's base address, and looks texts up by id
 * and language. Tables enter through RegisterStringTable, which a StringTableRegistrar calls from
 * its constructor, and LoadString finds them again by the same base. One mutex guards the map; the
 * language and the program's module are atomics, read without it.
 */
#include "platform/strtable.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/module.h"

namespace platform {
namespace {

struct Table {
    const StringEntry* entries;
    size_t count;
};

// A function-local static is built on first use, so a registrar running during another source
// file's static initialisation finds the mutex and the map ready.
std::mutex& TablesMutex() {
    static std::mutex m;
    return m;
}

std::map<const void*, Table>& Tables() {
    static std::map<const void*, Table> tables;
    return tables;
}

std::atomic<Language> g_language{Language::English};
std::atomic<HINSTANCE> g_appInstance{nullptr};

}  // namespace

Language LanguageFromCode(const char* code) {
    if (code && strcasecmp(code, "ger") == 0) return Language::German;
    if (code && strcasecmp(code, "eng") == 0) return Language::English;
    // "sys": the language of the user's environment.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // The first variable that is set and not empty decides: LC_ALL=C gives English even with
        // LANG=de_DE.
        if (value && *value) return strncasecmp(value, "de", 2) == 0 ? Language::German : Language::English;
    }
    return Language::English;
}

void SetUiLanguage(Language lang) { g_language = lang; }
Language UiLanguage() { return g_language; }

void RegisterStringTable(const void* moduleBase, const StringEntry* entries, size_t count) {
    std::lock_guard<std::mutex> lock(TablesMutex());
    // Only the pointer is kept, so the entries must outlive every lookup; registering the same
    // base again replaces its table.
    Tables()[moduleBase] = Table{entries, count};
}

StringTableRegistrar::StringTableRegistrar(const void* dsoHandle, const StringEntry* entries, size_t count) {
    Module* module = dsoHandle ? Module::Containing(dsoHandle) : Module::Program();
    if (module) RegisterStringTable(module->Base(), entries, count);
}

CString LoadString(HINSTANCE module, UINT id) { return LoadString(module, id, UiLanguage()); }

CString LoadString(HINSTANCE module, UINT id, Language lang) {
    if (!module) return CString();
    std::lock_guard<std::mutex> lock(TablesMutex());
    auto it = Tables().find(module->Base());
    if (it == Tables().end()) return CString();
    const Table& t = it->second;
    for (size_t i = 0; i < t.count; ++i) {
        if (t.entries[i].id == id) {
            // An entry with a null German text falls back to English.
            const char* text = lang == Language::German && t.entries[i].german ? t.entries[i].german
                                                                                : t.entries[i].english;
            return CString(text);
        }
    }
    return CString();
}

void SetAppInstance(HINSTANCE module) { g_appInstance = module; }
HINSTANCE AppInstance() { return g_appInstance; }

CString AppString(UINT id) { return LoadString(g_appInstance, id); }

}  // namespace platform
