#include "app/engine/settings/StartupFolder.h"

#include <cstring>

#include "app/engine/settings/AppSettings.h"

bool TakeStartupFolder(AppSettings& settings, const std::string& folder) {
    if (folder.size() >= sizeof settings.m_szAppDirectory) return false;
    std::memcpy(settings.m_szAppDirectory, folder.c_str(), folder.size() + 1);
    return true;
}
