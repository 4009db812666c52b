// Names of the cases of parameterized tests. Every instantiation gives its
// cases names of their own: without them a case is named by its index, and
// the test's registered name takes the printed value of its parameter,
// which for a structure or a C string carries the bytes of pointers and
// changes from build to build, so that a test cannot be picked by name.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace casenames {

// A case's label as a test name: its letters and digits ("Audio THD Test
// (Secondary Channel)" is "AudioTHDTestSecondaryChannel").
inline std::string FromLabel(std::string_view label) {
    std::string name;
    for (const char c : label)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// The name generator of cases that carry their label as `name`.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return FromLabel(info.param.name);
    }
};

// The name generator of cases that are their label (a C string or a string).
struct ByValue {
    template <class Label>
    std::string operator()(const ::testing::TestParamInfo<Label>& info) const {
        return FromLabel(info.param);
    }
};

// The user-interface language of a test run in either one, by the number
// the "Language" setting gives it (1 English, 2 German).
inline std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    return info.param == 2 ? "German" : info.param == 1 ? "English" : "Language" + std::to_string(info.param);
}

}  // namespace casenames
