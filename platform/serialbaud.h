// Baud rates outside the fixed speed table of termios (14400, 28800, …),
// set and read through the kernel's free-speed interface.
#pragma once

#include <cstdint>

namespace platform::detail {

bool SetCustomBaud(int fd, uint32_t baud);
bool GetCustomBaud(int fd, uint32_t* baud);

}  // namespace platform::detail
