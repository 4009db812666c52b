/*
 * Looks the name up in the fixed table, case-sensitively; a null name matches nothing.
 */
#include "app/engine/plugins/ProgramModules.h"

#include <cstring>

namespace programmodules {

bool IsProgramModule(const char* fileName) {
    if (!fileName) return false;
    for (const char* file : kFiles)
        if (std::strcmp(fileName, file) == 0) return true;
    return false;
}

}  // namespace programmodules
