#include <gtest/gtest.h>

#include <string>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/StartupFolder.h"

// A path that does not fit the settings is refused whole: cut short, it
// would name another folder, where the program would read and write its
// files.
TEST(StartupFolder, APathThatDoesNotFitIsRefusedAndTheFolderKept) {
    AppSettings settings;
    const std::string fits = "/srv/" + std::string(sizeof settings.m_szAppDirectory - 6, 's');
    ASSERT_TRUE(TakeStartupFolder(settings, fits));
    EXPECT_EQ(settings.m_szAppDirectory, fits);
    for (const std::string& longer : {fits + "t", fits + "/station"}) {
        EXPECT_FALSE(TakeStartupFolder(settings, longer)) << longer.size();
        EXPECT_EQ(settings.m_szAppDirectory, fits);
    }
}
