/*
 * Yields the last attenuation record loaded from the configured folders, or a zeroed one.
 */
#include <cstring>

#include "app/engine/files/AttenuationList.h"
#include "app/engine/app/TelvanoApp.h"

PathLossRecord CTelvanoApp::BuildAttenuationTable() {
    PathLossRecord table;
    std::memset(&table, 0, sizeof table);
    AttenuationList list;
    list.m_strDatabaseDir = m_pSettings->m_szAttenuationDbDir;
    list.m_strAppDir = m_pSettings->m_szAppDirectory;
    // An empty list has no back(), so a load without records keeps the zeros.
    if (list.Load() && !list.m_Records.empty()) table = list.m_Records.back();
    return table;
}
