/*
 * Tests how the attenuation table is read from DEFAULT.TXT. Old lines are widened to 79
 * tab-separated fields, the header tells where the columns lie, and the last data line fills the
 * record that BuildAttenuationTable returns. The tests write files into the start-up folder or a
 * database folder, then check the list after Load or the finished record, which has to be zero
 * wherever the reader put nothing.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/engine/files/AttenuationList.h"
#include "tests/settings/SettingsFixture.h"

namespace {

const std::string kHeader = "MobileType\tPosition\tPicturefile\tRequiresHandling\n";

// A line has one field more than it has tabs, so an empty line counts as one field.
size_t Fields(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1; }

// Steps over index tabs and cuts at the next one. Behind the last field find gives npos, and npos
// - pos still exceeds what is left, so substr takes the rest. The line must have more than index
// fields: a missing tab makes npos + 1 wrap to 0, and the search starts again at the first field.
std::string FieldAt(const std::string& line, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index; ++i) pos = line.find('\t', pos) + 1;
    return line.substr(pos, line.find('\t', pos) - pos);
}

class PathLossTest : public SettingsTest {
protected:
    // With no settings file in the fresh folder, this load leaves the default database folder,
    // KnownTAC, which later cases count on.
    PathLossTest() { app.LoadSettings(); }
    PathLossRecord Table() { return app.BuildAttenuationTable(); }
    // Compares raw bytes, so text left behind a name's end and reserved bytes count too, which a
    // comparison of the fields would miss.
    static bool AllZero(const PathLossRecord& r) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
        return std::all_of(bytes, bytes + sizeof r, [](unsigned char b) { return b == 0; });
    }
};

}  // namespace

// Field 0 stays, 74 fields go in at 1 to 74, the old fields 1 to 3 move to 75 to 77, and one is
// appended at 78: 1 + 74 + 3 + 1 = 79. In a data line the inserted fields read 0.0 and the
// appended one 60.
TEST(PathLossMigration, AnOldLineBecomesSeventyNineFields) {
    std::string header = "MobileType\tPosition\tPicturefile\tRequiresHandling";
    ASSERT_TRUE(AttenuationList::MigrateLine(header));
    EXPECT_EQ(Fields(header), 79u);
    EXPECT_EQ(FieldAt(header, 75), "Position");
    EXPECT_EQ(FieldAt(header, 77), "RequiresHandling");
    EXPECT_EQ(FieldAt(header, 78), "SelectedBands");

    std::string data = "PhoneA\t0\tpic.bmp\tyes";
    ASSERT_TRUE(AttenuationList::MigrateLine(data));
    EXPECT_EQ(Fields(data), 79u);
    EXPECT_EQ(FieldAt(data, 0), "PhoneA");
    EXPECT_EQ(FieldAt(data, 1), "0.0");
    EXPECT_EQ(FieldAt(data, 74), "0.0");
    EXPECT_EQ(FieldAt(data, 75), "0");
    EXPECT_EQ(FieldAt(data, 77), "yes");
    EXPECT_EQ(FieldAt(data, 78), "60");

    // A line of the current layout stays as it is.
    std::string current = data;
    ASSERT_TRUE(AttenuationList::MigrateLine(current));
    EXPECT_EQ(current, data);

    // Fewer than four fields are refused, and so are four whose last is no known handling text,
    // such as maybe.
    for (std::string tooShort : {"", "PhoneB", "PhoneB\t1\t2", "a\tb\tc\tmaybe"}) {
        // MigrateLine works on its argument in place, so the copy keeps the original text for the
        // failure message.
        std::string line = tooShort;
        EXPECT_FALSE(AttenuationList::MigrateLine(line)) << tooShort;
    }
}

TEST_F(PathLossTest, TheHeaderNamesTheColumns) {
    AttenuationList list;
    list.m_strAppDir = dir.Path().c_str();
    list.m_strDatabaseDir = "KnownTAC";
    dir.Write("DEFAULT.TXT", kHeader);
    ASSERT_TRUE(list.Load());
    EXPECT_EQ(list.m_nMobileTypeColumn, 0);
    // Positions count in the widened header: Position is field 1 in the file written above and 75
    // here.
    EXPECT_EQ(list.m_nPositionColumn, 75);
    EXPECT_EQ(list.m_nPictureFileColumn, 76);
    EXPECT_EQ(list.m_nHandlingColumn, 77);
    EXPECT_TRUE(list.m_Records.empty());
    EXPECT_TRUE(AllZero(Table()));  // a header alone gives no table
}

TEST_F(PathLossTest, TheHandlingFlagFollowsTheFileRules) {
    // With a header, yes, REQUIRED and also "not required" give 1, and no gives 0. An empty name
    // marks the case of 50 letters, of which the record keeps 39.
    struct Case {
        std::string file;
        const char* name;
        int flag;
    } cases[] = {
        {kHeader + "PhoneA\t0\tpic.bmp\tyes\n", "PhoneA", 1},
        {"PhoneA\t0\tpic.bmp\tyes\n", "PhoneA", 0},  // no header: column 3 holds an inserted 0.0
        {kHeader + "PhoneB\t0\tpic.bmp\tno\n", "PhoneB", 0},
        {kHeader + "PhoneC\t0\tpic.bmp\tnot required\t60\n", "PhoneC", 1},
        {kHeader + "PhoneD\t0\tpic.bmp\tREQUIRED", "PhoneD", 1},  // last line without its line feed
        {kHeader + "Phone,E\t0\tpic.bmp\tyes\r\n", "Phone.E", 1}, // decimal commas, CR LF
        {kHeader + std::string(50, 'L') + "\t0\tpic.bmp\tyes\n", "", 1},
    };
    for (Case& c : cases) {
        dir.Write("DEFAULT.TXT", c.file);
        PathLossRecord table = Table();
        if (*c.name) EXPECT_STREQ(table.m_szMobileType, c.name) << c.file;
        else EXPECT_EQ(std::string(table.m_szMobileType), std::string(39, 'L'));
        EXPECT_EQ(table.m_bHandlingRequired, c.flag) << c.file;
        EXPECT_TRUE(std::all_of(std::begin(table.m_Values), std::end(table.m_Values), [](uint8_t b) { return b == 0; }));
        // Every byte the reader does not fill is zero: the record is handed on
        // as it stands, the bytes behind the name's end and the reserved ones too.
        PathLossRecord rest = table;
        // strlen is taken before the fill starts, so exactly the name's characters are cleared.
        // Anything left behind its end stays and fails the check below.
        std::fill_n(rest.m_szMobileType, std::strlen(rest.m_szMobileType), '\0');
        rest.m_bHandlingRequired = 0;
        EXPECT_TRUE(AllZero(rest)) << c.file;
    }
}

TEST_F(PathLossTest, TheLastDataLineIsTheRunsTable) {
    // The two lines differ in name and flag, so both show which one was taken. The empty line at
    // the end must not count as the last.
    dir.Write("DEFAULT.TXT", kHeader + "\n" + "PhoneA\t0\ta.bmp\tno\n" + "\n\n" + "PhoneB\t1\tb.bmp\tyes\n" + "\n");
    AttenuationList list;
    list.m_strAppDir = dir.Path().c_str();
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.m_Records.size(), 2u);  // the empty lines are skipped
    PathLossRecord table = Table();
    EXPECT_STREQ(table.m_szMobileType, "PhoneB");
    EXPECT_EQ(table.m_bHandlingRequired, 1);
}

TEST_F(PathLossTest, TheStartUpFolderComesBeforeTheDatabaseFolder) {
    // Folder and file are written in lower case, while the setting says KnownTAC and other cases
    // write DEFAULT.TXT, so on a case-sensitive file system the lookup has to ignore case.
    std::filesystem::create_directory(dir.File("knowntac"));
    dir.Write("knowntac/default.txt", kHeader + "FromDatabase\t0\tx.bmp\tyes\n");
    EXPECT_STREQ(Table().m_szMobileType, "FromDatabase");  // "KnownTAC" lies under the start-up folder
    dir.Write("Default.txt", kHeader + "FromStartUp\t0\tx.bmp\tyes\n");
    EXPECT_STREQ(Table().m_szMobileType, "FromStartUp");

    // A database folder from the root is used as it stands.
    TempDir elsewhere;
    elsewhere.Write("DEFAULT.TXT", kHeader + "Elsewhere\t0\tx.bmp\tyes\n");
    // The start-up folder's file has to go first, as it would win over the database folder.
    std::remove(dir.File("Default.txt").c_str());
    std::strcpy(S().m_szAttenuationDbDir, elsewhere.Path().c_str());
    EXPECT_STREQ(Table().m_szMobileType, "Elsewhere");
}

TEST_F(PathLossTest, NoTableGivesZeros) {
    AttenuationList list;
    list.m_strAppDir = dir.Path().c_str();
    list.m_strDatabaseDir = "KnownTAC";
    EXPECT_FALSE(list.Load());
    // BuildAttenuationTable reports no failure of its own: a missing file shows only as a record
    // of zeros, just as a header without data does.
    EXPECT_TRUE(AllZero(Table()));

    // The companion file alone counts as found but gives no records.
    dir.Write("DEFAULT._XT", kHeader + "PhoneA\t0\tpic.bmp\tyes\n");
    EXPECT_TRUE(list.Load());
    EXPECT_TRUE(list.m_Records.empty());
    EXPECT_TRUE(AllZero(Table()));
}
