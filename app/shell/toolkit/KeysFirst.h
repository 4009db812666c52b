// Keys the program takes before any of its windows. The window that holds
// the keyboard focus would otherwise decide what a key does: a control of
// the toolkit that is no window of the program (a toolbar's button) keeps
// some keys to itself (Ctrl+F1 shows its tool tip), the open list of a
// combo box takes every key while it stands, and another top-level window
// (a modeless list, a question) never hands a key to the main window's key
// table. Keys taken here do what their taker says wherever the focus is.
#pragma once

#include <functional>

class KeysFirst {
public:
    // take is asked of every function key pressed in any window of the
    // program (its toolkit key code, WXK_F1 …, and the wxMOD_… modifiers
    // held) and gives whether it took the key, which then reaches no window.
    // Nothing is taken where the toolkit cannot take keys ahead of its
    // windows.
    using Take = std::function<bool(int keyCode, int modifiers)>;
    explicit KeysFirst(Take take);
    ~KeysFirst();
    KeysFirst(const KeysFirst&) = delete;
    KeysFirst& operator=(const KeysFirst&) = delete;

    // The toolkit's key value and modifier state as take is asked them:
    // false for a key that is no function key.
    static bool KeyOf(unsigned keyValue, unsigned state, int& keyCode, int& modifiers);

    // A key pressed, as the toolkit reports it: whether it was taken.
    bool Pressed(unsigned keyValue, unsigned state);

private:
    Take m_take;
    unsigned m_snooper = 0;  // the toolkit's id of the hook
};
