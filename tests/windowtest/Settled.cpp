#include "tests/windowtest/Settled.h"

#include <dlfcn.h>

#include <cstdint>
#include <map>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include "tests/windowtest/ManagedWindows.h"

namespace windowtest {

namespace {

// The toolkit's functions the checks ask, looked up in the process (the
// toolkit the program runs on has them there already).
template <typename Function>
Function Toolkit(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

// The toolkit's own window of a top-level window; null before it has one.
void* ToolkitWindow(wxTopLevelWindow& window) {
    static const auto widgetWindow = Toolkit<void* (*)(void*)>("gtk_widget_get_window");
    return widgetWindow && window.GetHandle() ? widgetWindow(window.GetHandle()) : nullptr;
}

// The X window of the toolkit's window.
unsigned long XWindowOf(void* shown) {
    static const auto windowId = Toolkit<unsigned long (*)(void*)>("gdk_x11_window_get_xid");
    return windowId ? windowId(shown) : 0;
}

// The display the toolkit shows its windows on: the one it opened first,
// whatever the process's display has been made since.
std::string ToolkitDisplay() {
    static const auto display = Toolkit<void* (*)()>("gdk_display_get_default");
    static const auto name = Toolkit<const char* (*)(void*)>("gdk_display_get_name");
    void* const shown = display ? display() : nullptr;
    const char* const named = shown && name ? name(shown) : nullptr;
    return named ? named : "";
}

// The size the toolkit has laid the window out at (its whole content,
// bars included).
wxSize ToolkitSize(wxTopLevelWindow& window) {
    static const auto width = Toolkit<int (*)(void*)>("gtk_widget_get_allocated_width");
    static const auto height = Toolkit<int (*)(void*)>("gtk_widget_get_allocated_height");
    if (!width || !height) return wxDefaultSize;
    return wxSize(width(window.GetHandle()), height(window.GetHandle()));
}

// The toolkit lays out and draws what it has queued (a new size, a control
// drawn anew) at its next frame, which a timer of its own brings: no event
// waits for it meanwhile. A window has drawn what was queued once a frame
// asked for after it has passed. The frames asked for, by the toolkit's
// window: the frame count to reach.
std::map<void*, std::int64_t>& FramesAskedFor() {
    static std::map<void*, std::int64_t> asked;
    return asked;
}

// True once a frame asked for has passed (asked for now when none is).
bool FramePassed(void* shown) {
    constexpr unsigned kPaintPhase = 1u << 4;
    static const auto frameClock = Toolkit<void* (*)(void*)>("gdk_window_get_frame_clock");
    static const auto frameCounter = Toolkit<std::int64_t (*)(void*)>("gdk_frame_clock_get_frame_counter");
    static const auto requestPhase = Toolkit<void (*)(void*, unsigned)>("gdk_frame_clock_request_phase");
    void* const clock = frameClock ? frameClock(shown) : nullptr;
    if (!clock || !frameCounter || !requestPhase) return true;
    const std::int64_t now = frameCounter(clock);
    const auto asked = FramesAskedFor().find(shown);
    if (asked == FramesAskedFor().end()) {
        requestPhase(clock, kPaintPhase);
        FramesAskedFor()[shown] = now + 1;
        return false;
    }
    if (now < asked->second) return false;
    FramesAskedFor().erase(asked);
    return true;
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

std::string Unsettled(wxTopLevelWindow& window) {
    if (!window.IsShownOnScreen()) return "the window to show";
    void* const shown = ToolkitWindow(window);
    const unsigned long id = shown ? XWindowOf(shown) : 0;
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
    if (!FramePassed(shown)) return "the toolkit to draw what it has queued";
    return "";
}

}  // namespace windowtest
