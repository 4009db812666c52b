// Numbers of remote commands, replies and files: always in the C locale
// (decimal point), on every thread, whatever the user-interface language.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

#include "platform/cstring.h"

namespace platform {

// vsnprintf in the C locale.
int FormatC(char* buffer, size_t size, const char* fmt, ...) TV_PRINTF(3, 4);
int FormatCV(char* buffer, size_t size, const char* fmt, va_list args);
std::string FormatCString(const char* fmt, ...) TV_PRINTF(1, 2);

// The leading decimal number of a text, as atof reads one but without the
// words "inf"/"nan" and hexadecimal forms: optional blanks, sign, digits,
// optional fraction and exponent. A text without a number gives 0.
double ParseDouble(const char* text, const char** end = nullptr);
// The leading integer (atoi/atol): blanks, sign, decimal digits; a text
// without a number gives 0; the value wraps to 32 bits as the C library's
// 32-bit conversion did.
int32_t ParseInt(const char* text);
// strtoul in base 16 (without "0x" handling beyond what strtoul does).
uint32_t ParseHex(const char* text);

}  // namespace platform
