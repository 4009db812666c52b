// What the gated adjacent channel power item's tests share: an ACP reply of
// the gated measurement with the parts a test names.
#pragma once

#include <map>
#include <string>

namespace edrtest {

// 32 parts, "0" where the map names none.
inline std::string AcpReply(const std::map<int, std::string>& parts) {
    std::string reply;
    for (int i = 0; i < 32; ++i) {
        if (i > 0) reply += ",";
        const auto at = parts.find(i);
        reply += at == parts.end() ? "0" : at->second;
    }
    return reply;
}

}  // namespace edrtest
