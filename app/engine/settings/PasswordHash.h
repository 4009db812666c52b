// The stored form of the configuration password: a salted slow hash, never
// anything the password can be recovered from.
#pragma once

#include <cstddef>
#include <string>

// The no-password marker: the stored form while protection is off.
constexpr const char* kNoPasswordForm = "none";

// The text a password is compared by: its first 20 characters, upper-cased
// and padded with blanks to 20, so case, extra characters and trailing blanks
// make no difference.
std::string PasswordCompareText(const char* entry);

// Hashes the compare text into output (size bytes, at least the hash's text
// form). False when hashing fails (no memory).
bool HashPassword(const std::string& compareText, char* output, size_t size);
// True when the stored hash was made from compareText (constant time).
bool VerifyPassword(const char* stored, const std::string& compareText);
