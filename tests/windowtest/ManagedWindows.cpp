#include "tests/windowtest/ManagedWindows.h"

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace windowtest {

namespace {

// While it lives, X errors of this process are ignored: a window asked
// about may go meanwhile (a box the operator closed), which is no fault.
class IgnoredXErrors {
public:
    IgnoredXErrors() : m_previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~IgnoredXErrors() { XSetErrorHandler(m_previous); }
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

private:
    XErrorHandler m_previous;
};

// The values of a window's property of 32-bit items (windows, atoms,
// numbers); none when it has no such property.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type) {
    std::vector<unsigned long> values;
    Atom actual;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual, &format,
                           &count, &after, &data) == Success && data) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
        XFree(data);
    }
    return values;
}

// The top-level windows the window manager lists (EWMH), with the
// process each belongs to.
std::vector<std::pair<Window, long>> ManagedWindows(Display* display) {
    std::vector<std::pair<Window, long>> windows;
    for (const unsigned long window : Property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> pid = Property(display, window, "_NET_WM_PID", XA_CARDINAL);
        windows.emplace_back(window, pid.size() == 1 ? static_cast<long>(pid[0]) : 0);
    }
    return windows;
}

// The window's title as the window manager shows it (EWMH, else ICCCM).
std::string TitleOf(Display* display, Window window) {
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) && plain) {
        title = plain;
        XFree(plain);
    }
    return title;
}

void SendToRoot(Display* display, Window window, const char* message, long source) {
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, message, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = source;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool IsDialog(Display* display, Window window) {
    Window over = None;
    return XGetTransientForHint(display, window, &over) && over != None;
}

// A window the program shows as a dialog, over another of its windows or
// not (a message box before the main window is made).
bool IsDialogType(Display* display, Window window) {
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    for (const unsigned long type : Property(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM))
        if (type == dialog) return true;
    return false;
}

bool HasWindow(int pid, bool dialogsOnly) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool found = false;
    for (const auto& [window, owner] : ManagedWindows(display))
        found = found || (owner == pid && (!dialogsOnly || IsDialog(display, window)));
    XCloseDisplay(display);
    return found;
}

void CloseWindows(int pid, bool dialogsOnly) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Atom close = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    for (const auto& [window, owner] : ManagedWindows(display)) {
        if (owner != pid || (dialogsOnly && !IsDialog(display, window))) continue;
        // As the close button of the window's title bar asks for it.
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = close;
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // a request of a pager or the like
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    }
    XFlush(display);
    XCloseDisplay(display);
}

// The window's ancestor that is a child of the root: the frame the window
// manager put around it (or the window itself without a manager).
Window TopOf(Display* display, Window window) {
    for (;;) {
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
        if (children) XFree(children);
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

}  // namespace

void AskToActivate(const std::string& title) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    for (const auto& [window, owner] : ManagedWindows(display))
        if (owner == ::getpid() && TitleOf(display, window) == title)
            SendToRoot(display, window, "_NET_ACTIVE_WINDOW", 2);  // 2: a task bar or pager
    XFlush(display);
    XCloseDisplay(display);
}

namespace {

// The children of a window, in the server's stacking order.
std::vector<Window> ChildrenOf(Display* display, Window window) {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

// Whether the window is on the screen and belongs to the process.
bool ShownWindowOf(Display* display, Window window, int pid) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    const std::vector<unsigned long> owner = Property(display, window, "_NET_WM_PID", XA_CARDINAL);
    return owner.size() == 1 && static_cast<long>(owner[0]) == pid;
}

}  // namespace

std::vector<std::string> ShownWindowsOf(int pid) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    // Without a window manager a program's windows are children of the
    // root; with one, each stands in the manager's frame, a child of the root.
    std::vector<std::string> titles;
    for (const Window top : ChildrenOf(display, DefaultRootWindow(display))) {
        if (ShownWindowOf(display, top, pid)) {
            titles.push_back(TitleOf(display, top));
            continue;
        }
        for (const Window inner : ChildrenOf(display, top))
            if (ShownWindowOf(display, inner, pid)) titles.push_back(TitleOf(display, inner));
    }
    XCloseDisplay(display);
    return titles;
}

unsigned long ManagedWindowTitled(int pid, const char* title) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    Window found = None;
    for (const auto& [window, owner] : ManagedWindows(display)) {
        char* name = nullptr;
        if (owner == pid && XFetchName(display, window, &name) && name) {
            if (std::string(name) == title) found = window;
        }
        if (name) XFree(name);
    }
    XCloseDisplay(display);
    return found;
}

int StackingPlace(unsigned long window) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    int place = -1;
    const Window top = TopOf(display, window);
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (top != None && XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            if (children[i] == top) place = static_cast<int>(i);
        if (children) XFree(children);
    }
    XCloseDisplay(display);
    return place;
}

ServerView ShownByTheServer(const std::string& name, unsigned long window) {
    IgnoredXErrors ignored;
    ServerView view;
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return view;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        view.shown = attributes.map_state == IsViewable;
        view.width = attributes.width;
        view.height = attributes.height;
        // A manager that runs names itself on the root window, and frames
        // the windows it manages: their parent is its frame, not the root.
        const bool managed =
            !Property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        view.framed = !managed || TopOf(display, window) != window;
    }
    XCloseDisplay(display);
    return view;
}

bool HasKeyboardFocus(unsigned long window) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const bool has = focus != None && focus != PointerRoot && TopOf(display, focus) == TopOf(display, window);
    XCloseDisplay(display);
    return has;
}

bool HasManagedWindow(int pid) { return HasWindow(pid, false); }
void CloseManagedWindows(int pid) { CloseWindows(pid, false); }
bool HasManagedDialog(int pid) { return HasWindow(pid, true); }
bool HasManagedDialogTitled(int pid, const char* title) {
    IgnoredXErrors ignored;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool found = false;
    for (const auto& [window, owner] : ManagedWindows(display))
        found = found || (owner == pid && (IsDialog(display, window) || IsDialogType(display, window)) &&
                          TitleOf(display, window) == title);
    XCloseDisplay(display);
    return found;
}
void CloseManagedDialogs(int pid) { CloseWindows(pid, true); }

void HoldDisplay() {
    static Display* const held = XOpenDisplay(nullptr);
    (void)held;
}

bool DisplayTakesAClient() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

}  // namespace windowtest
