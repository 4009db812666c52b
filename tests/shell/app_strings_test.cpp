// The program's string table is put together from the ids of every room;
// an id given twice shows one message in place of the other, so each id
// stands once, with both its texts.
#include <gtest/gtest.h>

#include <map>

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
