/*
 * Reduces a typed password to one fixed comparison text, then hashes that text or checks it
 * against a stored hash with libsodium. Hashing and checking must both be given the
 * PasswordCompareText form, since the hash depends on its exact bytes.
 */
#include "app/engine/settings/PasswordHash.h"

#include <sodium.h>

#include <cstring>

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"

static_assert(kPasswordFieldSize >= crypto_pwhash_STRBYTES, "the settings field holds the hash text");

namespace {

constexpr int kComparedLength = 20;

bool SodiumReady() {
    // sodium_init returns 1 when the library is already initialised, so anything from 0 up counts
    // as ready; the static keeps the first outcome, a failure included.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

std::string PasswordCompareText(const char* entry) {
    CString text = CString(entry ? entry : "").Left(kComparedLength);
    text.MakeUpper();
    std::string padded = text.str();
    padded.resize(kComparedLength, ' ');
    return padded;
}

bool HashPassword(const std::string& compareText, char* output, size_t size) {
    if (!SodiumReady() || size < crypto_pwhash_STRBYTES) return false;
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, compareText.data(), compareText.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    // Copied only after success, so a failed call leaves the caller's buffer as it was.
    std::memcpy(output, hashed, sizeof hashed);
    sodium_memzero(hashed, sizeof hashed);
    return true;
}

bool VerifyPassword(const char* stored, const std::string& compareText) {
    if (!SodiumReady() || !stored) return false;
    // The verifier reads a terminated text of at most the hash's size.
    if (strnlen(stored, crypto_pwhash_STRBYTES) >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(stored, compareText.data(), compareText.size()) == 0;
}
