// A file this user may not read, as a station's operator meets one: written,
// then left without any permission. The system lets an administrator (as the
// tests may run) read it all the same; while a ReadDenied lives, the calling
// thread sets that privilege aside, so the file is refused to the program as
// to anyone else, and it is taken up again at the end.
#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

class ReadDenied {
public:
    // Writes the file at path with content and takes every permission off it.
    ReadDenied(const std::string& path, const std::string& content) : m_path(path) {
        std::ofstream(path, std::ios::binary) << content;
        if (chmod(path.c_str(), 0) != 0) m_error = "chmod: " + std::string(std::strerror(errno));
        if (m_error.empty() && syscall(SYS_capget, &m_header, m_saved) != 0)
            m_error = "capget: " + std::string(std::strerror(errno));
        if (!m_error.empty()) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &m_header, lowered) != 0) m_error = "capset: " + std::string(std::strerror(errno));
        m_lowered = m_error.empty();
    }
    ~ReadDenied() {
        if (m_lowered) syscall(SYS_capset, &m_header, m_saved);
        chmod(m_path.c_str(), 0600);
    }
    ReadDenied(const ReadDenied&) = delete;
    ReadDenied& operator=(const ReadDenied&) = delete;

    // Empty when the file is denied; else what failed.
    const std::string& Error() const { return m_error; }

private:
    std::string m_path;
    std::string m_error;
    bool m_lowered = false;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};
