// The version of a module: our stand-in for the version resource of a
// library file. A module states its version once, in one of its source
// files, with
//     TV_MODULE_VERSION(3, 0, 0, 7);
// (major, minor, release, build), which exports the four numbers under one
// C name that GetModuleVersion looks up in that module only.
#pragma once

#include <cstdint>

#include "platform/module.h"

namespace platform {

struct ModuleVersion {
    uint16_t major;
    uint16_t minor;
    uint16_t release;
    uint16_t build;
};

// The version that the module itself exports; false when it exports none
// (a version exported by a library it depends on does not count).
bool GetModuleVersion(const Module* module, ModuleVersion* version);

}  // namespace platform

#define TV_MODULE_VERSION_SYMBOL "TelvanoModuleVersion"

#define TV_MODULE_VERSION(major, minor, release, build)                                           \
    extern "C" __attribute__((visibility("default"))) const uint16_t TelvanoModuleVersion[4]; \
    const uint16_t TelvanoModuleVersion[4] = {(major), (minor), (release), (build)}
