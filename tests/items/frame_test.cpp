// The test-item frame: block layouts through the parameter store, and the
// step pieces every plug-in is made of.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <cstring>
#include <utility>
#include <vector>

#include "kitbase/ClosingAfterFault.h"
#include "kitbase/ItemFrame.h"
#include "kitbase/Refusal.h"
#include "platform/clock.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using kitbase::Limits;
using kitbase::Verdict;

// ---- block layouts ----

struct AllTypes {
    char cMark;
    uint8_t bFlag;
    uint8_t ucCount;
    uint8_t reserved1;
    uint16_t usWord;
    uint8_t reserved2[2];
    int32_t nSigned;
    uint32_t dwUnsigned;
    float fLevel;
    uint8_t reserved3[4];
    double dLimit;
    char szText[12];
    int32_t anChannels[3];
    double adLevels[2];
    uint8_t abDone[3];
    uint8_t reserved4[5];
};
static_assert(sizeof(AllTypes) == 80);

struct AllTypesLayout {
    static constexpr kitbase::BlockField kFields[] = {
        TV_FIELD(AllTypes, cMark, "Mark"),
        TV_BOOL_FIELD(AllTypes, bFlag, "Flag"),
        TV_FIELD(AllTypes, ucCount, "Count"),
        TV_FIELD(AllTypes, usWord, "Word"),
        TV_FIELD(AllTypes, nSigned, "Signed"),
        TV_FIELD(AllTypes, dwUnsigned, "Unsigned"),
        TV_FIELD(AllTypes, fLevel, "Level"),
        TV_FIELD(AllTypes, dLimit, "Limit", 7.5),
        TV_FIELD(AllTypes, szText, "Text"),
        TV_FIELD(AllTypes, anChannels, "Channels"),
        TV_FIELD(AllTypes, adLevels, "Levels"),
        TV_BOOL_FIELD(AllTypes, abDone, "Done"),
    };
};

AllTypes Sample() {
    AllTypes b{};
    b.cMark = 'Q';
    b.bFlag = 1;
    b.ucCount = 200;
    b.usWord = 65535;
    b.nSigned = INT32_MIN;
    b.dwUnsigned = 0xFFFFFFFFu;
    b.fLevel = -2.5f;
    b.dLimit = -40.25;
    std::strcpy(b.szText, "a<&\"b\xE4");
    b.anChannels[0] = 0;
    b.anChannels[1] = 39;
    b.anChannels[2] = 78;
    b.adLevels[0] = 1.5;
    b.adLevels[1] = -0.125;
    b.abDone[1] = 1;
    return b;
}

TEST(BlockLayout, EveryFieldRoundTripsThroughTheStoreInBlockOrder) {
    SubModuleLink link;
    AllTypes stored = Sample();
    kitbase::SaveFields(link, &stored, AllTypesLayout::kFields);
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 12);
    const char* const order[] = {"Mark", "Flag", "Count", "Word", "Signed", "Unsigned",
                                 "Level", "Limit", "Text", "Channels", "Levels", "Done"};
    for (int i = 0; i < 12; ++i) {
        CString tag;
        link.ConvertToTag(tag, order[i]);
        EXPECT_EQ(link.m_saParamKeys[i], tag) << order[i];
    }
    EXPECT_EQ(link.m_saParamValues[5], "4294967295");
    EXPECT_EQ(link.m_saParamValues[9], "0;39;78");

    AllTypes loaded{};
    kitbase::LoadFields(link, &loaded, AllTypesLayout::kFields);
    EXPECT_EQ(std::memcmp(&loaded, &stored, sizeof stored), 0);
}

TEST(BlockLayout, MissingKeysLeaveFieldsOrTakeTheLayoutDefaults) {
    SubModuleLink link;
    AllTypes b = Sample();
    kitbase::LoadFields(link, &b, AllTypesLayout::kFields);
    AllTypes unchanged = Sample();
    EXPECT_EQ(std::memcmp(&b, &unchanged, sizeof b), 0);

    link.m_bUseDefaults = 1;
    kitbase::LoadFields(link, &b, AllTypesLayout::kFields);
    EXPECT_EQ(b.dLimit, 7.5);
    EXPECT_EQ(b.nSigned, 0);
    EXPECT_EQ(b.szText[0], '\0');
    EXPECT_EQ(b.bFlag, 0);
}

TEST(BlockLayout, TextFieldsNeverReadOrWritePastTheirWidth) {
    SubModuleLink link;
    AllTypes b = Sample();
    std::memset(b.szText, 'x', sizeof b.szText);  // no terminator, as a damaged file may hold
    kitbase::SaveFields(link, &b, AllTypesLayout::kFields);
    EXPECT_EQ(link.m_saParamValues[8], "xxxxxxxxxxxx");

    link.m_saParamValues[8] = "a text much longer than twelve";
    kitbase::LoadFields(link, &b, AllTypesLayout::kFields);
    EXPECT_STREQ(b.szText, "a text much");
}

TEST(BlockLayout, AFlagByteOtherThanZeroOrOneIsWrittenAsSet) {
    SubModuleLink link;
    AllTypes b = Sample();
    b.bFlag = 2;
    kitbase::SaveFields(link, &b, AllTypesLayout::kFields);
    EXPECT_EQ(link.m_saParamValues[1], "1");
    kitbase::LoadFields(link, &b, AllTypesLayout::kFields);
    EXPECT_EQ(b.bFlag, 2);  // the store says set, and it is: the byte stays
}

// ---- step pieces ----

constexpr UINT kName = 1;
constexpr UINT kState = 2;
constexpr UINT kDefaultText = 23;
constexpr UINT kDefaultOfBoth = 24;
const platform::StringEntry kStrings[] = {
    {kName, "A Name Of Twenty Chars", "Ein Name"},
    {kState, "Wrong state", "Falscher Zustand"},
    {kDefaultText, "Enter a description that is longer than forty characters", nullptr},
    {kDefaultOfBoth, "Put in your description here", "Geben Sie hier Ihre Beschreibung ein"},
};
TV_STRING_TABLE(kStrings);

class Probe : public kitbase::ItemFrameBase {
public:
    Probe() {
        m_hInstance = TV_THIS_MODULE();
        m_pLink = &link;
        link.m_bRandomSeeded = 1;
    }
    SubModuleLink link;
    using ItemFrameBase::CheckInstrumentState;
    using ItemFrameBase::ClosingStepFrom;
    using ItemFrameBase::WalkOn;
    using ItemFrameBase::WalkRanOut;
    using ItemFrameBase::CheckOption;
    using ItemFrameBase::DemoValue;
    using ItemFrameBase::DescriptionOrNull;
    using ItemFrameBase::CountInvalid;
    using ItemFrameBase::CountVerdict;
    using ItemFrameBase::Judge;
    using ItemFrameBase::JudgeLargerOf;
    using ItemFrameBase::JudgeValue;
    using ItemFrameBase::LastReply;
    using ItemFrameBase::LastReplyBeginsWithWord;
    using ItemFrameBase::LastReplyIs;
    using ItemFrameBase::LastReplyIsWholeWord;
    using ItemFrameBase::LastReplyPartIsWholeWord;
    using ItemFrameBase::PollOutcome;
    using ItemFrameBase::PollUntilReady;
    using ItemFrameBase::RefuseUnlessConnected;
    using ItemFrameBase::LastReplyWholeWordOr;
    using ItemFrameBase::ReadTracePoints;
    using ItemFrameBase::Refuse;
    using ItemFrameBase::Refused;
    using ItemFrameBase::RequireNumber;
    using ItemFrameBase::SplitReplyOfAtLeast;
    using ItemFrameBase::UseUnusableReplyMessage;
    using ItemFrameBase::NameFromString;
    using ItemFrameBase::QueueTester;
    using ItemFrameBase::QueueTesterF;
    using ItemFrameBase::QueueTesterWithState;
    using ItemFrameBase::ReadReplyPart;
    using ItemFrameBase::ReplyPart;
    using ItemFrameBase::SplitLastReply;

    void Reply(const char* text) {
        link.m_saTesterReplies.Add(text);
        ++link.m_nTesterReplyCount;
    }
};

struct FrameTest : ::testing::Test {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    Probe item;
};

struct JudgeCase {
    const char* part;
    std::optional<double> low, high;
    Verdict verdict;
    double value;
    uint8_t executed;
};

constexpr char kUnusable[] = "The number of return values was unexpected low !";

// The refusal for a part that is there but unusable, read without a step's
// exchange to name it by.
std::string HeldWord(const char* part) {
    return std::string("A reply held \"") + part + "\" where a number was expected.";
}

// Every row is a step of its own: a refusal of one row does not carry over.
TEST_F(FrameTest, EvaluationRule) {
    const JudgeCase cases[] = {
        {"1.5", 0.0, 2.0, Verdict::Passed, 1.5, 1},
        {"2", 0.0, 2.0, Verdict::Passed, 2.0, 1},        // a value equal to a limit passes
        {"0", 0.0, 2.0, Verdict::Passed, 0.0, 1},
        {"2.0001", 0.0, 2.0, Verdict::Failed, 2.0001, 1},
        {"-7", {}, -5.0, Verdict::Passed, -7.0, 1},       // one limit: judged on that side alone
        {"99", 10.0, {}, Verdict::Passed, 99.0, 1},
        {" 1.25 ", 1.0, 2.0, Verdict::Passed, 1.25, 1},   // blanks around the number are allowed
        {"NAN", 0.0, 2.0, Verdict::Invalid, 42.0, 0xFF},  // value and verdict kept
        {" NAN ", 0.0, 2.0, Verdict::Invalid, 42.0, 0xFF},
        // A part the item cannot use is no "NAN": the item refuses, one
        // failed result, nothing stored.
        {"ERR", 1.0, 2.0, Verdict::Refused, 42.0, 0},
        {"abc", 1.0, 2.0, Verdict::Refused, 42.0, 0},
        {"", -1.0, 1.0, Verdict::Refused, 42.0, 0},
        {"1.2.3", 1.0, 2.0, Verdict::Refused, 42.0, 0},
        {"-7dBm", {}, -5.0, Verdict::Refused, 42.0, 0},
        {"nan", -1.0, 1.0, Verdict::Refused, 42.0, 0},
        {"inf", 1.0, 2.0, Verdict::Refused, 42.0, 0},
        {nullptr, 0.0, 2.0, Verdict::Refused, 42.0, 0},   // a part the reply lacks
    };
    for (const JudgeCase& c : cases) {
        const char* label = c.part ? c.part : "(missing)";
        SCOPED_TRACE(label);
        host.Clear();
        kitbase::BeginStepWithoutRefusal(item.link);
        item.link.m_nStepAction = STEP_CONTINUE;
        item.link.m_nPassedCount = item.link.m_nFailedCount = item.link.m_nInvalidCount = 0;
        double value = 42.0;
        uint8_t passed = 7, executed = 0;
        const Verdict v = item.Judge(c.part, Limits{c.low, c.high}, value, passed, executed);
        EXPECT_EQ(v, c.verdict);
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(executed, c.executed);
        EXPECT_EQ(passed, v == Verdict::Passed ? 1 : v == Verdict::Failed ? 0 : 7);
        EXPECT_EQ(item.link.m_nPassedCount, v == Verdict::Passed ? 1 : 0);
        EXPECT_EQ(item.link.m_nFailedCount, v == Verdict::Failed || v == Verdict::Refused ? 1 : 0);
        EXPECT_EQ(item.link.m_nInvalidCount, v == Verdict::Invalid ? 1 : 0);
        const bool refused = v == Verdict::Refused;
        EXPECT_EQ(item.link.m_nStepAction, refused ? STEP_GOTO_TEST_END : STEP_CONTINUE);
        EXPECT_EQ(host.Boxes().size(), refused ? 1u : 0u);
        if (refused && !host.Boxes().empty()) {
            EXPECT_EQ(host.Boxes()[0].text, c.part ? HeldWord(c.part) : kUnusable);
        }
    }
}

// Once the item has refused in a step, the rest of the step's judging
// counts and stores nothing; what was judged before stays.
TEST_F(FrameTest, AfterARefusalTheStepJudgesNothingMore) {
    kitbase::BeginStepWithoutRefusal(item.link);
    double values[5] = {0, 0, 0, 0, 0};
    uint8_t passed[5] = {}, executed[5] = {};
    const Limits limits{0.0, 10.0};
    EXPECT_EQ(item.Judge("1", limits, values[0], passed[0], executed[0]), Verdict::Passed);
    EXPECT_EQ(item.Judge("NAN", limits, values[1], passed[1], executed[1]), Verdict::Invalid);
    EXPECT_EQ(item.Judge("ERR", limits, values[2], passed[2], executed[2]), Verdict::Refused);
    EXPECT_EQ(item.Judge("3", limits, values[3], passed[3], executed[3]), Verdict::Refused);
    EXPECT_EQ(item.JudgeValue(11.0, limits, values[4], passed[4], executed[4]), Verdict::Refused);
    EXPECT_EQ(item.JudgeLargerOf("1", "2", limits, values[4], passed[4], executed[4]), Verdict::Refused);
    EXPECT_EQ(item.Judge("NAN", limits, values[4], passed[4], executed[4]), Verdict::Refused);
    item.CountInvalid(executed[4]);
    item.CountVerdict(false);
    item.Refuse(kState);   // a second refusal in the step
    EXPECT_DOUBLE_EQ(values[0], 1.0);
    EXPECT_EQ(executed[0], 1);
    EXPECT_EQ(executed[1], 0xFF);
    for (int i = 2; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(values[i], 0.0) << i;
        EXPECT_EQ(executed[i], 0) << i;
    }
    EXPECT_EQ(item.link.m_nPassedCount, 1);
    EXPECT_EQ(item.link.m_nInvalidCount, 1);
    EXPECT_EQ(item.link.m_nFailedCount, 1);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, HeldWord("ERR"));

    // Whatever the item sets after its refusal, the host holds the step's
    // ending; the next step begins without it.
    item.link.m_bFinished = 0;
    item.link.m_nStepAction = STEP_REPEAT;
    kitbase::HoldRefusal(item.link);
    EXPECT_EQ(item.link.m_bFinished, 1);
    EXPECT_EQ(item.link.m_nStepAction, STEP_GOTO_TEST_END);
    kitbase::BeginStepWithoutRefusal(item.link);
    EXPECT_EQ(item.Judge("3", limits, values[3], passed[3], executed[3]), Verdict::Passed);
}

// The drift rule: "NAN" in either part keeps the value (that part reads 0)
// and makes the result invalid; a part the item cannot use refuses before
// anything is stored.
TEST_F(FrameTest, LargerOfTwoParts) {
    const struct {
        const char* first;
        const char* second;
        Verdict verdict;
        double value;
    } cases[] = {
        {"-3", "2", Verdict::Passed, -3.0},   {"2", "-2", Verdict::Passed, 2.0},
        {"NAN", "-4", Verdict::Invalid, -4.0}, {"4", "NAN", Verdict::Invalid, 4.0},
        {"4", "ERR", Verdict::Refused, 42.0},  {"", "4", Verdict::Refused, 42.0},
        {"4", nullptr, Verdict::Refused, 42.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + (c.second ? c.second : "(missing)"));
        kitbase::BeginStepWithoutRefusal(item.link);
        double value = 42.0;
        uint8_t passed = 7, executed = 0;
        EXPECT_EQ(item.JudgeLargerOf(c.first, c.second, Limits{-5.0, 5.0}, value, passed, executed), c.verdict);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

// The other ways an item reads a reply, each refusing once for what it
// cannot use: a number it needs (no "NAN" path), a part count, a chart's
// points.
TEST_F(FrameTest, ReadingsThatRefuseWhatTheyCannotUse) {
    auto fresh = [&](const char* reply) {
        host.Clear();
        kitbase::BeginStepWithoutRefusal(item.link);
        item.link.m_nFailedCount = 0;
        item.link.m_saTesterReplies.RemoveAll();
        item.link.m_nTesterReplyCount = 0;
        if (reply) item.Reply(reply);
    };
    fresh("-12.5");
    EXPECT_EQ(item.RequireNumber(item.LastReply()), -12.5);
    for (const char* reply : {"NAN", "ERR"}) {
        fresh(reply);
        EXPECT_EQ(item.RequireNumber(item.LastReply()), std::nullopt) << reply;
        EXPECT_TRUE(item.Refused()) << reply;
        EXPECT_EQ(item.link.m_nFailedCount, 1) << reply;
    }

    fresh("1,2,3");
    EXPECT_TRUE(item.SplitReplyOfAtLeast(3));
    EXPECT_FALSE(item.SplitReplyOfAtLeast(4));
    EXPECT_TRUE(item.Refused());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, kUnusable);

    fresh("1.5,NAN,-2");
    double points[3] = {9, 9, 9};
    item.SplitLastReply();
    EXPECT_TRUE(item.ReadTracePoints(item.link.m_saParts, 3, points, -99.0, 10.0));
    EXPECT_DOUBLE_EQ(points[0], 0.15);
    EXPECT_DOUBLE_EQ(points[1], -99.0);
    EXPECT_DOUBLE_EQ(points[2], -0.2);
    fresh("1.5,x,-2");
    item.SplitLastReply();
    double untouched[3] = {9, 9, 9};
    EXPECT_FALSE(item.ReadTracePoints(item.link.m_saParts, 3, untouched, -99.0));
    EXPECT_DOUBLE_EQ(untouched[0], 9.0);   // nothing stored
    EXPECT_TRUE(item.Refused());
}

// A state word whose rule covers every reply is an answer whatever it reads:
// the words named, the reply whole, give their values, every other reply
// (an unknown word, "ERR", a word in another case, blanks around it, a word
// with a tail, an empty or no reply) the value for any other; nothing
// refuses, shows or counts.
TEST_F(FrameTest, AStateWordWithARuleForEveryReplyIsAnAnswer) {
    const struct {
        const char* reply;
        int value;
    } cases[] = {
        {"ON", 1},      {"OFF", 0},    {"ERR", -1},  {"AUT", -1}, {"off", -1}, {" OFF", -1},
        {"OFF,ON", -1}, {"OFF,0", -1}, {"ON 1", -1}, {"ONX", -1}, {"", -1},    {nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply ? c.reply : "(no reply)");
        kitbase::BeginStepWithoutRefusal(item.link);
        item.link.m_saTesterReplies.RemoveAll();
        item.link.m_nTesterReplyCount = 0;
        if (c.reply) item.Reply(c.reply);
        EXPECT_EQ(item.LastReplyWholeWordOr({{"ON", 1}, {"OFF", 0}}, -1), c.value);
        EXPECT_EQ(kitbase::WholeWordOr(c.reply, {{"ON", 1}, {"OFF", 0}}, -1), c.value);
        EXPECT_FALSE(item.Refused());
    }
    EXPECT_EQ(item.link.m_nFailedCount, 0);
    EXPECT_TRUE(host.Boxes().empty());
}

// The frame reads the step's last reply by each way of ReplyWord.h, and so
// do its two compares: the ready poll takes a reply that begins with "RDY"
// ("RDY,0", "RDYX"), the call check only "CONN" whole ("CONN,1", "CONN "
// refuse). An earlier reply of the step is not read, and no reply is none.
// The name plug-ins of the release before call reads the whole reply.
TEST_F(FrameTest, TheLastReplyIsReadForAWordByTheWayNamed) {
    const struct {
        const char* reply;
        const char* word;
        bool whole, begins, firstPart;
    } cases[] = {
        {"RDY", "RDY", true, true, true},      {"RDY,0", "RDY", false, true, true},
        {"RDY,ERR", "RDY", false, true, true}, {"RDY 1", "RDY", false, true, false},
        {"RDYX", "RDY", false, true, false},   {"rdy", "RDY", false, false, false},
        {" RDY", "RDY", false, false, false},  {"RD", "RDY", false, false, false},
        {"", "RDY", false, false, false},      {"CONN", "CONN", true, true, true},
        {"CONN,1", "CONN", false, true, true}, {"CONN;1", "CONN", false, true, true},
        {"CONN ", "CONN", false, true, false}, {"CONNX", "CONN", false, true, false},
        {"conn", "CONN", false, false, false}, {" CONN", "CONN", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.reply + "\" for " + c.word);
        kitbase::BeginStepWithoutRefusal(item.link);
        item.link.m_saTesterReplies.RemoveAll();
        item.link.m_nTesterReplyCount = 0;
        item.Reply(c.word);   // an earlier reply of the step
        item.Reply(c.reply);
        EXPECT_EQ(item.LastReplyIsWholeWord(c.word), c.whole);
        EXPECT_EQ(item.LastReplyIs(c.word), c.whole);
        EXPECT_EQ(item.LastReplyBeginsWithWord(c.word), c.begins);
        EXPECT_EQ(item.LastReplyPartIsWholeWord(0, c.word), c.firstPart);
        if (std::string(c.word) == "RDY") {
            item.link.m_nStepAction = STEP_CONTINUE;
            item.link.m_bWalking = 0;
            EXPECT_EQ(item.PollUntilReady(100) == Probe::PollOutcome::Ready, c.begins);
            EXPECT_EQ(item.link.m_nStepAction, c.begins ? STEP_CONTINUE : STEP_REPEAT);
        } else {
            item.RefuseUnlessConnected(kState);
            EXPECT_EQ(item.Refused(), !c.whole);
        }
    }
    // No reply is no word.
    kitbase::BeginStepWithoutRefusal(item.link);
    item.link.m_saTesterReplies.RemoveAll();
    item.link.m_nTesterReplyCount = 0;
    EXPECT_FALSE(item.LastReplyIsWholeWord("CONN"));
    EXPECT_FALSE(item.LastReplyIs("CONN"));
    EXPECT_FALSE(item.LastReplyBeginsWithWord("RDY"));
    EXPECT_FALSE(item.LastReplyPartIsWholeWord(0, "RDY"));
    item.link.m_bWalking = 0;
    EXPECT_EQ(item.PollUntilReady(100), Probe::PollOutcome::Again);
    item.RefuseUnlessConnected(kState);
    EXPECT_TRUE(item.Refused());
}

// An item with a message of its own for a reply that lacks parts refuses
// with it, in the thread's language; a word where it reads a number is named
// as for every item.
TEST_F(FrameTest, TheItemsOwnMessageForAReplyItCannotUse) {
    item.UseUnusableReplyMessage(kState);
    double value = 0;
    uint8_t passed = 0, executed = 0;
    kitbase::BeginStepWithoutRefusal(item.link);
    EXPECT_EQ(item.Judge(nullptr, Limits{}, value, passed, executed), Verdict::Refused);
    kitbase::BeginStepWithoutRefusal(item.link);
    EXPECT_EQ(item.Judge("ERR", Limits{}, value, passed, executed), Verdict::Refused);
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].text, "Wrong state");
    EXPECT_EQ(host.Boxes()[1].text, HeldWord("ERR"));
}

// A reply that has all its parts but a word where the item reads a number
// is named for what it is: the device, what it answered, in which part of
// how many, to which query of the step (its last; on a serial line every
// query has its reply, the last one the last query's). A reply of one part
// is that answer; a part the reply lacks keeps the message for too few
// values. Both languages.
TEST_F(FrameTest, AWordWhereANumberIsReadIsNamedWithTheQueryItAnswered) {
    enum class Read { Part, Number };
    const struct {
        const char* what;
        std::vector<std::string> commands;
        std::vector<std::string> replies;
        bool generator;
        int part;
        Read read;
        const char* english;
        const char* german;
    } cases[] = {
        {"a word among numbers", {"1;INIT:MOD:DEV", "1;FETC:MOD:DEV?"}, {"1.5,ERR,3.2"}, false, 1, Read::Part,
         "The Mestor answered \"ERR\" where a number was expected, in part 2 of 3 of its reply to \"1;FETC:MOD:DEV?\".",
         "Der Mestor hat \"ERR\" geantwortet, wo eine Zahl erwartet wurde, in Teil 2 von 3 seiner Antwort auf "
         "\"1;FETC:MOD:DEV?\"."},
        {"an empty part", {"1;FETC:MOD:DEV?"}, {"1.5,,3.2"}, false, 1, Read::Part,
         "The Mestor answered \"\" where a number was expected, in part 2 of 3 of its reply to \"1;FETC:MOD:DEV?\".",
         nullptr},
        {"the last of two queries", {"1;FETC:A?", "1;CONF:B 3", "1;FETC:B?"}, {"7", "-3.0;x1"}, false, 1, Read::Part,
         "The Mestor answered \"x1\" where a number was expected, in part 2 of 2 of its reply to \"1;FETC:B?\".",
         nullptr},
        {"a reply of one part", {"1;FETC:BER?"}, {"ERR"}, false, 0, Read::Part,
         "The Mestor answered \"ERR\" to \"1;FETC:BER?\" where a number was expected.",
         "Der Mestor hat \"ERR\" auf \"1;FETC:BER?\" geantwortet, wo eine Zahl erwartet wurde."},
        {"NAN where a number is needed", {"1;SENS:LEV?"}, {"NAN"}, false, 0, Read::Number,
         "The Mestor answered \"NAN\" to \"1;SENS:LEV?\" where a number was expected.", nullptr},
        {"the generator", {"FREQ 2402MHz", "*STB?"}, {"ERR"}, true, 0, Read::Number,
         "The Dorvel answered \"ERR\" to \"*STB?\" where a number was expected.", nullptr},
        {"a part the reply lacks", {"1;FETC:MOD:DEV?"}, {"1.5,3.2"}, false, 2, Read::Part, kUnusable,
         "Anzahl der Rückgabewerte zu gering !"},
    };
    for (const auto& c : cases) {
        for (const platform::Language language : {platform::Language::English, platform::Language::German}) {
            const char* expected = language == platform::Language::English ? c.english : c.german;
            if (!expected) continue;
            SCOPED_TRACE(std::string(c.what) + (expected == c.german ? " (German)" : ""));
            platform::SetUiLanguage(language);
            Probe probe;
            host.Clear();
            CStringArray& commands = c.generator ? probe.link.m_saAux1Commands : probe.link.m_saTesterCommands;
            CStringArray& replies = c.generator ? probe.link.m_saAux1Replies : probe.link.m_saTesterReplies;
            int& count = c.generator ? probe.link.m_nAux1ReplyCount : probe.link.m_nTesterReplyCount;
            if (c.generator) probe.link.m_strAux1Device = "Dorvel";
            for (const std::string& command : c.commands) commands.Add(CString(command));
            for (const std::string& reply : c.replies) replies.Add(CString(reply));
            count = static_cast<int>(c.replies.size());
            const char* reply = c.generator ? replies[count - 1].c_str() : probe.LastReply();
            if (c.read == Read::Number) {
                EXPECT_EQ(probe.RequireNumber(reply), std::nullopt);
            } else {
                probe.SplitLastReply();
                EXPECT_TRUE(probe.ReadReplyPart(c.part).IsUnusable());
            }
            EXPECT_TRUE(probe.Refused());
            EXPECT_EQ(probe.link.m_nFailedCount, 1);
            ASSERT_EQ(host.Boxes().size(), 1u);
            EXPECT_EQ(host.Boxes()[0].text, expected);
        }
    }
    platform::SetUiLanguage(platform::Language::English);
}

TEST_F(FrameTest, ScaledValuesAreJudgedAfterScaling) {
    double value = 0;
    uint8_t passed = 0, executed = 0;
    EXPECT_EQ(item.Judge("12.5", Limits{0.0, 20.0}, value, passed, executed, 1e-3), Verdict::Passed);
    EXPECT_DOUBLE_EQ(value, 0.0125);
}

TEST_F(FrameTest, RepliesAreNeverReadPastTheList) {
    EXPECT_EQ(item.LastReply(), nullptr);
    EXPECT_EQ(item.SplitLastReply(), 0);
    EXPECT_EQ(item.ReplyPart(0), nullptr);

    item.link.m_nTesterReplyCount = 3;  // a count the list does not hold
    item.link.m_saTesterReplies.Add("1");
    EXPECT_EQ(item.LastReply(), nullptr);

    item.link.m_nTesterReplyCount = 1;
    item.Reply("-3.5,NAN;;7");
    EXPECT_STREQ(item.LastReply(), "-3.5,NAN;;7");
    ASSERT_EQ(item.SplitLastReply(), 4);
    EXPECT_STREQ(item.ReplyPart(0), "-3.5");
    EXPECT_STREQ(item.ReplyPart(1), "NAN");
    EXPECT_STREQ(item.ReplyPart(2), "");
    EXPECT_STREQ(item.ReplyPart(3), "7");
    EXPECT_EQ(item.ReplyPart(4), nullptr);
    EXPECT_EQ(item.ReplyPart(-1), nullptr);
}

TEST_F(FrameTest, StateMismatchRefusesWithOneMessageAndNoCommand) {
    item.link.m_nInstrumentState = 0;
    item.link.m_bFinished = 1;
    EXPECT_FALSE(item.CheckInstrumentState(-1, kState));
    EXPECT_EQ(item.link.m_bFinished, 1);
    EXPECT_EQ(item.link.m_nStepAction, STEP_GOTO_TEST_END);
    EXPECT_TRUE(item.link.m_saTesterCommands.IsEmpty());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Wrong state");
    EXPECT_EQ(host.Boxes()[0].style, platform::MB_OK);

    item.link.m_nStepAction = STEP_CONTINUE;
    item.link.m_nInstrumentState = 3;
    EXPECT_TRUE(item.CheckInstrumentState(3, kState));
    EXPECT_EQ(item.link.m_bFinished, 0);
    EXPECT_EQ(item.link.m_nStepAction, STEP_CONTINUE);
    EXPECT_EQ(host.Boxes().size(), 1u);
}

TEST_F(FrameTest, RefusalInTheLinkLanguage) {
    item.link.m_strLanguage = "ger";
    item.link.m_nInstrumentState = 1;
    item.CheckInstrumentState(2, kState, kitbase::RefusalWay::Application);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Falscher Zustand");
}

// A refusal that ends the run (the host's "Jump To Wrapup" off) says in its
// box that the DUT was not recorded; one the operator chose by answering No
// shows a box only then. The report's reason is the refusal's alone.
TEST_F(FrameTest, ARefusalThatEndsTheRunSaysTheDutWasNotRecorded) {
    const std::string kDeclined = "The operator answered No: the DUT was not tested.";
    const std::string kNotRecorded = "\nThe run was ended and the DUT not recorded.";
    struct Case {
        bool declined, endsRun;
        std::vector<std::string> boxes;
        std::string reason;
    };
    const Case cases[] = {
        {false, false, {"Wrong state"}, "Wrong state"},
        {false, true, {"Wrong state" + kNotRecorded}, "Wrong state"},
        {true, false, {}, kDeclined},
        {true, true, {kDeclined + kNotRecorded}, kDeclined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.declined ? "declined" : "refused") + (c.endsRun ? ", ends the run" : ""));
        host.Clear();
        kitbase::BeginStepWithoutRefusal(item.link);
        item.link.m_nFailedCount = 0;
        item.link.m_bRefusalEndsRun = c.endsRun ? 1 : 0;
        if (c.declined)
            kitbase::RefuseDeclined(item.link);
        else
            item.Refuse(kState);
        std::vector<std::string> boxes;
        for (const auto& box : host.Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(item.link.m_strFailureNote.str(), c.reason);
        EXPECT_EQ(item.link.m_nFailedCount, 1);
        EXPECT_EQ(item.link.m_nStepAction, STEP_GOTO_TEST_END);
    }
}

TEST_F(FrameTest, OptionCheck) {
    item.link.m_bFinished = 0;
    EXPECT_FALSE(item.CheckOption("J83", kState));  // no option text at all
    EXPECT_EQ(item.link.m_nStepAction, STEP_GOTO_TEST_END);
    item.link.m_nStepAction = STEP_CONTINUE;
    item.link.m_pszInstrumentOptions = "J61,J74";
    kitbase::BeginStepWithoutRefusal(item.link);
    EXPECT_FALSE(item.CheckOption("J83", kState));
    EXPECT_TRUE(item.CheckOption("J74", kState));
    EXPECT_EQ(host.Boxes().size(), 2u);
}

TEST_F(FrameTest, TesterCommandsCarryTheStateNumber) {
    item.link.m_nInstrumentState = 2;
    item.QueueTester("SIGN:STAT?");
    item.QueueTesterF("LEV %.1f;*OPC?", -12.25);
    ASSERT_EQ(item.link.m_saTesterCommands.GetSize(), 2);
    EXPECT_EQ(item.link.m_saTesterCommands[0], "2;SIGN:STAT?");
    EXPECT_EQ(item.link.m_saTesterCommands[1], "2;LEV -12.2;*OPC?");
}

TEST_F(FrameTest, EveryStateNumberLeadsItsCommand) {
    const std::pair<int, const char*> cases[] = {{0, "0;SIGN:STAT?"},
                                                 {-1, "-1;SIGN:STAT?"},
                                                 {12345, "12345;SIGN:STAT?"},
                                                 {INT_MAX, "2147483647;SIGN:STAT?"},
                                                 {INT_MIN, "-2147483648;SIGN:STAT?"}};
    for (const auto& [state, expected] : cases) {
        item.link.m_saTesterCommands.RemoveAll();
        item.link.m_nInstrumentState = state;
        item.QueueTester("SIGN:STAT?");
        ASSERT_EQ(item.link.m_saTesterCommands.GetSize(), 1);
        EXPECT_EQ(item.link.m_saTesterCommands[0], expected) << state;
    }
    item.link.m_saTesterCommands.RemoveAll();
    item.QueueTesterWithState(4, "");
    EXPECT_EQ(item.link.m_saTesterCommands[0], "4;");
}

TEST_F(FrameTest, NameIsCutToTheCallersBufferWithoutTerminator) {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    item.NameFromString(buffer, 5, kName);
    EXPECT_EQ(std::string(buffer, 8), "A Nam###");
    char full[80];
    item.NameFromString(full, 80, kName);
    EXPECT_STREQ(full, "A Name Of Twenty Chars");
}

TEST_F(FrameTest, DescriptionEqualToTheDefaultGivesNull) {
    char field[40];
    kitbase::CopyToField(field, sizeof field, "Enter a description that is longer than forty characters");
    EXPECT_EQ(item.DescriptionOrNull(field, sizeof field, kDefaultText), nullptr);
    field[0] = '\0';
    EXPECT_STREQ(item.DescriptionOrNull(field, sizeof field, kDefaultText), "");
    std::memset(field, 'd', sizeof field);  // unterminated: terminated in its last byte
    EXPECT_EQ(std::strlen(item.DescriptionOrNull(field, sizeof field, kDefaultText)), 39u);
}

// An item's dialog shows a default description, of whichever language the
// block was made in, in the language the program speaks; the operator's own
// as it is stored.
TEST(ShownDescription, ADefaultOfEitherLanguageShowsInTheProgramsLanguage) {
    struct Case {
        const char* stored;
        platform::Language language;
        const char* shown;
        bool isDefault;
    };
    using platform::Language;
    const Case cases[] = {
        {"Put in your description here", Language::German, "Geben Sie hier Ihre Beschreibung ein", true},
        {"Geben Sie hier Ihre Beschreibung ein", Language::English, "Put in your description here", true},
        {"Put in your description here", Language::English, "Put in your description here", true},
        {"Geben Sie hier Ihre Beschreibung ein", Language::German, "Geben Sie hier Ihre Beschreibung ein", true},
        {"Power at 2441 MHz, station 7, fixture B", Language::German, "Power at 2441 MHz, station 7, fixture B", false},
        {"Put in your description here!", Language::German, "Put in your description here!", false},
        {"", Language::German, "", false},
    };
    struct EnglishAfterwards {
        ~EnglishAfterwards() { platform::SetUiLanguage(platform::Language::English); }
    } restore;
    for (const Case& c : cases) {
        platform::SetUiLanguage(c.language);
        char field[40];
        kitbase::CopyToField(field, sizeof field, c.stored);
        EXPECT_EQ(kitbase::IsDefaultDescription(TV_THIS_MODULE(), field, sizeof field, kDefaultOfBoth), c.isDefault)
            << c.stored;
        EXPECT_EQ(kitbase::ShownDescription(TV_THIS_MODULE(), field, sizeof field, kDefaultOfBoth), c.shown) << c.stored;
    }
}

TEST_F(FrameTest, DemoValueLiesBetweenTheLimitsAndPasses) {
    for (int i = 0; i < 50; ++i) {
        double value = 0;
        uint8_t passed = 0, executed = 0;
        item.DemoValue(-3.0, -1.0, value, passed, executed);
        EXPECT_GE(value, -3.0);
        EXPECT_LE(value, -1.0);
        EXPECT_EQ(passed, 1);
        EXPECT_EQ(executed, 1);
    }
    EXPECT_EQ(item.link.m_nPassedCount, 50);
}

// A walk that runs out goes on at the closing step the item named, and at
// no other: without one the item sets no next step, and the walk's step is
// the one whose reply is lost. The walk tells how it ran out: of time, or
// at a bound of the item's own. The forms of the release before, which also
// give a step, take it only where the item named none.
TEST_F(FrameTest, AWalkThatRunsOutGoesOnAtTheClosingStepTheItemNamed) {
    constexpr int kWalkStep = 7;
    constexpr int kNamed = 20;
    constexpr int kGiven = 30;
    enum class Walk { Rounds, Poll, Bound };
    struct Case {
        const char* what;
        Walk walk;
        int named;                // ClosingStepFrom (0: none)
        std::optional<int> given; // a release before's form with this step
        int stepAfter;            // the step the host adds one to
        BYTE expiry;
    };
    const Case cases[] = {
        {"rounds, a step named", Walk::Rounds, kNamed, {}, kNamed - 1, WALK_EXPIRED_TO_CLOSE},
        {"rounds, none named", Walk::Rounds, 0, {}, kWalkStep, WALK_EXPIRED},
        {"a poll, a step named", Walk::Poll, kNamed, {}, kNamed - 1, WALK_EXPIRED_TO_CLOSE},
        {"a poll, none named", Walk::Poll, 0, {}, kWalkStep, WALK_EXPIRED},
        {"the item's bound, a step named", Walk::Bound, kNamed, {}, kNamed - 1, WALK_SPENT_TO_CLOSE},
        {"the item's bound, none named", Walk::Bound, 0, {}, kWalkStep, WALK_EXPIRED},
        {"rounds giving a step, another named", Walk::Rounds, kNamed, kGiven, kNamed - 1, WALK_EXPIRED_TO_CLOSE},
        {"rounds giving a step, none named", Walk::Rounds, 0, kGiven, kGiven - 1, WALK_EXPIRED_TO_CLOSE},
        {"a poll giving a step, none named", Walk::Poll, 0, kGiven, kGiven - 1, WALK_EXPIRED_TO_CLOSE},
        {"the item's bound giving a step, another named", Walk::Bound, kNamed, kGiven, kNamed - 1,
         WALK_SPENT_TO_CLOSE},
        {"the item's bound giving a step, none named", Walk::Bound, 0, kGiven, kGiven - 1, WALK_SPENT_TO_CLOSE},
    };
    platform::VirtualClock clock(1000);
    platform::SetVirtualClock(&clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SubModuleLink& link = item.link;
        link.m_nStep = kWalkStep;
        link.m_nStepAction = STEP_CONTINUE;
        link.m_bFinished = 1;
        link.m_bWalking = 0;
        link.m_bWalkExpired = 0;
        link.m_nClosingStep = 0;
        link.m_dwTesterTimeout = 100;
        link.m_saTesterReplies.RemoveAll();
        link.m_nTesterReplyCount = 0;
        item.Reply("BSY");
        if (c.named) item.ClosingStepFrom(c.named);
        // A round in time goes on; the one after the time-out runs out.
        const auto round = [&]() {
            if (c.walk == Walk::Poll)
                return (c.given ? item.PollUntilReady(10, *c.given) : item.PollUntilReady(10)) !=
                       Probe::PollOutcome::TimedOut;
            return c.given ? item.WalkOn(kName, *c.given) : item.WalkOn(kName);
        };
        if (c.walk == Walk::Bound) {
            if (c.given)
                item.WalkRanOut("the DUT at its minimum", "100 readings", *c.given);
            else
                item.WalkRanOut("the DUT at its minimum", "100 readings");
        } else {
            EXPECT_TRUE(round());
            link.m_nStepAction = STEP_CONTINUE;
            clock.Advance(101);
            EXPECT_FALSE(round());
        }
        EXPECT_EQ(link.m_bWalkExpired, c.expiry);
        EXPECT_EQ(link.m_nStep, c.stepAfter);
        EXPECT_EQ(link.m_bWalking, 0);
        if (c.stepAfter != kWalkStep) {
            EXPECT_EQ(link.m_nStepAction, STEP_CONTINUE);
            EXPECT_EQ(link.m_bFinished, 0);
        }
        // The walk names no closing step of its own.
        EXPECT_EQ(link.m_nClosingStep, c.named);
    }
    platform::SetVirtualClock(nullptr);
}

// A closing run after a fault judges and counts nothing: whatever the
// item's evaluation counts, stores in its blocks or notes there is taken
// back by the host's hold around it. Any other evaluation keeps its all.
TEST_F(FrameTest, AClosingAfterAFaultJudgesAndCountsNothing) {
    struct Blocks {
        double value = 1.5;
        uint8_t passed = 1, executed = 0;
        int32_t runState = 3;
    };
    for (const bool afterFault : {true, false}) {
        SCOPED_TRACE(afterFault ? "after a fault" : "in the item's own course");
        SubModuleLink& link = item.link;
        link.m_bClosingAfterFault = afterFault ? 1 : 0;
        link.m_nPassedCount = 4;
        link.m_nFailedCount = 1;
        link.m_nInvalidCount = 2;
        link.m_strFailureNote.Empty();
        kitbase::BeginStepWithoutRefusal(link);
        Blocks param, meas;
        {
            const kitbase::ClosingAfterFaultHold hold(
                link, {{reinterpret_cast<uint8_t*>(&param), sizeof param}, {reinterpret_cast<uint8_t*>(&meas), sizeof meas}});
            item.JudgeValue(9.0, {0.0, 5.0}, meas.value, meas.passed, meas.executed);
            item.CountVerdict(true);
            item.CountInvalid(meas.executed);
            ++link.m_nFailedCount;
            param.runState = 8;
            kitbase::NoteFailure(link, "the channel's end was never reached");
        }
        if (afterFault) {
            EXPECT_EQ(link.m_nPassedCount, 4);
            EXPECT_EQ(link.m_nFailedCount, 1);
            EXPECT_EQ(link.m_nInvalidCount, 2);
            EXPECT_TRUE(link.m_strFailureNote.IsEmpty());
            EXPECT_EQ(meas.value, 1.5);
            EXPECT_EQ(meas.passed, 1);
            EXPECT_EQ(meas.executed, 0);
            EXPECT_EQ(param.runState, 3);
        } else {
            EXPECT_EQ(link.m_nPassedCount, 5);
            EXPECT_EQ(link.m_nFailedCount, 3);
            EXPECT_EQ(link.m_nInvalidCount, 3);
            EXPECT_EQ(link.m_strFailureNote, "the channel's end was never reached");
            EXPECT_EQ(meas.value, 9.0);
            EXPECT_EQ(meas.executed, 0xFF);
            EXPECT_EQ(param.runState, 8);
        }
    }
}

TEST(CopyToField, KeepsTheTerminatorAndClearsTheRest) {
    char field[6];
    std::memset(field, '#', sizeof field);
    kitbase::CopyToField(field, sizeof field, "abcdefgh");
    EXPECT_EQ(std::string(field, 6), std::string("abcde\0", 6));
    kitbase::CopyToField(field, sizeof field, "ab");
    EXPECT_EQ(std::string(field, 6), std::string("ab\0\0\0\0", 6));
    kitbase::CopyToField(field, sizeof field, nullptr);
    EXPECT_EQ(field[0], '\0');
}

}  // namespace
