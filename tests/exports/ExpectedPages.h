// Expected pages are written with "\n"; the files hold "\r\n".
#pragma once

#include <string>

inline std::string CrLf(const std::string& text) {
    std::string lines;
    for (const char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return lines;
}
