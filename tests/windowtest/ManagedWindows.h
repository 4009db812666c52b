// Windows of another program on the test's display, as the window manager
// knows them: a test that starts a second instance of the program sees its
// window come up and closes it as the operator would.
#pragma once

#include <string>
#include <vector>

namespace windowtest {

// True when the process has a window the window manager manages.
bool HasManagedWindow(int pid);
// Asks the window manager to close every window of the process, as the
// close button of its title bar does.
void CloseManagedWindows(int pid);
// The same for the process's dialogs only (windows that stand over another
// of its windows, as a message box over the main window).
bool HasManagedDialog(int pid);
void CloseManagedDialogs(int pid);
// Whether the process shows a dialog of that title, over another of its
// windows or not: a message box of the program's is titled "Telvano" (also
// one shown before the main window), where a demo run's script window
// stands over the main window too.
bool HasManagedDialogTitled(int pid, const char* title);

// The titles of the process's windows on the screen, with a window manager
// or without one: what a test that runs the program as a process of its own
// sees of it from outside.
std::vector<std::string> ShownWindowsOf(int pid);

// The window of the process that the window manager manages with the
// title, 0 when there is none.
unsigned long ManagedWindowTitled(int pid, const char* title);
// Where the window lies in the screen's stacking order as the X server
// reports it (the window manager's frame around it counts): 0 at the
// bottom; -1 when it is not on the screen.
int StackingPlace(unsigned long window);
// True when the keyboard focus is in the window (or its frame).
bool HasKeyboardFocus(unsigned long window);
// The window as the X server of the display shows it: whether it is on the
// screen (inside the window manager's frame, when a manager runs: placed by
// it) and its size there.
struct ServerView {
    bool shown = false;
    bool framed = false;
    int width = 0;
    int height = 0;
};
ServerView ShownByTheServer(const std::string& display, unsigned long window);
// Asks the window manager to activate this process's window with the title,
// as a task bar asks for it when the operator clicks the window's button:
// the manager grants that at once, where it may leave a window that a
// program raises itself without the keyboard.
void AskToActivate(const std::string& title);

// Keeps a connection to the test's display open for the rest of the
// process. An X server started without -noreset starts afresh once its
// last client has gone and, for that moment, refuses the next one: a test
// process between windows (a program it ran in a process of its own has
// just ended) would meet that as a toolkit that does not start.
void HoldDisplay();
// Whether the test's display takes a client now.
bool DisplayTakesAClient();

}  // namespace windowtest
