/*
 * Passes the folder to pathfield::Take with the settings field to fill, and returns its verdict
 * unchanged.
 */
#include "app/engine/settings/StartupFolder.h"

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PathField.h"

bool TakeStartupFolder(AppSettings& settings, const std::string& folder) {
    return pathfield::Take(settings.m_szAppDirectory, folder);
}
