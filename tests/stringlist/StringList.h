// A string array of the program's as a list the checks can compare with
// one of their own in a single expectation, and print whole when it fails.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc.h"

namespace stringlist {

inline std::vector<std::string> Texts(const CStringArray& array) {
    std::vector<std::string> texts;
    for (int i = 0; i < array.GetSize(); ++i) texts.push_back(array[i].str());
    return texts;
}

}  // namespace stringlist
