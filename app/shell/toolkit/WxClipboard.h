// The clipboard of platform/clipboard.h as the desktop's clipboard, for the
// program's window (user-interface thread).
#pragma once

#include "platform/clipboard.h"

class WxClipboard : public platform::Clipboard {
public:
    bool Open() override;
    bool Empty() override;
    bool SetText(const std::string& text) override;
    void Close() override;
};
