// The application's side of its plug-in registry: the folder it scans is
// the start-up folder, and so is the folder of a bare file name.
#include <string>

#include "app/engine/app/TelvanoApp.h"
#include "platform/paths.h"

void CTelvanoApp::ScanTestItems() { m_Registry.Scan(m_pSettings->m_szAppDirectory); }

bool CTelvanoApp::LoadTestItem(const char* fileName, const WIN32_FIND_DATA* found) {
    if (!fileName || !*fileName) return false;
    const std::string path =
        fileName[0] == '/' ? std::string(fileName) : platform::ResolvePath(AppFilePath(fileName).str());
    return m_Registry.Load(path, found);
}
