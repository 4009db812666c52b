// The toolkit's key hook (GTK 3.24): its main loop asks the hook of every
// key of every window of the process, a popup's and a modal dialog's too,
// before it hands the key to a window. The toolkit's functions are looked
// up in the process, which the toolkit is loaded into: the build has the
// toolkit's library but not its headers.
#include "app/shell/toolkit/KeysFirst.h"

#include <dlfcn.h>

#include <utility>

#include <wx/defs.h>

namespace {

// The toolkit's values (gdk/gdkkeysyms.h, gdk/gdktypes.h, gdk/gdkevents.h).
constexpr unsigned kKeyF1 = 0xffbe;  // F1 to F35 follow it
constexpr unsigned kShiftMask = 1u << 0;
constexpr unsigned kControlMask = 1u << 2;
constexpr unsigned kAltMask = 1u << 3;
constexpr int kKeyPress = 8;
constexpr int kFunctionKeys = 24;  // WXK_F1 to WXK_F24

template <typename Function>
Function Toolkit(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

using Snooper = int (*)(void* grabWidget, void* event, void* data);
using Install = unsigned (*)(Snooper snooper, void* data);
using Remove = void (*)(unsigned id);
using EventType = int (*)(const void* event);
using EventKeyValue = int (*)(const void* event, unsigned* keyValue);
using EventState = int (*)(const void* event, unsigned* state);

// True when the key was taken: the toolkit hands it to no window.
int Snoop(void*, void* event, void* data) {
    static const auto type = Toolkit<EventType>("gdk_event_get_event_type");
    static const auto keyValue = Toolkit<EventKeyValue>("gdk_event_get_keyval");
    static const auto state = Toolkit<EventState>("gdk_event_get_state");
    if (!type || !keyValue || !state || type(event) != kKeyPress) return 0;
    unsigned value = 0;
    unsigned held = 0;
    if (!keyValue(event, &value) || !state(event, &held)) return 0;
    return static_cast<KeysFirst*>(data)->Pressed(value, held) ? 1 : 0;
}

}  // namespace

KeysFirst::KeysFirst(Take take) : m_take(std::move(take)) {
    static const auto install = Toolkit<Install>("gtk_key_snooper_install");
    if (install) m_snooper = install(&Snoop, this);
}

KeysFirst::~KeysFirst() {
    static const auto remove = Toolkit<Remove>("gtk_key_snooper_remove");
    if (remove && m_snooper) remove(m_snooper);
}

bool KeysFirst::KeyOf(unsigned keyValue, unsigned state, int& keyCode, int& modifiers) {
    if (keyValue < kKeyF1 || keyValue >= kKeyF1 + kFunctionKeys) return false;
    keyCode = WXK_F1 + static_cast<int>(keyValue - kKeyF1);
    modifiers = wxMOD_NONE;
    if (state & kControlMask) modifiers |= wxMOD_CONTROL;
    if (state & kAltMask) modifiers |= wxMOD_ALT;
    if (state & kShiftMask) modifiers |= wxMOD_SHIFT;
    return true;
}

bool KeysFirst::Pressed(unsigned keyValue, unsigned state) {
    int keyCode = 0;
    int modifiers = 0;
    return m_take && KeyOf(keyValue, state, keyCode, modifiers) && m_take(keyCode, modifiers);
}
