/*
 * Copies the four version numbers out of the array a module exports; when it returns false,
 * *version is left as it was.
 */
#include "platform/moduleversion.h"

#include <cstring>

namespace platform {

bool GetModuleVersion(const Module* module, ModuleVersion* version) {
    if (!module || !version) return false;
    const void* numbers = module->Symbol(TV_MODULE_VERSION_SYMBOL);
    if (!numbers) return false;
    uint16_t words[4];
    std::memcpy(words, numbers, sizeof(words));
    *version = ModuleVersion{words[0], words[1], words[2], words[3]};
    return true;
}

}  // namespace platform
