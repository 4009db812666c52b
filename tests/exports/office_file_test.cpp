// The files of the spreadsheet and word-processor exporters: the given name
// or the operator's choice in a Save As dialog, a cancelled dialog, an
// existing file replaced as a whole, the written file offered to the
// desktop, and a failed write reported with the older file kept.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "exporters/proseport/ExportWord.h"
#include "exporters/sheetport/ExportExcel.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/exports/OfficeFeed.h"
#include "tests/exports/OfficeReader.h"
#include "tests/exports/WriteErrorsTold.h"
#include "tests/settings/TempDir.h"

namespace {

struct Exporter {
    const char* kind;   // the file's extension and the checker's kind
    std::function<std::unique_ptr<ExportData>()> make;
    const char* filter;
    const char* germanFilter;
    const char* title;
    const char* germanTitle;
};

void PrintTo(const Exporter& exporter, std::ostream* out) { *out << exporter.kind; }

const Exporter kExporters[] = {
    {"xlsx", [] { return std::make_unique<ExportExcel>(); }, "Export Spreadsheet Files (*.xlsx)||",
     "Export Tabellendatei (*.xlsx)||", "Export Spreadsheet", "Tabelle exportieren"},
    {"docx", [] { return std::make_unique<ExportWord>(); }, "Export Document Files (*.docx)||",
     "Export Textdokument (*.docx)||", "Export Document", "Dokument exportieren"},
};

class OfficeFileTest : public ::testing::TestWithParam<Exporter> {
protected:
    OfficeFileTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
        // The exporters' scratch files go to a folder of this test, which
        // must be empty again after every export.
        std::filesystem::create_directory(scratch.File("tmp"));
        const char* previous = std::getenv("TMPDIR");
        if (previous) m_previousTmp = previous;
        setenv("TMPDIR", scratch.File("tmp").c_str(), 1);
    }
    ~OfficeFileTest() override {
        if (m_previousTmp.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", m_previousTmp.c_str(), 1);
    }

    std::string Name(const std::string& stem) const { return stem + "." + GetParam().kind; }
    std::string ScratchLeft() const { return TempDir::ListingOf(scratch.File("tmp")); }

    TempDir dir;
    TempDir scratch;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};

private:
    std::string m_previousTmp;
};

}  // namespace

TEST_P(OfficeFileTest, WithoutAFileNameTheOperatorChoosesInASaveAsDialog) {
    const std::string chosen = dir.File(Name("chosen"));
    dialogs.QueueAnswer(chosen);
    auto e = GetParam().make();
    officefeed::FeedReport(*e, 0);
    e->ExportEnd();
    const officereader::Reading reading = officereader::Read(GetParam().kind, chosen);
    EXPECT_TRUE(reading.ok) << reading.output;
    EXPECT_NE(reading.output.find("Average Power"), std::string::npos) << reading.output;
    // The written file is offered to the desktop, once.
    EXPECT_EQ(host.OpenedFiles(), std::vector<std::string>{chosen});

    // Cancelled: no file, no message, nothing offered.
    dialogs.QueueAnswer(std::nullopt);
    auto cancelled = GetParam().make();
    officefeed::FeedReport(*cancelled, 0);
    cancelled->ExportEnd();

    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.defaultExtension, GetParam().kind);
        EXPECT_EQ(request.fileName, std::string("*.") + GetParam().kind);
        EXPECT_EQ(request.filter, GetParam().filter);
        EXPECT_EQ(request.title, GetParam().title);
        EXPECT_EQ(request.flags, platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR |
                                     platform::OFN_PATHMUSTEXIST | platform::OFN_OVERWRITEPROMPT);
    }
    EXPECT_EQ(dir.Listing(), Name("chosen") + ";");
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(host.OpenedFiles().size(), 1u);
    EXPECT_EQ(ScratchLeft(), "");

    // The filter and the title in the German user interface.
    platform::SetUiLanguage(platform::Language::German);
    auto german = GetParam().make();
    german->ExportEnd();
    platform::SetUiLanguage(platform::Language::English);
    ASSERT_EQ(dialogs.Requests().size(), 3u);
    EXPECT_EQ(dialogs.Requests()[2].filter, GetParam().germanFilter);
    EXPECT_EQ(dialogs.Requests()[2].title, GetParam().germanTitle);
}

TEST_P(OfficeFileTest, AGivenNameIsWrittenWithoutAskingAndReplacedAsAWhole) {
    dir.Write(Name("report"), "an older file of the name, longer than nothing");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto e = GetParam().make();
        e->m_strFileName = dir.File(Name("report")).c_str();
        officefeed::FeedReport(*e, round == 0 ? 0 : EXPORT_ONLY_PF);
        e->ExportEnd();
        // The name serves one export.
        EXPECT_TRUE(e->m_strFileName.IsEmpty());
        const officereader::Reading reading = officereader::Read(GetParam().kind, dir.File(Name("report")));
        EXPECT_TRUE(reading.ok) << reading.output;
        // Values only in the first export: nothing of it is left in the second.
        EXPECT_EQ(reading.output.find("25.25") != std::string::npos, round == 0) << reading.output;
    }
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(host.OpenedFiles().size(), 2u);
    EXPECT_EQ(dir.Listing(), Name("report") + ";");
    EXPECT_EQ(ScratchLeft(), "");
}

// A write that fails is reported to the main window once; a file of the
// name keeps its old content and nothing else is left behind.
TEST_P(OfficeFileTest, AFailedWriteIsReportedAndTheOlderFileKept) {
    dir.Write(Name("old"), "earlier export");
    const struct {
        const char* name;
        std::string file;
        bool sizeLimit;
        const char* reason;
    } cases[] = {
        {"missing folder", "missing/" + Name("r"), false, "No such file or directory"},
        {"disk full", Name("old"), true, "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        WriteErrorsTold errors(host);
        auto e = GetParam().make();
        e->m_strFileName = dir.File(c.file).c_str();
        officefeed::FeedReport(*e, 0);
        // Many lines of letters that do not compress, so the file outgrows
        // the size limit.
        uint32_t seed = 12345;
        for (uint32_t line = 40; line < 140; ++line) {
            std::string name;
            for (int i = 0; i < 100; ++i) {
                seed = seed * 1103515245u + 12345u;
                name += static_cast<char>('a' + (seed >> 16) % 26);
            }
            e->ShowTestName(line, name.c_str(), nullptr, nullptr);
        }
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.sizeLimit) {
            rlimit limit = previous;
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        e->ExportEnd();
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        const auto messages = host.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].msg, WM_TV_EXPORT_WRITE_ERROR);
        EXPECT_FALSE(messages[0].posted);
        // The window is told which file and why.
        ASSERT_EQ(errors.told.size(), 1u);
        EXPECT_EQ(errors.told[0].file, dir.File(c.file));
        // The workbook's library meets the full disk first, in its own words.
        const bool workbookFull = c.sizeLimit && std::string(GetParam().kind) == "xlsx";
        EXPECT_EQ(errors.told[0].reason,
                  workbookFull ? "Zip generic error ZIP_ERRNO while creating the xlsx file." : c.reason);
        EXPECT_TRUE(host.OpenedFiles().empty());
        EXPECT_EQ(dir.Read(Name("old")), "earlier export");
        EXPECT_EQ(dir.Listing(), Name("old") + ";");
        EXPECT_EQ(ScratchLeft(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Office, OfficeFileTest, ::testing::ValuesIn(kExporters),
                         [](const ::testing::TestParamInfo<Exporter>& info) { return std::string(info.param.kind); });
