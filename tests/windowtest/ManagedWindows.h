// Windows of another program on the test's display, as the window manager
// knows them: a test that starts a second instance of the program sees its
// window come up and closes it as the operator would.
#pragma once

namespace windowtest {

// True when the process has a window the window manager manages.
bool HasManagedWindow(int pid);
// Asks the window manager to close every window of the process, as the
// close button of its title bar does.
void CloseManagedWindows(int pid);

}  // namespace windowtest
