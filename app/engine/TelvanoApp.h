// The application model: everything the program keeps for a session
// (settings, plug-in registry, loaded sequence, connections, run state).
// The GUI's application object owns one and forwards to it.
#pragma once

#include "platform/mfc.h"

class SubModuleLink;
class TestItems;

class CTelvanoApp {
public:
    CTelvanoApp();
    ~CTelvanoApp();
    CTelvanoApp(const CTelvanoApp&) = delete;
    CTelvanoApp& operator=(const CTelvanoApp&) = delete;

    // Each area below keeps its members in its own block, in the order its
    // source file defines them.

    // ---- start-up folder and link object ----
    CString m_strAppDirectory;          // start-up folder, with a trailing '/'
    SubModuleLink* m_pLink = nullptr;   // the one link object

    // ---- settings (Telvano.ini, TestHistory.ini, path-loss tables) ----

    // ---- GPIB adapter binding ----

    // ---- test-item registry ----

    // ---- sequence and configuration files ----

    // ---- instrument connections and bus exchange ----

    // ---- run ----
};
