#include "tests/windowtest/Settled.h"

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include "tests/windowtest/ManagedWindows.h"

namespace windowtest {

namespace {

// The X window of a top-level window, asked through the toolkit the program
// runs on (its functions are in the process already); 0 before it has one.
unsigned long XWindowOf(wxTopLevelWindow& window) {
    using WidgetWindow = void* (*)(void*);
    using WindowId = unsigned long (*)(void*);
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto windowId = reinterpret_cast<WindowId>(::dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (!widgetWindow || !windowId || !window.GetHandle()) return 0;
    void* const shown = widgetWindow(window.GetHandle());
    return shown ? windowId(shown) : 0;
}

// The display the toolkit shows its windows on: the one it opened first,
// whatever the process's display has been made since.
std::string ToolkitDisplay() {
    using DefaultDisplay = void* (*)();
    using DisplayName = const char* (*)(void*);
    static const auto display = reinterpret_cast<DefaultDisplay>(::dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto name = reinterpret_cast<DisplayName>(::dlsym(RTLD_DEFAULT, "gdk_display_get_name"));
    void* const shown = display ? display() : nullptr;
    const char* const named = shown && name ? name(shown) : nullptr;
    return named ? named : "";
}

// The size the toolkit has laid the window out at (its whole content,
// bars included); none before it has one.
wxSize ToolkitSize(wxTopLevelWindow& window) {
    using Allocated = int (*)(void*);
    static const auto width = reinterpret_cast<Allocated>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
    static const auto height = reinterpret_cast<Allocated>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
    if (!width || !height || !window.GetHandle()) return wxDefaultSize;
    return wxSize(width(window.GetHandle()), height(window.GetHandle()));
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

std::string Unsettled(wxTopLevelWindow& window) {
    if (!window.IsShownOnScreen()) return "the window to show";
    const unsigned long id = XWindowOf(window);
    if (!id) return "the window to have its place on the display";
    const ServerView server = ShownByTheServer(ToolkitDisplay(), id);
    if (!server.shown) return "the server to show the window";
    if (!server.framed) return "the window manager to place the window";
    const wxSize laidOut = ToolkitSize(window);
    if (server.width != laidOut.x || server.height != laidOut.y)
        return "the toolkit to take the size the server gives the window (" + SizeText(server.width, server.height) +
               ", the toolkit has " + SizeText(laidOut.x, laidOut.y) + ")";
    if (wxTheApp && wxTheApp->HasPendingEvents()) return "the calls the program queued";
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive(); loop && loop->Pending()) return "the toolkit's events";
    return "";
}

}  // namespace windowtest
