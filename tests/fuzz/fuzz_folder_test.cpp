// The scratch folder of the fuzzing targets: what the readers write there
// reads back through every file function of the platform, with names in
// any case, wherever the build keeps the files. The fuzzing build keeps
// them in memory, and nothing of them reaches the disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
    if (inMemory) {
        EXPECT_TRUE(std::filesystem::is_empty(FuzzFolder()));
    }
}

// Readers that go through the private-profile functions key by key see
// every content the file is given, however it was written: in memory a
// file is read once for each content it has.
TEST(FuzzFolder, ProfileReadsFollowEveryReplacementOfTheFile) {
    const std::string path = InFolder("Follow.ini");
    auto read = [&] {
        char value[16] = {};
        platform::GetPrivateProfileString("S", "k", "none", value, sizeof value, path.c_str());
        char section[32] = {};
        platform::GetPrivateProfileSection("S", section, sizeof section, path.c_str());
        return std::string(value) + " " + section + " " +
               std::to_string(static_cast<int>(platform::GetPrivateProfileInt("S", "n", -1, path.c_str())));
    };
    struct Step {
        const char* how;
        std::function<void()> write;
        const char* reads;
    };
    const Step steps[] = {
        {"stored", [&] { FuzzWriteFile("Follow.ini", "[S]\nk=a\nn=1\n"); }, "a k=a 1"},
        // The same length and another content, then the same content again.
        {"stored again", [&] { FuzzWriteFile("Follow.ini", "[S]\nk=b\nn=2\n"); }, "b k=b 2"},
        {"stored as before", [&] { FuzzWriteFile("Follow.ini", "[S]\nk=a\nn=1\n"); }, "a k=a 1"},
        {"one key written", [&] { platform::WritePrivateProfileString("S", "k", "c", path.c_str()); }, "c k=c 1"},
        {"profile saved",
         [&] {
             platform::ProfileFile file(path);
             ASSERT_TRUE(file.Load());
             file.Set("S", "n", "3");
             ASSERT_TRUE(file.Save());
         },
         "c k=c 3"},
        {"replaced atomically",
         [&] {
             platform::AtomicFile file;
             ASSERT_TRUE(file.Open(path));
             ASSERT_TRUE(file.Write(std::string_view("[S]\nk=d\n")));
             ASSERT_TRUE(file.Commit());
         },
         "d k=d -1"},
        {"emptied", [&] { FuzzWriteFile("Follow.ini", ""); }, "none  -1"},
    };
    for (const Step& step : steps) {
        step.write();
        // Read twice: the second read is the one a kept reading would serve.
        EXPECT_EQ(read(), step.reads) << step.how;
        EXPECT_EQ(read(), step.reads) << step.how;
    }
}

// A write after a read (which, in memory, starts from what the read kept)
// changes the file as a write after no read does: the same lines kept, the
// same line ends, the mark of the file kept.
TEST(FuzzFolder, AWriteAfterAReadChangesTheFileAsAnyWriteDoes) {
    const std::string path = InFolder("Written.ini");
    struct Case {
        const char* content;
        const char* section;
        const char* key;    // null: the section goes
        const char* value;  // null: the key goes
        const char* written;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF[S]\r\nk=1\r\n; c\r\n[T]\r\nx=2\r\n", "s", "K", "two words ",
         "\xEF\xBB\xBF[S]\r\nk=\"two words \"\r\n; c\r\n[T]\r\nx=2\r\n"},
        {"\xEF\xBB\xBF[S]\r\nk=1\r\n; c\r\n[T]\r\nx=2\r\n", "T", "new", "v",
         "\xEF\xBB\xBF[S]\r\nk=1\r\n; c\r\n[T]\r\nx=2\r\nnew=v\r\n"},
        {"[S]\nk=1\n[S]\nk=2\n", "S", "k", nullptr, "[S]\n[S]\nk=2\n"},
        {"[S]\nk=1\n[U]\n", "S", nullptr, nullptr, "[U]\n"},
        {"[S]\nk=1\n", "U", "a", "b", "[S]\nk=1\n[U]\na=b\n"},
        {"[S]\nk=1\n", "S", "k", "1", "[S]\nk=1\n"},
    };
    for (const Case& c : cases) {
        for (const bool readFirst : {false, true}) {
            FuzzWriteFile("Written.ini", c.content);
            if (readFirst) {
                char value[8] = {};
                platform::GetPrivateProfileString("S", "k", "", value, sizeof value, path.c_str());
            }
            ASSERT_TRUE(platform::WritePrivateProfileString(c.section, c.key, c.value, path.c_str()));
            EXPECT_EQ(FuzzReadFile("Written.ini"), c.written) << c.content << (readFirst ? " (read first)" : "");
            // A second write starts from the file the first one left, and
            // adds its lines with the line end of the file's first line.
            ASSERT_TRUE(platform::WritePrivateProfileString("Z", "z", "1", path.c_str()));
            const bool crlf = std::string(c.written).find("\r\n") != std::string::npos;
            EXPECT_EQ(FuzzReadFile("Written.ini"), std::string(c.written) + (crlf ? "[Z]\r\nz=1\r\n" : "[Z]\nz=1\n"))
                << c.content;
        }
    }
}

// Keys written in turn change the file as writes that each read the file
// anew do (in memory a write may start from the one before it), whatever
// the writes before it were: removals, names with line breaks, a key
// spelled as a section line.
TEST(FuzzFolder, WritesInTurnChangeTheFileAsWritesThatReadItAnew) {
    const std::string path = InFolder("Turns.ini");
    struct Write {
        const char* section;
        const char* key;    // null: the section goes
        const char* value;  // null: the key goes
    };
    struct Case {
        const char* content;
        std::vector<Write> writes;
        const char* written;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF[S]\r\nk=1\r\n; c\r\n[T]\r\nx=2\r\n",
         {{"S", "K", "2"}, {"S", "new", "n"}, {"T", "y", "3"}, {"U", "u", " u "}, {"s", "NEW", "m"}},
         "\xEF\xBB\xBF[S]\r\nk=2\r\nnew=m\r\n; c\r\n[T]\r\nx=2\r\ny=3\r\n[U]\r\nu=\" u \"\r\n"},
        {"", {{"P", "a", "1"}, {"P", "A", "2"}, {"P", "b", "3"}}, "[P]\na=2\nb=3\n"},
        {"[A]\r\nk=1\r\n[B]\nx=2\n", {{"A", nullptr, nullptr}, {"B", "y", "3"}}, "[B]\nx=2\ny=3\n"},
        {"[S]\r\nk=1\r\nj=2\r\n", {{"S", "k", nullptr}, {"S", "n", "3"}}, "[S]\r\nj=2\r\nn=3\r\n"},
        {"[S]\nk=1\n", {{"S", "a\nb", "v"}, {"S", "b", "w"}}, "[S]\nk=1\na\nb=w\n"},
        {"", {{"S\n[T", "k", "1"}, {"T", "j", "2"}}, "[S\n[T]\nk=1\nj=2\n"},
        {"[S]\nk=1\n", {{"S", "[x", "1"}, {"S", "k", "2"}, {"S", "m", "3"}}, "[S]\nk=2\nm=3\n[x=1\n"},
    };
    for (const Case& c : cases) {
        for (const bool readAnew : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.content << (readAnew ? " (read anew)" : ""));
            FuzzWriteFile("Turns.ini", c.content);
            for (const Write& w : c.writes) {
                // The same content stored again: the next write has nothing
                // of its own to start from.
                if (readAnew) FuzzWriteFile("Turns.ini", FuzzReadFile("Turns.ini"));
                ASSERT_TRUE(platform::WritePrivateProfileString(w.section, w.key, w.value, path.c_str()));
            }
            EXPECT_EQ(FuzzReadFile("Turns.ini"), c.written);
        }
    }
}

// In memory, a file's generation changes with every store, even of the
// same content, and a missing file has none.
TEST(FuzzFolder, EveryStoreGivesTheFileANewGeneration) {
    const std::string path = InFolder("Generation.ini");
    uint64_t first = 0, second = 0, third = 0;
    FuzzWriteFile("Generation.ini", "[S]\nk=1\n");
    if (!platform::memoryfiles::Holds(path)) {
        EXPECT_FALSE(platform::memoryfiles::Generation(path, first));
        return;
    }
    ASSERT_TRUE(platform::memoryfiles::Generation(path, first));
    FuzzWriteFile("Generation.ini", "[S]\nk=1\n");
    ASSERT_TRUE(platform::memoryfiles::Generation(path, second));
    FuzzWriteFile("Other.ini", "");
    FuzzWriteFile("Generation.ini", "[S]\nk=2\n");
    ASSERT_TRUE(platform::memoryfiles::Generation(path, third));
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    EXPECT_FALSE(platform::memoryfiles::Generation(InFolder("Never.ini"), first));

    // Asked with the content it should hold: only while it holds exactly that.
    uint64_t of = 0;
    EXPECT_TRUE(platform::memoryfiles::GenerationOf(path, "[S]\nk=2\n", of));
    EXPECT_EQ(of, third);
    EXPECT_FALSE(platform::memoryfiles::GenerationOf(path, "[S]\nk=1\n", of));
    EXPECT_FALSE(platform::memoryfiles::GenerationOf(path, "[S]\nk=2", of));
    EXPECT_FALSE(platform::memoryfiles::GenerationOf(InFolder("Never.ini"), "", of));
}

// A writer of a whole file that follows a read (in memory it starts from
// that reading) changes the content the file has when it loads, never one
// an earlier read saw, however the file changed in between; a read after
// it, and a second writer, find the file as the first one left it.
TEST(FuzzFolder, AWriterAfterAReadStartsFromTheFileAsItIsThen) {
    const std::string path = InFolder("Whole.ini");
    auto readK = [&] {
        std::string value;
        platform::ReadProfileFile(path.c_str(), [&](const platform::ProfileFile& file) {
            value = file.GetString("S", "k", "none");
        });
        return value;
    };
    auto write = [&](const char* key, const char* value) {
        platform::ProfileFile file(path);
        ASSERT_TRUE(platform::LoadProfileForWriting(file));
        file.Set("S", key, value);
        ASSERT_TRUE(file.Save());
    };
    struct Step {
        const char* how;
        std::function<void()> between;  // after the read, before the write
        const char* written;
        const char* readAfter;
    };
    const Step steps[] = {
        {"nothing", [] {}, "[S]\nk=1\nw=x\n", "1"},
        {"stored anew", [] { FuzzWriteFile("Whole.ini", "[S]\nk=2\n"); }, "[S]\nk=2\nw=x\n", "2"},
        {"stored as before", [] { FuzzWriteFile("Whole.ini", "[S]\nk=1\n"); }, "[S]\nk=1\nw=x\n", "1"},
        {"one key written", [&] { platform::WritePrivateProfileString("S", "k", "3", path.c_str()); },
         "[S]\nk=3\nw=x\n", "3"},
        {"removed", [] { FuzzWriteFile("Whole.ini", ""); }, "[S]\nw=x\n", "none"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        FuzzWriteFile("Whole.ini", "[S]\nk=1\n");
        EXPECT_EQ(readK(), "1");
        step.between();
        write("w", "x");
        EXPECT_EQ(FuzzReadFile("Whole.ini"), step.written);
        EXPECT_EQ(readK(), step.readAfter);
        // A second writer, with no reading left to take, reads the file.
        write("v", "y");
        EXPECT_EQ(FuzzReadFile("Whole.ini"), std::string(step.written) + "v=y\n");
    }
}
