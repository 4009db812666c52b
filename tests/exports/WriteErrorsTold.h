// What the exporters tell the main window of a file they could not write
// (WM_TV_EXPORT_WRITE_ERROR): the file and the reason, read as the window
// reads them, while the message is handled.
#pragma once

#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/runhost.h"

class WriteErrorsTold {
public:
    struct Told {
        std::string file;
        std::string reason;
    };

    explicit WriteErrorsTold(platform::RecordingRunHost& host) {
        host.onSend = [this](UINT msg, WPARAM file, LPARAM reason) -> LRESULT {
            if (msg == WM_TV_EXPORT_WRITE_ERROR) told.push_back({Text(file), Text(reason)});
            return 0;
        };
    }

    std::vector<Told> told;

private:
    template <typename Pointer>
    static std::string Text(Pointer text) {
        return text ? reinterpret_cast<const char*>(text) : "(none)";
    }
};
