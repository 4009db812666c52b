#include "tests/windowtest/ManagedWindows.h"

#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace windowtest {

namespace {

// The top-level windows the window manager lists (EWMH), with the
// process each belongs to.
std::vector<std::pair<Window, long>> ManagedWindows(Display* display) {
    std::vector<std::pair<Window, long>> windows;
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &after, &data) != Success || !data)
        return windows;
    const auto* list = reinterpret_cast<const Window*>(data);
    for (unsigned long i = 0; i < count; ++i) {
        unsigned char* pidData = nullptr;
        unsigned long pids = 0;
        long pid = 0;
        if (XGetWindowProperty(display, list[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &pids, &after,
                               &pidData) == Success && pidData) {
            if (pids == 1) pid = *reinterpret_cast<const long*>(pidData);
            XFree(pidData);
        }
        windows.emplace_back(list[i], pid);
    }
    XFree(data);
    return windows;
}

}  // namespace

bool HasManagedWindow(int pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    bool found = false;
    for (const auto& [window, owner] : ManagedWindows(display)) found = found || owner == pid;
    XCloseDisplay(display);
    return found;
}

void CloseManagedWindows(int pid) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Atom close = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    for (const auto& [window, owner] : ManagedWindows(display)) {
        if (owner != pid) continue;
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

}  // namespace windowtest
