#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/engine/files/Archive.h"
#include "app/engine/document/TelvanoDoc.h"
#include "platform/strtable.h"
#include "tests/document/ReadDenied.h"
#include "tests/document/ReportFixture.h"
#include "tests/exports/CommandOutput.h"

namespace {

using Params = RecordItem::Params;

const Params& ParamsAt(CTelvanoDoc& doc, int step) { return *static_cast<const Params*>(doc.m_ItemParams[step]); }

std::vector<double> ValuesAt(CTelvanoDoc& doc, int step) {
    const double* values = static_cast<const double*>(doc.m_ItemMeasData[step]);
    return std::vector<double>(values, values + doc.MeasBlockSize(step) / sizeof(double));
}

std::string Bytes(const void* block, size_t size) { return std::string(static_cast<const char*>(block), size); }

std::string Int32(uint32_t value) {
    CArchive ar(CArchive::store, "");
    ar.WriteInt32(value);
    return ar.Content();
}

class ReportFile : public ::testing::Test, public ReportFixture {
protected:
    CTelvanoDoc& Doc() { return app.m_Document; }

    // Basic Initializing, Alpha with five values and a label that needs
    // escaping in XML, Beta with three values.
    void AddThreeSteps() {
        AddStep(basicInit, 1, 0.5);
        AddStep(alpha, 5, -2.25);
        std::strcpy(static_cast<Params*>(Doc().m_ItemParams[1])->label, "a<b&\"c\"\xe4");
        static_cast<Params*>(Doc().m_ItemParams[1])->gain = 2.5;
        AddStep(beta, 3, 100.125);
    }

    void UseXml(bool xml) {
        if (xml)
            app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
        else
            app.m_pSettings->m_dwOptions &= ~OPT_XML_FILES;
    }

    // Opens a file in the emptied document.
    void Open(const std::string& path) {
        app.m_pSettings->m_bViewResetPending = 0;
        ASSERT_TRUE(Doc().OnOpenDocument(path.c_str()));
        ExpectConsistent();
    }
    void OpenContent(const std::string& content) {
        const std::string path = Path("input.mrp");
        WriteWholeFile(path, content);
        Open(path);
    }
    // Opens a file of the content whose opening may fail; the document is
    // consistent either way.
    bool TryOpenContent(const std::string& content) {
        const std::string path = Path("input.mrp");
        WriteWholeFile(path, content);
        app.m_pSettings->m_bViewResetPending = 0;
        const bool opened = Doc().OnOpenDocument(path.c_str());
        ExpectConsistent();
        return opened;
    }
    // What the operator reads of a file opened as a report whose first
    // record cannot be read.
    std::string NotLoadedText() const {
        return "Impossible to load the measurement report " + Path("input.mrp") +
               ": it is no report file, or it is damaged from its first record on.\nNothing was loaded from it.";
    }
    // What the operator reads of a report whose reading stopped at a later
    // record (from 1) of the file: which file, where and why.
    static std::string IncompleteText(const std::string& file, int record, const std::string& why) {
        return "Impossible to load the measurement report completly !\nReading the report file " + file +
               " stopped at record " + std::to_string(record) + ": " + why + ".\nThe records before it were loaded.";
    }
    static constexpr char kDamaged[] = "the file is damaged or cut there";
    static std::string UnknownItem(const std::string& name) {
        return "its test item, \"" + name + "\", is given by no plug-in";
    }

    void ExpectConsistent() {
        ASSERT_EQ(Doc().m_ItemParams.GetSize(), Doc().GetStepCount());
        ASSERT_EQ(Doc().m_ItemMeasData.GetSize(), Doc().GetStepCount());
        for (int i = 0; i < Doc().GetStepCount(); ++i) {
            (void)Doc().ParamBlockSize(i);
            (void)Doc().MeasBlockSize(i);
        }
    }

    // The file a save of the document writes.
    std::string Saved(const char* name) {
        const std::string path = Path(name);
        EXPECT_TRUE(Doc().OnSaveDocument(path.c_str()));
        return ReadWholeFile(path);
    }

    // The report shown: three steps, the second with a failure note, saved
    // in both forms (the binary one last); and the folder the report
    // dialogs then open in.
    struct Shown {
        std::string xml;
        std::string binary;
        std::string folder;
    };
    Shown ShowThreeStepsWithANote() {
        AddThreeSteps();
        Doc().SetFailureNote(1, "no reply from the tester");
        Shown shown;
        UseXml(true);
        shown.xml = Saved("shown.xml");
        UseXml(false);
        shown.binary = Saved("shown.mrp");
        shown.folder = app.m_pSettings->m_szLastReportDirectory;
        return shown;
    }

    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ReportFile, BinaryFormRoundTripsByteForByte) {
    AddThreeSteps();
    const std::string first = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(first.c_str()));
    const std::string bytes = ReadWholeFile(first);

    // The header string, then the first record field by field.
    const std::string header = std::string("\x1c") + "HVT Varex Meas___Report File";
    ASSERT_EQ(bytes.substr(0, 29), header);
    const std::string record0 = Int32(18) + "\x12" + "Basic Initializing" + Int32(sizeof(Params)) +
                                Bytes(Doc().m_ItemParams[0], sizeof(Params)) + Int32(8) +
                                Bytes(Doc().m_ItemMeasData[0], 8);
    EXPECT_EQ(bytes.substr(29, record0.size()), record0);

    std::vector<std::string> params;
    std::vector<std::string> meas;
    for (int i = 0; i < 3; ++i) {
        params.push_back(Bytes(Doc().m_ItemParams[i], Doc().ParamBlockSize(i)));
        meas.push_back(Bytes(Doc().m_ItemMeasData[i], Doc().MeasBlockSize(i)));
    }

    Open(first);
    ASSERT_EQ(Doc().GetStepCount(), 3);
    EXPECT_EQ(Doc().ItemNames()[1], "Alpha");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Bytes(Doc().m_ItemParams[i], Doc().ParamBlockSize(i)), params[i]) << i;
        EXPECT_EQ(Bytes(Doc().m_ItemMeasData[i], Doc().MeasBlockSize(i)), meas[i]) << i;
    }
    EXPECT_EQ(app.m_pSettings->m_bViewResetPending, 1);
    EXPECT_STREQ(app.m_pSettings->m_szLastReportDirectory, Path("").substr(0, Path("").size() - 1).c_str());

    const std::string second = Path("again.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(second.c_str()));
    EXPECT_EQ(ReadWholeFile(second), bytes);
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ReportFile, XmlFormRoundTripsValueForValue) {
    AddThreeSteps();
    UseXml(true);
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    const std::string text = ReadWholeFile(path);
    const std::string start =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
        "<header>Halvertusk Telvano MeasReport XML File</header>\n<data>\n<test_item>\n<number>0</number>\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("<number>1</number>\n<ident>Alpha</ident>\n<parameter>\n<Count>5</Count>\n"
                        "<Gain>2.500000</Gain>\n<Label>a&lt;b&amp;&quot;c&quot;&#228;</Label>\n</parameter>\n"
                        "<measvalues>\n<Values>-2.250000;-1.250000;-0.250000;0.750000;1.750000</Values>\n"
                        "</measvalues>\n</test_item>\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 16), "</data>\n</root>\n");

    std::vector<std::string> params;
    std::vector<std::vector<double>> values;
    for (int i = 0; i < 3; ++i) {
        params.push_back(Bytes(Doc().m_ItemParams[i], Doc().ParamBlockSize(i)));
        values.push_back(ValuesAt(Doc(), i));
    }
    Open(path);
    ASSERT_EQ(Doc().GetStepCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Bytes(Doc().m_ItemParams[i], Doc().ParamBlockSize(i)), params[i]) << i;
        EXPECT_EQ(ValuesAt(Doc(), i), values[i]) << i;
    }
    EXPECT_STREQ(ParamsAt(Doc(), 1).label, "a<b&\"c\"\xe4");
    EXPECT_EQ(app.m_pSettings->m_bViewResetPending, 1);
    EXPECT_TRUE(host.Boxes().empty());
    // The form is recognised from the file, whatever the options say.
    UseXml(false);
    Open(path);
    EXPECT_EQ(Doc().GetStepCount(), 3);

    // Lines ended by a carriage return and a line feed read the same.
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    OpenContent(crlf);
    ASSERT_EQ(Doc().GetStepCount(), 3);
    EXPECT_EQ(ValuesAt(Doc(), 2), values[2]);
    EXPECT_STREQ(ParamsAt(Doc(), 1).label, "a<b&\"c\"\xe4");
}

TEST_F(ReportFile, ShorterStoredParameterBlockGetsAZeroTail) {
    AddThreeSteps();
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    const std::string stored = Bytes(Doc().m_ItemParams[1], sizeof(Params));

    alpha.m_extraParamBytes = 8;   // a newer Alpha appended eight bytes
    Open(path);
    ASSERT_EQ(Doc().GetStepCount(), 3);
    ASSERT_EQ(Doc().ParamBlockSize(1), sizeof(Params) + 8);
    EXPECT_EQ(Bytes(Doc().m_ItemParams[1], sizeof(Params)), stored);
    EXPECT_EQ(Bytes(static_cast<char*>(Doc().m_ItemParams[1]) + sizeof(Params), 8), std::string(8, '\0'));
}

TEST_F(ReportFile, LongerStoredBlocksDropTheirStepOnly) {
    AddThreeSteps();
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    std::string bytes = ReadWholeFile(path);

    // Alpha's measurement block stored 8 bytes longer than its five values.
    const std::string alphaMeas = Int32(40) + Bytes(Doc().m_ItemMeasData[1], 40);
    const size_t at = bytes.find(alphaMeas);
    ASSERT_NE(at, std::string::npos);
    std::string longer = bytes;
    longer.replace(at, alphaMeas.size(), Int32(48) + alphaMeas.substr(4) + std::string(8, '\x55'));
    OpenContent(longer);
    ASSERT_EQ(Doc().GetStepCount(), 2);
    EXPECT_EQ(Doc().ItemNames()[0], "Basic Initializing");
    EXPECT_EQ(Doc().ItemNames()[1], "Beta");
    EXPECT_EQ(app.m_pSettings->m_bViewResetPending, 1);
    EXPECT_TRUE(host.Boxes().empty());

    // A parameter block longer than the item's current one: the same.
    alpha.m_extraParamBytes = -4;
    OpenContent(bytes);
    alpha.m_extraParamBytes = 0;
    ASSERT_EQ(Doc().GetStepCount(), 2);
    EXPECT_EQ(Doc().ItemNames()[1], "Beta");
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ReportFile, XmlKeyMissingGetsTheReadParamDefault) {
    AddThreeSteps();
    UseXml(true);
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    std::string text = ReadWholeFile(path);
    const std::string gain = "<Gain>2.500000</Gain>\n";
    ASSERT_NE(text.find(gain), std::string::npos);
    text.erase(text.find(gain), gain.size());
    // An empty value counts as missing too.
    const std::string label = "<Label>default</Label>";
    ASSERT_NE(text.find(label), std::string::npos);
    text.replace(text.find(label), label.size(), "<Label></Label>");

    OpenContent(text);
    ASSERT_EQ(Doc().GetStepCount(), 3);
    EXPECT_EQ(ParamsAt(Doc(), 1).gain, RecordItem::kReadParamGain);
    EXPECT_EQ(ParamsAt(Doc(), 1).count, 5);
    EXPECT_EQ(ParamsAt(Doc(), 0).gain, 1.5);
    EXPECT_STREQ(ParamsAt(Doc(), 0).label, "");
}

// An item's name with "&" and a key with "/" and "%": the XML report holds
// the name with "&amp;" and the key as an XML name, so an independent reader
// opens it. A report of an older version, with the name raw and "/" and
// "%" in the tag, loads the same.
TEST_F(ReportFile, XmlNamesAndTagsAreWellFormedAndOlderFilesStillLoad) {
    AddStep(basicInit, 1, 0.5);
    AddStep(offsetAndDrift, 2, 1.5);
    static_cast<Params*>(Doc().m_ItemParams[1])->gain = 3.25;
    UseXml(true);
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    const std::string text = ReadWholeFile(path);
    const std::string ident = "<ident>Offset &amp; Drift</ident>";
    const std::string gain = "<Gain_slash_Loss__percent_>3.250000</Gain_slash_Loss__percent_>";
    ASSERT_NE(text.find(ident), std::string::npos) << text;
    ASSERT_NE(text.find(gain), std::string::npos) << text;
    const auto [status, said] = CommandOutput(
        "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as T; T.parse(sys.argv[1])\" '" + path + "' 2>&1");
    EXPECT_EQ(status, 0) << said;

    std::string older = text;
    older.replace(older.find(ident), ident.size(), "<ident>Offset & Drift</ident>");
    older.replace(older.find(gain), gain.size(), "<Gain/Loss_%>3.250000</Gain/Loss_%>");
    for (const std::string& content : {text, older}) {
        OpenContent(content);
        ASSERT_EQ(Doc().GetStepCount(), 2);
        EXPECT_EQ(Doc().ItemNames()[1], "Offset & Drift");
        EXPECT_EQ(ParamsAt(Doc(), 1).gain, 3.25);
        EXPECT_EQ(ValuesAt(Doc(), 1), (std::vector<double>{1.5, 2.5}));
    }
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ReportFile, SequenceFileInXmlLoadsNoSteps) {
    const std::string sequence =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
        "<header>Halvertusk Telvano Configuration XML File</header>\n<data>\n<test_item>\n"
        "<number>0</number>\n<ident>Alpha</ident>\n<parameter>\n<Count>3</Count>\n</parameter>\n"
        "</test_item>\n</data>\n</root>\n";
    // A sequence file is no report: it opens nothing, and says so.
    EXPECT_FALSE(TryOpenContent(sequence));
    EXPECT_EQ(Doc().GetStepCount(), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{NotLoadedText()});
}

TEST_F(ReportFile, DamagedBinaryFilesLoadTheCompleteRecordsBeforeTheDamage) {
    AddThreeSteps();
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    const std::string bytes = ReadWholeFile(path);
    // Where each record ends.
    std::vector<size_t> ends;
    size_t end = 29;
    for (int i = 0; i < 3; ++i) {
        end += 4 + 1 + Doc().ItemNames()[i].GetLength() + 4 + Doc().ParamBlockSize(i) + 4 + Doc().MeasBlockSize(i);
        ends.push_back(end);
    }
    ASSERT_EQ(ends.back(), bytes.size());

    // Every length the file can be cut to: a cut inside a later record says
    // that the report could not be loaded completely; a file too short for
    // its header, or cut inside its first record, gives nothing: it says
    // so, and the report shown stays.
    const std::string input = Path("input.mrp");
    using Outcome = CTelvanoDoc::LoadOutcome;
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        host.Clear();
        const int shown = Doc().GetStepCount();
        const bool opened = TryOpenContent(bytes.substr(0, cut));
        int complete = 0;
        bool atRecordEnd = cut == 29;
        for (size_t e : ends) {
            complete += e <= cut ? 1 : 0;
            atRecordEnd = atRecordEnd || e == cut;
        }
        const bool nothing = cut < 29 || (cut > 29 && cut < ends[0]);
        ASSERT_EQ(opened, !nothing) << "cut at " << cut;
        ASSERT_EQ(Doc().GetStepCount(), nothing ? shown : complete) << "cut at " << cut;
        ASSERT_EQ(app.m_pSettings->m_bViewResetPending, nothing ? 0 : 1) << "cut at " << cut;
        const Outcome outcome = nothing ? Outcome::NotAReport : atRecordEnd ? Outcome::Complete : Outcome::Incomplete;
        ASSERT_EQ(Doc().LastLoadOutcome(), outcome) << "cut at " << cut;
        const std::vector<std::string> told =
            outcome == Outcome::Incomplete   ? std::vector<std::string>{IncompleteText(input, complete + 1, kDamaged)}
            : outcome == Outcome::NotAReport ? std::vector<std::string>{NotLoadedText()}
                                             : std::vector<std::string>{};
        ASSERT_EQ(BoxTexts(), told) << "cut at " << cut;
    }

    // Block sizes far beyond the file end the loading without allocating
    // them; the report holds less than the file.
    const size_t alphaSize = bytes.find(Int32(sizeof(Params)), ends[0]);
    ASSERT_NE(alphaSize, std::string::npos);
    for (uint32_t huge : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFF0u, static_cast<uint32_t>(bytes.size())}) {
        host.Clear();
        std::string damaged = bytes;
        damaged.replace(alphaSize, 4, Int32(huge));
        OpenContent(damaged);
        EXPECT_EQ(Doc().GetStepCount(), 1) << huge;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{IncompleteText(input, 2, kDamaged)}) << huge;
    }
    // An unknown item ends the loading; the steps before it stay.
    host.Clear();
    std::string unknown = bytes;
    unknown.replace(unknown.find("Alpha"), 5, "Gamma");
    OpenContent(unknown);
    EXPECT_EQ(Doc().GetStepCount(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{IncompleteText(input, 2, UnknownItem("Gamma"))});
    EXPECT_EQ(Doc().LastLoadOutcome(), Outcome::Incomplete);
    // In the program's language.
    const platform::Language before = platform::UiLanguage();
    platform::SetUiLanguage(platform::Language::German);
    host.Clear();
    OpenContent(unknown);
    platform::SetUiLanguage(before);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Der Messbericht konnte nicht vollständig geladen werden !\nDas Lesen "
                                                   "der Berichtsdatei " + input + " endete bei Datensatz 2: seinen "
                                                   "Testpunkt, \"Gamma\", gibt kein Plug-in.\nDie Datensätze davor "
                                                   "wurden geladen."});
}

// A report that names an item no plug-in gave stops there; where the
// registry left out plug-ins as built for another version, the message
// names them, as the item may be one of theirs. A stop for another reason
// names none. So in both forms.
TEST_F(ReportFile, AStopAtAnUnknownItemNamesThePlugInsBuiltForAnotherVersion) {
    app.m_Registry.m_SkippedPlugins = {{"/srv/station/Gamma.so", ""}};
    const std::string input = Path("input.mrp");
    const std::string rebuild =
        "\nThe plug-in /srv/station/Gamma.so was not loaded: it was built for another version of the program and "
        "must be rebuilt.";
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        Doc().DeleteContents();
        AddThreeSteps();
        UseXml(xml);
        const std::string saved = Saved("report.mrp");
        host.Clear();
        std::string unknown = saved;
        unknown.replace(unknown.find("Alpha"), 5, "Gamma");
        OpenContent(unknown);
        EXPECT_EQ(Doc().GetStepCount(), 1);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{IncompleteText(input, 2, UnknownItem("Gamma")) + rebuild});

        host.Clear();
        OpenContent(saved.substr(0, saved.find("Alpha") + 2));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{IncompleteText(input, 2, kDamaged)});

        // An unknown first item gives nothing: the message names the file,
        // the item and the plug-ins left out, and the report shown stays.
        host.Clear();
        std::string first = saved;
        first.replace(first.find("Basic Initializing"), 18, "Basic Xnitializing");
        const int shown = Doc().GetStepCount();
        EXPECT_FALSE(TryOpenContent(first));
        EXPECT_EQ(Doc().GetStepCount(), shown);
        EXPECT_EQ(Doc().LastLoadOutcome(), CTelvanoDoc::LoadOutcome::NotAReport);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Impossible to load the measurement report " +
                                                       Path("input.mrp") +
                                                       ": its first test item, \"Basic Xnitializing\", is given by "
                                                       "no plug-in.\nNothing was loaded from it." +
                                                       rebuild});
    }
}

TEST_F(ReportFile, DamagedXmlFilesLoadAConsistentPrefix) {
    AddThreeSteps();
    UseXml(true);
    const std::string path = Path("report.mrp");
    ASSERT_TRUE(Doc().OnSaveDocument(path.c_str()));
    const std::string text = ReadWholeFile(path);
    const size_t secondStep = text.find("<ident>Alpha</ident>");
    const size_t secondParamEnd = text.find("</parameter>", secondStep);
    ASSERT_NE(secondParamEnd, std::string::npos);

    struct Case {
        const char* what;
        std::string content;
        int steps;       // -1: no report; the one shown before stays
        int stoppedAt;   // the test item, from 1, where reading said it stopped; 0: it did not
    };
    std::string mismatched = text;
    mismatched.replace(secondParamEnd, 12, "</param>");
    std::string measMismatched = text;
    measMismatched.replace(measMismatched.find("</measvalues>", secondStep), 13, "</values>");
    // The last line counts without its line feed.
    const size_t thirdParamEnd = text.find("</parameter>", secondParamEnd + 1);
    std::string noLastFeed = text.substr(0, thirdParamEnd + 12);
    std::string twoIdents = text;
    twoIdents.insert(secondStep, "<ident>Beta</ident>\n");
    // Reading that stops before the end of the report, for whatever reason,
    // says so.
    const Case cases[] = {
        {"closing tag that does not match in a parameter group", mismatched, 1, 2},
        {"closing tag that does not match after the parameters", measMismatched, 2, 2},
        {"file ends inside the first step", text.substr(0, text.find("</parameter>")), -1, 0},
        {"file ends after the data element opened", text.substr(0, text.find("<test_item>")), -1, 0},
        {"file ends inside a parameter group", text.substr(0, secondParamEnd), 1, 2},
        {"file ends after a parameter group", text.substr(0, secondParamEnd + 13), 2, 2},
        {"last line without a line feed, the file cut", noLastFeed, 3, 3},
        {"file ends after a whole test item", text.substr(0, text.find("<test_item>", secondStep)), 2, 3},
        {"the whole file without its last line feed", text.substr(0, text.size() - 1), 3, 0},
        {"a step whose parameter group never began", twoIdents, 3, 0},
        {"no xml declaration", text.substr(text.find('\n') + 1), -1, 0},
        {"a foreign text file", "hello\nworld\n", -1, 0},
        {"an empty file", "", -1, 0},
        {"a foreign binary file", std::string("\x1c" "HVT Varex Configuration Fil\0\0\0", 32), -1, 0},
    };
    for (const Case& c : cases) {
        host.Clear();
        const int shown = Doc().GetStepCount();
        const bool opened = TryOpenContent(c.content);
        EXPECT_EQ(opened, c.steps >= 0) << c.what;
        EXPECT_EQ(Doc().GetStepCount(), c.steps >= 0 ? c.steps : shown) << c.what;
        const auto boxes = BoxTexts();
        if (c.steps < 0) {
            EXPECT_EQ(Doc().LastLoadOutcome(), CTelvanoDoc::LoadOutcome::NotAReport) << c.what;
            EXPECT_EQ(boxes, std::vector<std::string>{NotLoadedText()}) << c.what;
        } else if (c.stoppedAt > 0) {
            EXPECT_EQ(boxes, std::vector<std::string>{IncompleteText(Path("input.mrp"), c.stoppedAt, kDamaged)})
                << c.what;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.what;
        }
    }
    // After a closing tag that does not match, the view keeps its layout.
    OpenContent(mismatched);
    EXPECT_EQ(app.m_pSettings->m_bViewResetPending, 0);
}

// A file opened as a report whose first record cannot be read (random
// bytes, nothing at all, a header cut or out of place, another program's
// file) gives nothing: the operator reads which file it was, and the report
// shown before stays as it was, with its failure note, its unsaved mark, the
// folder the report dialogs open in and the view's layout. A report cut
// after its first record still gives that record, and says it stopped.
TEST_F(ReportFile, AFileWhoseFirstRecordCannotBeReadLeavesTheReportShown) {
    const auto [xml, binary, folder] = ShowThreeStepsWithANote();
    Doc().MarkUnwritten("P_00000001.MRP");
    std::vector<std::string> blocks;
    for (int i = 0; i < 3; ++i)
        blocks.push_back(Bytes(Doc().m_ItemParams[i], Doc().ParamBlockSize(i)) +
                         Bytes(Doc().m_ItemMeasData[i], Doc().MeasBlockSize(i)));

    std::mt19937 random(99);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"random bytes", noise},
        {"an empty file", ""},
        {"a binary report's header cut", binary.substr(0, 20)},
        {"a binary report without its header's length", binary.substr(1)},
        {"a binary report cut inside its first record's name", binary.substr(0, 29 + 4 + 5)},
        {"a binary report cut inside its first record's blocks", binary.substr(0, binary.find("Alpha") - 40)},
        {"an XML report cut inside its first step", xml.substr(0, xml.find("</parameter>"))},
        {"records without a header", binary.substr(29)},
        {"an XML report cut before its header", xml.substr(0, xml.find("<header>"))},
        {"an XML file of another program",
         "<?xml version=\"1.0\"?>\n<root>\n<header>Other</header>\n<data>\n</data>\n</root>\n"},
    };
    std::filesystem::create_directories(Path("elsewhere"));
    const std::string path = Path("elsewhere/junk.mrp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.Clear();
        WriteWholeFile(path, c.content);
        app.m_pSettings->m_bViewResetPending = 0;
        EXPECT_FALSE(Doc().OnOpenDocument(path.c_str()));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Impossible to load the measurement report " + path +
                                                       ": it is no report file, or it is damaged from its first "
                                                       "record on.\nNothing was loaded from it."});
        EXPECT_EQ(Doc().LastLoadOutcome(), CTelvanoDoc::LoadOutcome::NotAReport);
        ExpectConsistent();
        ASSERT_EQ(Doc().GetStepCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Bytes(Doc().m_ItemParams[i], Doc().ParamBlockSize(i)) +
                          Bytes(Doc().m_ItemMeasData[i], Doc().MeasBlockSize(i)),
                      blocks[i])
                << i;
        EXPECT_EQ(Doc().ItemNames()[1], "Alpha");
        EXPECT_EQ(Doc().FailureNote(1), "no reply from the tester");
        EXPECT_TRUE(Doc().IsUnwritten());
        EXPECT_EQ(Doc().UnwrittenFile(), "P_00000001.MRP");
        EXPECT_EQ(app.m_pSettings->m_szLastReportDirectory, folder);
        EXPECT_EQ(app.m_pSettings->m_bViewResetPending, 0);
    }

    // A report cut inside its second record: the first is read, and the
    // operator is told that the rest is missing.
    const size_t firstEnd = binary.find("Alpha") - 4 - 1;
    for (const std::string& cut : {binary.substr(0, firstEnd + 6), xml.substr(0, xml.find("<ident>Alpha"))}) {
        host.Clear();
        WriteWholeFile(path, cut);
        EXPECT_TRUE(Doc().OnOpenDocument(path.c_str()));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{IncompleteText(path, 2, kDamaged)});
        ASSERT_EQ(Doc().GetStepCount(), 1);
        EXPECT_EQ(Doc().ItemNames()[0], "Basic Initializing");
        EXPECT_FALSE(Doc().IsUnwritten());
        EXPECT_EQ(app.m_pSettings->m_szLastReportDirectory, Path("elsewhere"));
        Doc().MarkUnwritten("P_00000001.MRP");
    }
}

// A path that names a folder, a file that is not there (nor the folder it
// would lie in), one this user may not read, one the system refuses for
// another reason, and a report whose reading fails on the way (an item's
// code throws, a standard exception or any other) open nothing and never
// end the program: the message names the file and why, in the program's
// language, and the report shown stays.
TEST_F(ReportFile, AFolderAMissingFileOrAFailingReaderOpenNothingAndAreNamed) {
    const auto [xml, binary, folder] = ShowThreeStepsWithANote();
    std::filesystem::create_directories(Path("dir.mrp"));
    using Fault = RecordItem::Fault;
    const std::string dir = Path("dir.mrp");
    const std::string missing = Path("missing.mrp");
    const std::string input = Path("input.mrp");
    // Below a file, as if it were a folder.
    WriteWholeFile(Path("plain.txt"), "text");
    const std::string underFile = Path("plain.txt/report.mrp");
    // A link that leads round in a circle: the system's own words.
    const std::string circle = Path("circle.mrp");
    std::filesystem::create_symlink(circle, circle);
    const std::string loop = std::strerror(ELOOP);
    const std::string denied = Path("denied.mrp");
    const ReadDenied deniedFile(denied, binary);
    ASSERT_EQ(deniedFile.Error(), "");
    const struct {
        const char* what;
        std::string path;
        const std::string* content;  // written to the path first
        Fault fault;
        std::string english;
        std::string german;
    } cases[] = {
        {"a folder", dir, nullptr, Fault::None, dir + " is a folder, not a report file.",
         dir + " ist ein Ordner, keine Berichtsdatei."},
        {"a file that is not there", missing, nullptr, Fault::None,
         "Cannot open the report file " + missing + ": it is not there.",
         "Die Berichtsdatei " + missing + " kann nicht geöffnet werden: sie ist nicht vorhanden."},
        {"a file below a file", underFile, nullptr, Fault::None,
         "Cannot open the report file " + underFile + ": it is not there.",
         "Die Berichtsdatei " + underFile + " kann nicht geöffnet werden: sie ist nicht vorhanden."},
        {"a file this user may not read", denied, nullptr, Fault::None,
         "Cannot open the report file " + denied + ": access to it is denied.",
         "Die Berichtsdatei " + denied + " kann nicht geöffnet werden: der Zugriff auf sie wird verweigert."},
        {"a link round in a circle", circle, nullptr, Fault::None,
         "Cannot open the report file " + circle + ": " + loop + ".",
         "Die Berichtsdatei " + circle + " kann nicht geöffnet werden: " + loop + "."},
        {"a binary report whose item throws", input, &binary, Fault::StandardException,
         "Cannot read the report file " + input + ": the item's own fault.\nNothing was loaded from it.",
         "Die Berichtsdatei " + input + " kann nicht gelesen werden: the item's own fault.\nAus ihr wurde nichts "
         "geladen."},
        {"an XML report whose item throws something else", input, &xml, Fault::OtherThrow,
         "Cannot read the report file " + input + ": an error of its reader.\nNothing was loaded from it.",
         "Die Berichtsdatei " + input + " kann nicht gelesen werden: ein Fehler beim Lesen.\nAus ihr wurde nichts "
         "geladen."},
    };
    const platform::Language before = platform::UiLanguage();
    for (const platform::Language language : {platform::Language::English, platform::Language::German}) {
        platform::SetUiLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            host.Clear();
            if (c.content) WriteWholeFile(c.path, *c.content);
            alpha.m_sizeFault = c.fault;
            app.m_pSettings->m_bViewResetPending = 0;
            const bool opened = Doc().OnOpenDocument(c.path.c_str());
            alpha.m_sizeFault = Fault::None;
            EXPECT_FALSE(opened);
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{language == platform::Language::German ? c.german
                                                                                                 : c.english});
            ExpectConsistent();
            ASSERT_EQ(Doc().GetStepCount(), 3);
            EXPECT_EQ(Doc().ItemNames()[1], "Alpha");
            EXPECT_EQ(Doc().FailureNote(1), "no reply from the tester");
            EXPECT_EQ(app.m_pSettings->m_szLastReportDirectory, folder);
            EXPECT_EQ(app.m_pSettings->m_bViewResetPending, 0);
        }
    }
    platform::SetUiLanguage(before);
    // The same report opens once its item works.
    host.Clear();
    Open(input);
    EXPECT_EQ(Doc().GetStepCount(), 3);
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ReportFile, FailedSaveSaysSoAndKeepsTheOldFile) {
    AddThreeSteps();
    const std::string missingFolder = Path("no/such/folder/report.mrp");
    EXPECT_FALSE(Doc().OnSaveDocument(missingFolder.c_str()));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_NE(host.Boxes()[0].text.find("report.mrp"), std::string::npos);

    host.Clear();
    EXPECT_FALSE(Doc().OnOpenDocument(Path("missing.mrp").c_str()));
    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(Doc().GetStepCount(), 3);
}

}  // namespace

namespace {

TEST_F(ReportFile, EveryLoadAndSaveRemembersTheReportFolder) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"report.mrp", ""},
        {"/data/reports/r1.mrp", "/data/reports"},
        // Stored with "/", the separator the file dialogs open it by.
        {"C:\\Reports\\Line 3\\r1.mrp", "C:/Reports/Line 3"},
        {"/data\\mixed/r1.mrp", "/data/mixed"},
        // A report of the root folder lies in "/", not in the start-up folder.
        {"/r1.mrp", "/"},
        {"C:\\r1.mrp", "C:/"},
    };
    for (const auto& c : cases) {
        std::strcpy(app.m_pSettings->m_szLastReportDirectory, "old");
        CArchive in(CArchive::load, c.path, "");
        Doc().Serialize(in);
        EXPECT_STREQ(app.m_pSettings->m_szLastReportDirectory, c.folder) << c.path;
        std::strcpy(app.m_pSettings->m_szLastReportDirectory, "old");
        CArchive out(CArchive::store, c.path);
        Doc().Serialize(out);
        EXPECT_STREQ(app.m_pSettings->m_szLastReportDirectory, c.folder) << c.path;
    }
    // A folder longer than the setting holds is not cut (cut, it would be
    // another folder): the one before stays. One of 259 characters is kept.
    for (const size_t length : {259u, 260u, 400u}) {
        const std::string longFolder = "/" + std::string(length - 1, 'f');
        std::strcpy(app.m_pSettings->m_szLastReportDirectory, "/data/before");
        CArchive in(CArchive::load, (longFolder + "/r.mrp").c_str(), "");
        Doc().Serialize(in);
        EXPECT_EQ(std::string(app.m_pSettings->m_szLastReportDirectory), length <= 259 ? longFolder : "/data/before")
            << length;
    }
}

}  // namespace

namespace {

// Stored report paths (history entries, generated autosave names) use the
// program's "\" separators and may differ in case from the file on disk;
// opening finds the file that saving under the same path wrote.
TEST_F(ReportFile, AReportOpensUnderEverySpellingItWasSavedUnder) {
    AddThreeSteps();
    std::filesystem::create_directories(Path("Line 1"));
    const std::string saved = Path("Line 1") + "\\R1.MRP";
    ASSERT_TRUE(Doc().OnSaveDocument(saved.c_str()));
    ASSERT_TRUE(std::filesystem::exists(Path("Line 1/R1.MRP")));
    for (const std::string& spelling : {saved, Path("line 1") + "\\r1.mrp", Path("Line 1/R1.MRP")}) {
        Doc().DeleteContents();
        Open(spelling);
        EXPECT_EQ(Doc().GetStepCount(), 3) << spelling;
    }
    EXPECT_TRUE(host.Boxes().empty());
}

// ---- failure notes ----

// A note with what could end an XML element or a line reads back as it was
// given, one line; in both forms, and recognised whatever the options say.
TEST_F(ReportFile, FailureNotesRoundTripInBothForms) {
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        Doc().DeleteContents();
        AddThreeSteps();
        Doc().SetFailureNote(1, "Power <5 & </x> lost\nat \"0;POW?\"");
        Doc().SetFailureNote(1, "a second note is not the cause");
        Doc().SetFailureNote(2, "the serial line was closed");
        UseXml(xml);
        const std::string content = Saved("notes.mrp");
        UseXml(!xml);
        OpenContent(content);
        ASSERT_EQ(Doc().GetStepCount(), 3);
        EXPECT_TRUE(Doc().FailureNote(0).IsEmpty());
        EXPECT_EQ(Doc().FailureNote(1).str(), "Power <5 & </x> lost at \"0;POW?\"");
        EXPECT_EQ(Doc().FailureNote(2).str(), "the serial line was closed");
        EXPECT_TRUE(host.Boxes().empty());
        // Stored again, the same file.
        UseXml(xml);
        EXPECT_EQ(Saved("again.mrp"), content);
    }
}

// A report without notes is stored byte for byte as before; one with notes
// has the same steps first, then the record of the notes, so whatever reads
// steps reads every one of them.
TEST_F(ReportFile, FailureNotesFollowTheUnchangedSteps) {
    AddThreeSteps();
    const std::string binary = Saved("plain.mrp");
    UseXml(true);
    const std::string xml = Saved("plain.xml.mrp");
    EXPECT_EQ(xml.find("failure_note"), std::string::npos);

    Doc().SetFailureNote(2, "no reply");
    UseXml(false);
    const std::string noted = Saved("noted.mrp");
    ASSERT_GT(noted.size(), binary.size());
    EXPECT_EQ(noted.substr(0, binary.size()), binary);
    EXPECT_NE(noted.find(kFailureNotesRecord, binary.size()), std::string::npos);
    UseXml(true);
    const std::string notedXml = Saved("noted.xml.mrp");
    const std::string element = "</measvalues>\n<failure_note>no reply</failure_note>\n</test_item>\n</data>";
    EXPECT_NE(notedXml.find(element), std::string::npos) << notedXml;
}

// Reports of one earlier build marked some notes: the top bit of the
// step's number in the binary record, the element failure_reason in XML.
// Those read as notes of their steps, and are stored again as every note
// is, in the forms every release reads.
TEST_F(ReportFile, NotesMarkedByAnEarlierBuildReadOnTheirSteps) {
    AddThreeSteps();
    Doc().SetFailureNote(1, "alpha note");
    Doc().SetFailureNote(2, "beta note");
    const std::string binary = Saved("notes.mrp");
    UseXml(true);
    const std::string xml = Saved("notes.xml.mrp");

    // Beta's note marked: its step number (little-endian, after alpha's
    // note) with the top bit, its element renamed.
    std::string markedBinary = binary;
    const std::string alphaNote = "alpha note";
    const size_t betaStep = markedBinary.find(alphaNote, markedBinary.find(kFailureNotesRecord)) + alphaNote.size();
    ASSERT_EQ(markedBinary.substr(betaStep, 4), std::string("\x02\0\0\0", 4));
    markedBinary[betaStep + 3] = '\x80';
    std::string markedXml = xml;
    const std::string element = "<failure_note>beta note</failure_note>";
    const size_t at = markedXml.find(element);
    ASSERT_NE(at, std::string::npos);
    markedXml.replace(at, element.size(), "<failure_reason>beta note</failure_reason>");

    for (const bool inXml : {false, true}) {
        SCOPED_TRACE(inXml ? "XML" : "binary");
        OpenContent(inXml ? markedXml : markedBinary);
        ASSERT_EQ(Doc().GetStepCount(), 3);
        EXPECT_TRUE(Doc().FailureNote(0).IsEmpty());
        EXPECT_EQ(Doc().FailureNote(1).str(), "alpha note");
        EXPECT_EQ(Doc().FailureNote(2).str(), "beta note");
        EXPECT_TRUE(host.Boxes().empty());
        UseXml(inXml);
        EXPECT_EQ(Saved("again.mrp"), inXml ? xml : binary);
    }
}

// A step the loading leaves out (its stored block is longer than its item's)
// takes its note with it; the notes of the others stay with their steps.
TEST_F(ReportFile, FailureNotesStayWithTheirStepsWhenAStepIsLeftOut) {
    AddThreeSteps();
    Doc().SetFailureNote(1, "alpha's");
    Doc().SetFailureNote(2, "beta's");
    const std::string content = Saved("notes.mrp");
    alpha.m_extraParamBytes = -4;
    OpenContent(content);
    alpha.m_extraParamBytes = 0;
    ASSERT_EQ(Doc().GetStepCount(), 2);
    EXPECT_EQ(Doc().ItemNames()[1], "Beta");
    EXPECT_EQ(Doc().FailureNote(1).str(), "beta's");
    EXPECT_TRUE(Doc().FailureNote(0).IsEmpty());
}

}  // namespace
