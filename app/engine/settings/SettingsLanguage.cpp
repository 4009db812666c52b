/*
 * Turns the stored language number into a platform language, leaving 0 to the lookup of the code
 * "sys".
 */
#include "app/engine/settings/SettingsLanguage.h"

std::optional<platform::Language> SettingsLanguage(int32_t setting) {
    switch (setting) {
        case 0: return platform::LanguageFromCode("sys");
        case 1: return platform::Language::English;
        case 2: return platform::Language::German;
        // An empty result keeps an unlisted number, such as 3 or -1, apart from a real choice of
        // English.
        default: return std::nullopt;
    }
}
