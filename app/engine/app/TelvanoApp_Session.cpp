// The session's sequence at its start and its end: the start-up load of the
// sequence named at the start or of the last one, and what a session leaves
// for the next one.
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/files/LastSequence.h"

bool CTelvanoApp::StartupLoadsFile() const {
    return !m_strStartupSequence.empty() || lastseq::StartupLoadsFile(*m_pSettings);
}

CTelvanoApp::StartupLoad CTelvanoApp::LoadStartupSequence() {
    StartupLoad load;
    if (!m_strStartupSequence.empty())
        load.file = lastseq::PathNamed(*m_pSettings, m_strStartupSequence).str();
    else if (lastseq::StartupLoadsFile(*m_pSettings))
        load.file = lastseq::Path(*m_pSettings).str();
    // A file that gave steps is recorded as the last sequence by the load.
    if (!load.file.empty()) load.loaded = LoadSequence(load.file.c_str(), 0);
    m_bStartupPending = 0;
    return load;
}

void CTelvanoApp::SaveSession() {
    SaveSettings();
    SaveSequence(nullptr, nullptr);
}
