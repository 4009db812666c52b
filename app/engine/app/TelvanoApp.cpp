#include "app/engine/app/TelvanoApp.h"

#include "kitbase/SubModuleLink.h"

// The settings block and the other members start in their declared state;
// the one link object lives as long as the application object.
CTelvanoApp::CTelvanoApp() = default;

// A run still going on ends before the sequence and the link object go.
CTelvanoApp::~CTelvanoApp() {
    WaitForRunEnd();
    CloseConnections();
    FreeSequence();
}
