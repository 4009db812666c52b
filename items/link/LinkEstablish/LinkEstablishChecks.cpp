/*
 * Accepts or rejects a whole text by its length first and then character by character, changing
 * nothing; the callers pass a non-null, zero-terminated text.
 */
#include "items/link/LinkEstablish/LinkEstablishChecks.h"

#include <cctype>
#include <cstddef>
#include <cstring>

namespace linkestablish {

namespace {
constexpr size_t kAddressDigits = 12;
constexpr size_t kMaxPinLength = 12;
}  // namespace

bool IsAddress(const char* text) {
    if (std::strlen(text) != kAddressDigits) return false;
    // The cast matters: isxdigit takes an unsigned char value, and a negative char would be
    // undefined behaviour.
    for (size_t i = 0; i < kAddressDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

bool IsPinCode(const char* text) {
    const size_t n = std::strlen(text);
    if (n < 1 || n > kMaxPinLength) return false;
    for (size_t i = 0; i < n; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace linkestablish
