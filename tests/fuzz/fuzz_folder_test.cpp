// The scratch folder of the fuzzing targets: what the readers write there
// reads back through every file function of the platform, with names in
// any case, wherever the build keeps the files. The fuzzing build keeps
// them in memory, and nothing of them reaches the disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/atomicfile.h"
#include "platform/memoryfiles.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/wholefile.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

std::string InFolder(const std::string& name) { return FuzzFolder() + "/" + name; }

}  // namespace

TEST(FuzzFolder, FilesReadBackThroughEveryFileFunction) {
    FuzzWriteFile("Telvano.ini", "[Remote]\r\nBaudrate=9600\r\n");

    // Names of another case find the file, as on the station.
    EXPECT_EQ(platform::ResolvePath(InFolder("TELVANO.INI")), InFolder("Telvano.ini"));
    platform::ProfileFile file(InFolder("telvano.ini"));
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(file.Get("remote", "BAUDRATE"), "9600");
    file.Set("Remote", "Port", "3");
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(FuzzReadFile("Telvano.ini"), "[Remote]\r\nBaudrate=9600\r\nPort=3\r\n");

    // The private-profile functions create a file and read it again.
    const std::string created = InFolder("Created.ini");
    ASSERT_TRUE(platform::WritePrivateProfileString("S", "k", "v", created.c_str()));
    char value[8] = {};
    platform::GetPrivateProfileString("s", "K", "", value, sizeof value, created.c_str());
    EXPECT_STREQ(value, "v");

    // A replacement that is not committed leaves the file as it was.
    {
        platform::AtomicFile discarded;
        ASSERT_TRUE(discarded.Open(created));
        ASSERT_TRUE(discarded.Write(std::string_view("gone")));
    }
    EXPECT_EQ(FuzzReadFile("Created.ini"), "[S]\nk=v\n");

    EXPECT_TRUE(platform::CanOpenForReading(InFolder("Telvano.ini")));
    EXPECT_FALSE(platform::CanOpenForReading(InFolder("Missing.ini")));
    std::string text = "old";
    errno = 0;
    EXPECT_FALSE(platform::ReadWholeFile(InFolder("Missing.ini"), text));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(text, "");
    platform::ProfileFile missing(InFolder("Missing.ini"));
    EXPECT_TRUE(missing.Load());  // a missing profile is an empty one
    EXPECT_EQ(platform::ResolvePath(InFolder("Sub/x.ini")), InFolder("Sub/x.ini"));

    // On the disk only where the build keeps its files there.
    const bool inMemory = platform::memoryfiles::Holds(InFolder("Telvano.ini"));
    EXPECT_EQ(std::filesystem::exists(InFolder("Telvano.ini")), !inMemory);
    EXPECT_EQ(std::filesystem::exists(created), !inMemory);
    if (inMemory) EXPECT_TRUE(std::filesystem::is_empty(FuzzFolder()));
}
