#include "platform/numbers.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace platform {
namespace {

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// Switches the calling thread to the C locale for the duration of a call.
class CLocaleScope {
public:
    CLocaleScope() : m_old(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_old;
};

}  // namespace

int FormatCV(char* buffer, size_t size, const char* fmt, va_list args) {
    CLocaleScope scope;
    return std::vsnprintf(buffer, size, fmt, args);
}

int FormatC(char* buffer, size_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    int n = FormatCV(buffer, size, fmt, args);
    va_end(args);
    return n;
}

std::string FormatCString(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    CString s;
    s.FormatV(fmt, args);
    va_end(args);
    return s.str();
}

double ParseDouble(const char* text, const char** end) {
    if (end) *end = text;
    if (!text) return 0.0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    bool any = p != digits;
    if (*p == '.') {
        ++p;
        const char* frac = p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        any = any || p != frac;
    }
    if (!any) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (std::isdigit(static_cast<unsigned char>(*q))) {
            while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
            p = q;
        }
    }
    if (end) *end = p;
    // Only the validated span is converted, so neither conversion can see
    // words or hexadecimal forms. from_chars reads it as strtod does in the
    // C locale (both round correctly), without a copy or a switch of the
    // thread's locale: every number of a sweep's replies comes through here.
    // It takes no "+", and a value out of range is left to strtod, which
    // gives the infinity or zero it has always given.
    double value = 0.0;
    const char* first = *start == '+' ? start + 1 : start;
    const auto [stop, error] = std::from_chars(first, p, value);
    if (error == std::errc() && stop == p) return value;
    std::string number(start, p);
    CLocaleScope scope;
    return std::strtod(number.c_str(), nullptr);
}

int32_t ParseInt(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    uint32_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) value = value * 10u + static_cast<uint32_t>(*p++ - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

uint32_t ParseHex(const char* text) {
    if (!text) return 0;
    CLocaleScope scope;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 16));
}

}  // namespace platform
