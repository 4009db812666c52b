// The password prompt of the password gate: an entry field and the box
// "Keep Password Protected". The program shows its dialog; tests answer.
#pragma once

#include "platform/cstring.h"

class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // Shows the prompt with an empty entry and the box set to keepProtected
    // (0 or 1). True on OK, with the entry and the box's state filled in;
    // false on Cancel.
    virtual bool Run(CString& entry, int& keepProtected) = 0;
};
