// The parameter store: key tags, value texts, escaping, lookups and the
// default rules of ReadParam.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "kitbase/SubModuleLink.h"
#include "kitbase/XmlTag.h"

namespace {

// Each test gets a new fixture and so a link of its own. A parameter is a pair: the tag in
// m_saParamKeys and its text in m_saParamValues at the same index, so both lists must grow and be
// emptied together.
class ParamStore : public ::testing::Test {
protected:
    // Adds a pair as it stands, without the tag conversion and escaping of WriteParam. The caller
    // must give the finished tag, "Negative_Unsigned" for the key "Negative Unsigned", or the
    // lookup misses it.
    void Store(const char* tag, const char* value) {
        link.m_saParamKeys.Add(tag);
        link.m_saParamValues.Add(value);
    }
    // Gives the text as stored, still escaped, since GetString does not turn references back into
    // characters. A missing key fails the test but does not stop it.
    CString Value(const char* key) {
        CString v;
        EXPECT_TRUE(link.GetString(v, key)) << key;
        return v;
    }
    SubModuleLink link;
};

}  // namespace

// Tags are XML element names. Older versions left "/", "%", "&" and the
// like in them (the third column); such a tag, read from a file, becomes
// the tag of today, which stays as it is.
TEST_F(ParamStore, KeysBecomeTags) {
    struct Case {
        const char* key;
        const char* tag;
        const char* older;
    } cases[] = {
        {"8DPSK 99% Threshold", "_8DPSK_99_percent__Threshold", "_8DPSK_99%_Threshold"},
        {"1 Slot Packets", "_1_Slot_Packets", "_1_Slot_Packets"},
        {"Counter: Center", "Counter_Center", "Counter_Center"},
        {"Limit fH - fL", "Limit_fH__minus__fL", "Limit_fH__minus__fL"},
        {"Bursts out of Tolerance (Power)", "Bursts_out_of_Tolerance__Power_", "Bursts_out_of_Tolerance__Power_"},
        {"A+B@C", "A_plus_B_at_C", "A_plus_B_at_C"},
        {"R&amp;D &lt;x&gt; &apos;q&quot;", "RD_x_q", "RD_x_q"},
        {"R&am:p;D", "RD", "RD"},  // the colon goes first, then the reference it hid
        {"Free Resources", "Free_Resources", "Free_Resources"},
        {"Connection Testmode/Normal", "Connection_Testmode_slash_Normal", "Connection_Testmode/Normal"},
        {"Offset & Drift", "Offset__and__Drift", "Offset_&_Drift"},
        {"Gain, \"max\" <x>", "Gain_comma___quot_max_quot___lt_x_gt_", "Gain,_\"max\"_<x>"},
        {".5 V", "_.5_V", ".5_V"},
        {"Delay \xB5s", "Delay__xB5_s", "Delay_\xB5s"},
        {"", "_", ""},
    };
    // A blank becomes "_" and a sign becomes a word between underscores, so "Offset & Drift" gives
    // "Offset", "_", "_and_", "_", "Drift", which joins to "Offset__and__Drift". The last check
    // converts a finished tag once more: it must not change, or a parameter would be lost after
    // its file is read again.
    for (const Case& c : cases) {
        CString tag("old");
        link.ConvertToTag(tag, c.key);
        EXPECT_EQ(tag, c.tag) << "key \"" << c.key << "\"";
        EXPECT_EQ(kitbase::XmlElementName(c.older), c.tag) << "older tag \"" << c.older << "\"";
        EXPECT_EQ(kitbase::XmlElementName(c.tag), c.tag) << "tag \"" << c.tag << "\"";
    }
}

// A character value is stored as a text is: a file never holds a raw "<" or
// "&"; a raw one, as older files may hold, reads the same.
TEST_F(ParamStore, CharactersAreEscapedLikeTexts) {
    const struct {
        char value;
        const char* stored;
    } cases[] = {{'<', "&lt;"}, {'&', "&amp;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\xE4', "&#228;"}, {'Q', "Q"}};
    for (const auto& c : cases) {
        // The key is the same in each round and the first match wins, so without emptying both
        // lists later rounds would read back the first character.
        link.m_saParamKeys.RemoveAll();
        link.m_saParamValues.RemoveAll();
        link.WriteParam("Separator", c.value);
        ASSERT_EQ(link.m_saParamValues.GetSize(), 1);
        EXPECT_EQ(link.m_saParamValues[0], c.stored);
        char back = 0;
        link.ReadParam("Separator", back, 'x');
        EXPECT_EQ(back, c.value) << c.stored;
    }
    // Goes round the escaping of WriteParam to get a raw "<" into the store.
    Store("Raw", "<");
    char raw = 0;
    link.ReadParam("Raw", raw, 'x');
    EXPECT_EQ(raw, '<');
}

TEST_F(ParamStore, ScalarsAreStoredAsTextsAndReadBack) {
    link.WriteParam("Char", 'Q');
    // The braces choose the overload: a plain 200 would be an int and test the int32_t version
    // instead.
    link.WriteParam("Byte", uint8_t{200});
    link.WriteParam("Word", uint16_t{65535});
    link.WriteParam("Int", int32_t{-123456});
    link.WriteParam("Unsigned", std::numeric_limits<uint32_t>::max());
    link.WriteParam("Long Min", std::numeric_limits<int32_t>::min());
    link.WriteParam("Float", 2.5f);
    link.WriteParam("Double", 0.1);
    link.WriteParam("Bool", true);
    const char* expected[] = {"Q", "200", "65535", "-123456", "4294967295", "-2147483648", "2.500000", "0.100000", "1"};
    ASSERT_EQ(link.m_saParamValues.GetSize(), 9);
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(link.m_saParamValues[i], expected[i]) << "pair " << i;

    // Neither these starting values nor the defaults passed below equal a stored value, so a read
    // that does nothing or falls back to the default is noticed.
    char c = 0;
    uint8_t b = 0;
    uint16_t w = 0;
    int32_t n = 0, lmin = 0;
    uint32_t u = 0;
    float f = 0;
    double d = 0;
    bool flag = false;
    link.ReadParam("Char", c, 'x');
    link.ReadParam("Byte", b, uint8_t{1});
    link.ReadParam("Word", w, uint16_t{1});
    link.ReadParam("Int", n, 1);
    link.ReadParam("Unsigned", u, 1u);
    link.ReadParam("Long Min", lmin, 1);
    link.ReadParam("Float", f, 1.0f);
    link.ReadParam("Double", d, 1.0);
    link.ReadParam("Bool", flag, false);
    EXPECT_EQ(c, 'Q');
    EXPECT_EQ(b, 200);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(n, -123456);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(lmin, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(f, 2.5f);
    // Equal although only six decimals are stored: "0.100000" converts to the same double as 0.1.
    // A value with more decimals would come back rounded.
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(flag);
}

TEST_F(ParamStore, ConversionsTakeTheLeadingNumberAndKeepTheLowBits) {
    Store("Byte", "300");
    Store("Word", "70000");
    Store("Int", "  42 dB");
    Store("None", "abc");
    Store("Infinite", "inf");
    Store("Negative_Unsigned", "-1");
    Store("Bool", "2");
    Store("Empty", "");
    uint8_t b = 0;
    uint16_t w = 0;
    int32_t n = 7, none = 7;
    double inf = 7;
    uint32_t u = 0;
    bool flag = false;
    char c = 'x';
    link.ReadParam("Byte", b, uint8_t{0});
    link.ReadParam("Word", w, uint16_t{0});
    link.ReadParam("Int", n, 0);
    link.ReadParam("None", none, 5);
    link.ReadParam("Infinite", inf, 5.0);
    link.ReadParam("Negative Unsigned", u, 0u);
    link.ReadParam("Bool", flag, false);
    link.ReadParam("Empty", c, 'd');
    // 300 is 256 + 44, so the byte gets 44; likewise 70000 is 65536 + 4464 and the word gets 4464.
    // Values too large are neither clamped nor replaced by the default.
    EXPECT_EQ(b, 300 & 0xFF);
    EXPECT_EQ(w, 70000 & 0xFFFF);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(none, 0) << "a stored text without a number gives 0, not the default";
    EXPECT_EQ(inf, 0.0) << "no number words";
    EXPECT_EQ(u, 0xFFFFFFFFu);
    EXPECT_TRUE(flag);
    // An empty stored text counts as present: it gives the zero character, not the default 'd'.
    EXPECT_EQ(c, '\0');
}

TEST_F(ParamStore, CharZeroAndEmptyTextGiveEmptyValues) {
    link.WriteParam("Char", '\0');
    link.WriteParam("Text", "");
    // The pair is added even when its text is empty, so a later read finds the key and does not
    // take the default.
    EXPECT_EQ(link.m_saParamValues[0], "");
    EXPECT_EQ(link.m_saParamValues[1], "");
}

TEST_F(ParamStore, DuplicateKeysAppendAndTheFirstWins) {
    // WriteParam does not look for an earlier pair with the same key. Writing again therefore does
    // not change what ReadParam gives; the old pair has to be removed first.
    link.WriteParam("Maximum Time", int32_t{10});
    link.WriteParam("Maximum Time", int32_t{20});
    EXPECT_EQ(link.m_saParamKeys.GetSize(), 2);
    int32_t n = 0;
    link.ReadParam("Maximum Time", n, 0);
    EXPECT_EQ(n, 10);
}

TEST_F(ParamStore, LookupIgnoresLetterCase) {
    Store("free_resources", "1");
    bool flag = false;
    link.ReadParam("Free Resources", flag, false);
    EXPECT_TRUE(flag);
    CString v("unchanged");
    EXPECT_FALSE(link.GetString(v, "Used Resources"));
    // A failed lookup leaves the caller's text alone, so its return value is the only sign of the
    // miss.
    EXPECT_EQ(v, "unchanged");
}

TEST_F(ParamStore, MissingScalarsFollowTheDefaultsSwitch) {
    int32_t n = 5;
    double d = 1.25;
    // With the switch clear, a missing key leaves the variable as it was, so callers must set it
    // before the read.
    link.m_bUseDefaults = 0;
    link.ReadParam("Missing", n, 9);
    link.ReadParam("Missing", d, 9.0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 1.25);
    link.m_bUseDefaults = 1;
    link.ReadParam("Missing", n, 9);
    link.ReadParam("Missing", d, 9.0);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(d, 9.0);
}

TEST_F(ParamStore, ArraysJoinWithSemicolonsAndFillWithTheDefault) {
    const int32_t values[3] = {1, -2, 3};
    link.WriteParam("Levels", values, 3);
    EXPECT_EQ(Value("Levels"), "1;-2;3");
    const double doubles[2] = {0.5, -1.0};
    link.WriteParam("Doubles", doubles, 2);
    EXPECT_EQ(Value("Doubles"), "0.500000;-1.000000");
    const bool bools[3] = {true, false, true};
    link.WriteParam("Bools", bools, 3);
    EXPECT_EQ(Value("Bools"), "1;0;1");
    // A count of 0 still stores a pair, with an empty text; Value would fail if the key were
    // missing.
    link.WriteParam("None", values, 0);
    EXPECT_EQ(Value("None"), "");

    // Elements the text does not reach get the default even with the
    // defaults switch clear.
    link.m_bUseDefaults = 0;
    int32_t five[5] = {0, 0, 0, 0, 0};
    link.ReadParam("Levels", five, 5, 9);
    EXPECT_EQ(std::vector<int32_t>(five, five + 5), (std::vector<int32_t>{1, -2, 3, 9, 9}));

    // Parts beyond the count are ignored; memory behind the array untouched.
    Store("Four", "4;5;6;7");
    uint16_t guarded[4] = {0, 0, 0xBEEF, 0xBEEF};
    link.ReadParam("Four", guarded, 2, uint16_t{1});
    EXPECT_EQ(guarded[0], 4);
    EXPECT_EQ(guarded[1], 5);
    EXPECT_EQ(guarded[2], 0xBEEF);
    EXPECT_EQ(guarded[3], 0xBEEF);

    // A missing key: all elements take the default only with the switch set.
    double missing[3] = {1, 2, 3};
    // The switch is still clear from above, so the array keeps its 1, 2, 3.
    link.ReadParam("Missing", missing, 3, 0.0);
    EXPECT_EQ(missing[2], 3.0);
    link.m_bUseDefaults = 1;
    link.ReadParam("Missing", missing, 3, 0.0);
    EXPECT_EQ(std::vector<double>(missing, missing + 3), (std::vector<double>{0, 0, 0}));

    uint32_t big[2] = {};
    const uint32_t bigIn[2] = {0xFFFFFFFFu, 7};
    link.WriteParam("Big", bigIn, 2);
    link.ReadParam("Big", big, 2, 0u);
    EXPECT_EQ(big[0], 0xFFFFFFFFu);
    EXPECT_EQ(big[1], 7u);
}

TEST_F(ParamStore, TextsAreEscapedAndComeBackExactly) {
    // The end of this text already looks like references. Its "&lt;" is stored as "&amp;lt;" and
    // must come back as "&lt;", not as "<", so reading may undo only one level of escaping.
    const char* original = "a<b & \"c\" \xE4 'd'> &lt; &#228; &amp;";
    link.WriteParam("Remark", original);
    EXPECT_EQ(Value("Remark"),
              "a&lt;b &amp; &quot;c&quot; &#228; &apos;d&apos;&gt; &amp;lt; &amp;#228; &amp;amp;");
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    // The stored text has 81 characters and the original 34. It fits the 64 bytes only because the
    // references are resolved before the text is cut to the buffer.
    link.ReadParam("Remark", buffer, sizeof buffer, '\0');
    EXPECT_STREQ(buffer, original);
    // The last argument of ReadParam fills the rest of the buffer, not just the byte after the
    // text.
    for (size_t i = std::strlen(original); i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '\0') << "byte " << i;

    // Every high byte round-trips.
    std::string high;
    // The counter is an int because a char could not go past 0xFF to end the loop.
    for (int c = 0x80; c <= 0xFF; ++c) high += static_cast<char>(c);
    link.WriteParam("High", high.c_str());
    char highBack[200];
    link.ReadParam("High", highBack, sizeof highBack, '\0');
    EXPECT_EQ(std::string(highBack), high);
}

TEST_F(ParamStore, TextReadsAreCutToTheBuffer) {
    link.WriteParam("Long", "0123456789012345678901234567890123456789");
    char buffer[20];
    std::memset(buffer, 'x', sizeof buffer);
    // The length counts the terminator: 16 leaves room for 15 characters and the zero. The buffer
    // is larger than the length passed, so that a write past it shows.
    link.ReadParam("Long", buffer, 16, '\0');
    EXPECT_STREQ(buffer, "012345678901234");
    EXPECT_EQ(buffer[16], 'x') << "nothing written past the length";

    std::memset(buffer, 'x', sizeof buffer);
    link.ReadParam("Long", buffer, 0, '\0');
    EXPECT_EQ(buffer[0], 'x') << "a length of 0 writes nothing";
}

TEST_F(ParamStore, MissingTextsFollowTheDefaultsSwitch) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    link.m_bUseDefaults = 0;
    link.ReadParam("Missing", buffer, 6, '\0');
    EXPECT_EQ(buffer[0], 'x');
    link.m_bUseDefaults = 1;
    link.ReadParam("Missing", buffer, 6, '-');
    // The default fills all six bytes and no terminator is added, so the buffer is compared by its
    // size, not as a C string. Only a default of '\0', as in the next read, leaves a terminated
    // text.
    EXPECT_EQ(std::string(buffer, 8), "------xx");
    link.ReadParam("Missing", buffer, 6, '\0');
    EXPECT_STREQ(buffer, "");
}
