// The question the sequence loader asks after it had to drop or adapt
// entries of a file: the dialog of deleted and modified items. The program
// installs its dialog; tests answer it themselves.
#pragma once

#include "platform/cstring.h"

class FailedLoadingPrompt {
public:
    virtual ~FailedLoadingPrompt() = default;
    // Shows the heading and the two name lists (each name followed by a
    // carriage return and a line feed); returns IDYES (save the corrected
    // sequence) or IDNO.
    virtual int Ask(const CString& heading, const CString& modifiedItems, const CString& deletedItems) = 0;
};
