// The simulated tester's profiles kept with the item tests.
#pragma once

#include <string>

inline std::string Profile(const char* name) { return std::string(ITEM_PROFILE_DIR) + "/" + name; }
