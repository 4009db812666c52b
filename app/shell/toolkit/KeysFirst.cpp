// The window's key controller of the toolkit (GTK 3.24), in its capture
// phase: the toolkit hands every key of the window to it before the focused
// control. The toolkit's functions are looked up in the process, which the
// toolkit is loaded into: the build has the toolkit's library but not its
// headers.
#include "app/shell/toolkit/KeysFirst.h"

#include <dlfcn.h>

#include <wx/event.h>
#include <wx/toplevel.h>

namespace {

// The toolkit's values (gdk/gdkkeysyms.h, gdk/gdktypes.h, gtk/gtkenums.h).
constexpr unsigned kKeyF1 = 0xffbe;  // F1 to F35 follow it
constexpr unsigned kShiftMask = 1u << 0;
constexpr unsigned kControlMask = 1u << 2;
constexpr unsigned kAltMask = 1u << 3;
constexpr int kCapturePhase = 1;
constexpr int kFunctionKeys = 24;  // WXK_F1 to WXK_F24

template <typename Function>
Function Toolkit(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}

using NewController = void* (*)(void* widget);
using SetPhase = void (*)(void* controller, int phase);
using Connect = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                  void (*destroy)(void*, void*), int flags);
using Disconnect = void (*)(void* instance, unsigned long handler);
using Unref = void (*)(void* object);

// "key-pressed": true when the key was the window's, which it then ran.
int OnKeyPressed(void*, unsigned keyValue, unsigned, unsigned state, void* data) {
    auto& keys = *static_cast<KeysFirst*>(data);
    const int command = keys.CommandOf(keyValue, state);
    if (command < 0) return 0;
    keys.Run(command);
    return 1;
}

}  // namespace

KeysFirst::KeysFirst(wxTopLevelWindow& window, std::vector<wxAcceleratorEntry> keys)
    : m_window(window), m_keys(std::move(keys)) {
    static const auto create = Toolkit<NewController>("gtk_event_controller_key_new");
    static const auto setPhase = Toolkit<SetPhase>("gtk_event_controller_set_propagation_phase");
    static const auto connect = Toolkit<Connect>("g_signal_connect_data");
    if (!create || !setPhase || !connect || !window.GetHandle()) return;
    m_controller = create(window.GetHandle());
    if (!m_controller) return;
    setPhase(m_controller, kCapturePhase);
    m_handler = connect(m_controller, "key-pressed", reinterpret_cast<void (*)()>(&OnKeyPressed), this, nullptr, 0);
}

KeysFirst::~KeysFirst() {
    if (!m_controller) return;
    static const auto disconnect = Toolkit<Disconnect>("g_signal_handler_disconnect");
    static const auto unref = Toolkit<Unref>("g_object_unref");
    if (disconnect && m_handler) disconnect(m_controller, m_handler);
    if (unref) unref(m_controller);
}

int KeysFirst::CommandOf(unsigned keyValue, unsigned state) const {
    if (keyValue < kKeyF1 || keyValue >= kKeyF1 + kFunctionKeys) return -1;
    const int code = WXK_F1 + static_cast<int>(keyValue - kKeyF1);
    int flags = wxACCEL_NORMAL;
    if (state & kControlMask) flags |= wxACCEL_CTRL;
    if (state & kAltMask) flags |= wxACCEL_ALT;
    if (state & kShiftMask) flags |= wxACCEL_SHIFT;
    for (const wxAcceleratorEntry& key : m_keys)
        if (key.GetKeyCode() == code && key.GetFlags() == flags) return key.GetCommand();
    return -1;
}

void KeysFirst::Run(int command) {
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(&m_window);
    m_window.HandleWindowEvent(event);
}
