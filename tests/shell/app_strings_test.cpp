// The program's string table is put together from the ids of every room;
// an id given twice shows one message in place of the other, so each id
// stands once, with both its texts.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "app/engine/settings/PathField.h"
#include "app/res/AppStrings.h"

TEST(AppStrings, EveryIdStandsOnceWithItsTexts) {
    std::map<UINT, const char*> seen;
    for (size_t i = 0; i < appres::kAppStringCount; ++i) {
        const platform::StringEntry& entry = appres::kAppStrings[i];
        const auto [at, added] = seen.emplace(entry.id, entry.english);
        EXPECT_TRUE(added) << "id " << entry.id << " holds both \"" << at->second << "\" and \"" << entry.english
                           << "\"";
        EXPECT_NE(entry.english, nullptr) << "id " << entry.id;
        EXPECT_NE(entry.german, nullptr) << "id " << entry.id;
    }
}

// A text that says how long a path may be states the limit the path fields
// keep, in both languages: none names a number of its own.
TEST(AppStrings, EveryTextOfThePathLimitStatesTheFieldsLimit) {
    const std::regex stated(R"(\((\d+) (characters|Zeichen))");
    int texts = 0;
    for (size_t i = 0; i < appres::kAppStringCount; ++i) {
        const platform::StringEntry& entry = appres::kAppStrings[i];
        const std::string english = entry.english, german = entry.german;
        if (english.find("than Telvano can keep") == std::string::npos) continue;
        ++texts;
        for (const std::string& text : {english, german}) {
            std::smatch number;
            ASSERT_TRUE(std::regex_search(text, number, stated)) << "id " << entry.id << ": " << text;
            EXPECT_EQ(number[1].str(), std::to_string(pathfield::kMaxChars)) << "id " << entry.id << ": " << text;
        }
    }
    EXPECT_GE(texts, 7);
}
