// Keys a top-level window takes before the control that holds the keyboard
// focus. The window's own key table is searched only once the focused
// control has left a key alone, and a control of the toolkit that is no
// window of the program (a toolbar's button) keeps some keys to itself:
// Ctrl+F1 there shows the button's tool tip. Keys taken here reach the
// window as its menu commands whatever holds the focus.
#pragma once

#include <vector>

#include <wx/accel.h>

class wxTopLevelWindow;

class KeysFirst {
public:
    // Each entry's key (a function key, with its modifiers) becomes its
    // command on window for as long as the object lives. Nothing is taken
    // where the toolkit cannot take keys ahead of the focus.
    KeysFirst(wxTopLevelWindow& window, std::vector<wxAcceleratorEntry> keys);
    ~KeysFirst();
    KeysFirst(const KeysFirst&) = delete;
    KeysFirst& operator=(const KeysFirst&) = delete;

    // The command of a key the toolkit reports (its key value and modifier
    // state), or -1 when the key is none of the window's.
    int CommandOf(unsigned keyValue, unsigned state) const;
    // The command sent to the window, as its menu sends it.
    void Run(int command);

private:
    wxTopLevelWindow& m_window;
    std::vector<wxAcceleratorEntry> m_keys;
    void* m_controller = nullptr;  // the toolkit's key controller of the window
    unsigned long m_handler = 0;   // its connection to the controller
};
