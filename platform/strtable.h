// String tables. Every module carries its own table of (id, English text,
// German text), compiled in and registered when the module is loaded; texts
// are looked up by module and id in the current user-interface language.
#pragma once

#include "platform/module.h"

#include <cstddef>
#include <string>

#include "platform/cstring.h"
#include "platform/wintypes.h"

namespace platform {

struct StringEntry {
    UINT id;
    const char* english;
    const char* german;
};

enum class Language { English, German };

// "eng", "ger" or "sys" (the system's language from LANG / LC_MESSAGES /
// LC_ALL: German for "de…", otherwise English).
Language LanguageFromCode(const char* code);
void SetUiLanguage(Language lang);
Language UiLanguage();

void RegisterStringTable(const void* moduleBase, const StringEntry* entries, size_t count);

// The text of id in the module's table in the current language (or the one
// given); an unknown module or id gives an empty text.
CString LoadString(HINSTANCE module, UINT id);
CString LoadString(HINSTANCE module, UINT id, Language lang);

// The program's own module: the one whose table holds the program's texts
// (set by the program at start-up, or by a test).
void SetAppInstance(HINSTANCE module);
HINSTANCE AppInstance();
// A text of the program's own table in the current language.
CString AppString(UINT id);

struct StringTableRegistrar {
    // dsoHandle: a module's own __dso_handle, or null for the program.
    StringTableRegistrar(const void* dsoHandle, const StringEntry* entries, size_t count);
};

}  // namespace platform

// Registers a module's table: TV_STRING_TABLE(kStrings) at namespace scope
// in one source file of the module, with kStrings an array of StringEntry.
#define TV_STRING_TABLE(table)                                                             \
    static const ::platform::StringTableRegistrar tv_string_table_registrar_{            \
        TV_RESOURCE_OWNER, table, sizeof(table) / sizeof((table)[0])}
