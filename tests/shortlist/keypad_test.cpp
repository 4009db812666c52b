// The operator's keypad: its rules without a window (keys that lead on,
// level words, the typed text's fallback, the font height) and the dialog
// worked by a scripted operator through the recording run host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/operator/ShortCutInputDialog.h"
#include "app/dialogs/operator/ShortcutKeypad.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;

// The iterator pair lets the vector build a CString from each literal, so the same helper writes
// the entries that go in and the lists expected back.
std::vector<CString> Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

// Sorted, so the cases compare which keys are enabled and not the order EnabledKeys returns them
// in. Nothing is made unique: a control returned twice would show as a doubled letter and fail the
// case.
std::string Keys(const std::vector<int>& controls) {
    std::string keys;
    for (int id : controls) keys += keypad::KeyCharacter(id);
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(KeypadRules, TheKeysThatLeadOnFromWhatWasTyped) {
    const std::vector<CString> entries = Texts({"ABC 1", "ABD 2", "X"});
    struct Case {
        std::vector<CString> entries;
        const char* typed;
        const char* keys;
    };
    // The expected keys stand in the order the sort gives: digits before letters, hence "7AX".
    // After "A" both ABC and ABD go on with B, which counts once; after "AB" they part into C and
    // D; after "ABC" the blank is the next key. A text that is a whole entry, or the start of
    // none, leads on to nothing.
    const Case cases[] = {
        {entries, "", "AX"},
        {entries, "A", "B"},
        {entries, "AB", "CD"},
        {entries, "ABC", " "},
        {entries, "ABC 1", ""},
        {entries, "Q", ""},
        {Texts({"abc", "x-ray", "7 up"}), "", "7AX"},
        {Texts({"abc", "x-ray"}), "x", ""},       // "-" has no key
        {Texts({"abc", "x-ray"}), "X-", "R"},
        {Texts({"a*#0", "\xe4nd"}), "a", "*"},    // a letter without a key enables nothing
    };
    for (const Case& c : cases) EXPECT_EQ(Keys(keypad::EnabledKeys(c.entries, c.typed)), c.keys) << c.typed;

    // "ab" is the start of entries 0 and 1 and the lower index wins. Case is ignored on both
    // sides, as "AB" finding "abc" shows below, and -1 means that no entry starts so.
    EXPECT_EQ(keypad::FirstMatch(entries, "ab"), 0);
    EXPECT_EQ(keypad::FirstMatch(entries, "ABD"), 1);
    EXPECT_EQ(keypad::FirstMatch(entries, "x"), 2);
    EXPECT_EQ(keypad::FirstMatch(entries, "Y"), -1);
    EXPECT_EQ(keypad::FirstMatch(Texts({"abc"}), "AB"), 0);

    // Every key has its own control and reads back its character.
    std::vector<int> controls;
    for (const keypad::Key& key : keypad::kKeys) {
        EXPECT_EQ(keypad::KeyControl(key.character), key.controlId);
        EXPECT_EQ(keypad::KeyCharacter(key.controlId), key.character);
        controls.push_back(key.controlId);
    }
    // Sorting puts equal ids side by side, so adjacent_find sees any control given to two keys.
    std::sort(controls.begin(), controls.end());
    EXPECT_EQ(std::adjacent_find(controls.begin(), controls.end()), controls.end());
    // The loop above only proves that the key table agrees with itself. These two fixed numbers
    // tie it to control ids, and the small q shows that a key is found from either case.
    EXPECT_EQ(keypad::KeyControl('q'), 1352);
    EXPECT_EQ(keypad::KeyControl('R'), 1332);
}

TEST(KeypadRules, LevelWordsFallbackAndFontHeight) {
    struct Split {
        const char* name;
        const char* first;
        const char* second;
        const char* rest;
    };
    // A name is cut at its first two blanks only, and further blanks stay in the rest. In "A  B"
    // the first blank ends "A", the second ends an empty second word, and "B" is left as the rest.
    for (const Split& c : {Split{"ABC 1", "ABC", "1", ""}, Split{"A B C D", "A", "B", "C D"}, Split{"X", "X", "", ""},
                           Split{"", "", "", ""}, Split{"A  B", "A", "", "B"}}) {
        const keypad::LevelWords words = keypad::SplitLevels(c.name);
        EXPECT_EQ(words.first, c.first) << c.name;
        EXPECT_EQ(words.second, c.second) << c.name;
        EXPECT_EQ(words.rest, c.rest) << c.name;
    }

    const std::vector<CString> entries = Texts({"ABC 1", "ABD 2", "ABC 3 x", "ABC 3 y", "ABC 3 x", "Q"});
    // The first list holds the first word of every entry, whatever was typed; the second holds the
    // words that follow the typed "ABC". Each word comes once, so the three "ABC 3" entries give a
    // single "3". Without a second word typed the third list stays empty.
    const keypad::LevelLists byWord = keypad::FillLevels(entries, "ABC");
    EXPECT_EQ(byWord[0], Texts({"ABC", "ABD", "Q"}));
    EXPECT_EQ(byWord[1], Texts({"1", "3"}));
    EXPECT_TRUE(byWord[2].empty());
    const keypad::LevelLists byTwo = keypad::FillLevels(entries, "ABC 3");
    EXPECT_EQ(byTwo[2], Texts({"x", "y"}));
    // The "2" belongs to ABD and must not appear under ABC.
    EXPECT_EQ(keypad::FillLevels(Texts({"ABC 1", "ABD 2"}), "ABC")[1], Texts({"1"}));

    // The fallback is made of the words above the given level, each followed by a blank, so that
    // the next key starts a new word. An empty word adds no blank of its own: level 3 with no
    // second word gives "ABC ", not "ABC  ".
    EXPECT_EQ(keypad::TypedFallback(1, "ABC", "1"), "");
    EXPECT_EQ(keypad::TypedFallback(2, "ABC", "1"), "ABC ");
    EXPECT_EQ(keypad::TypedFallback(3, "ABC", "1"), "ABC 1 ");
    EXPECT_EQ(keypad::TypedFallback(3, "ABC", ""), "ABC ");
    EXPECT_EQ(keypad::TypedFallback(2, "", ""), "");

    // Only 0 and 1 have heights of their own; any other setting tried here, negative ones
    // included, gets 24.
    for (const auto& [setting, height] : std::vector<std::pair<int, int>>{{0, 12}, {1, 18}, {2, 24}, {7, 24}, {-1, 24}})
        EXPECT_EQ(keypad::FontHeight(setting), height) << setting;
}

class KeypadDialogTest : public ::testing::Test {
protected:
    KeypadDialogTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        for (const char* entry : {"ABC 1", "ABD 2", "X"}) entries.Add(entry);
        // Companions go with entries by index: "far" belongs to "X", and the two before it are
        // empty. The test that adds entries 3 and 4 gives them no companion.
        companions.Add("");
        companions.Add("");
        companions.Add("far");
    }

    static std::string Enabled(platform::Dialog& d) {
        std::string keys;
        for (const keypad::Key& key : keypad::kKeys)
            if (d.Controls().IsEnabled(key.controlId)) keys += key.character;
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    CStringArray entries;
    CStringArray companions;
    platform::RecordingRunHost host;
    // Declared after the host it points to, so it is destroyed first. Swapping the two would let
    // the scope outlive its host.
    platform::ScopedRunHost scope{&host};
};

TEST_F(KeypadDialogTest, TypeAheadNarrowsTheKeysAndTheTimerFallsBack) {
    ShortCutInputDialog dialog(&entries, &companions, -1);
    dialog.m_strCaption = "Next device";
    dialog.m_nFontHeight = 24;
    dialog.m_strLevelTitle[1] = "Variant";
    // The script is only queued here and runs inside DoModal below. The expectations in it are
    // therefore checked before the results that are read after DoModal.
    host.QueueDialog([](platform::Dialog& d) {
        auto& keypadDialog = static_cast<ShortCutInputDialog&>(d);
        auto& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Next device");
        EXPECT_EQ(c.GetText(IDC_KEYPAD_LEVEL_TITLES[1]), "Variant");
        // ASSERT leaves the script when there is no font, so the lines below do not dereference an
        // empty result.
        ASSERT_TRUE(c.Font(IDC_KEYPAD_ENTRIES));
        EXPECT_TRUE(c.Font(IDC_KEYPAD_ENTRIES)->bold);
        EXPECT_EQ(c.Font(IDC_KEYPAD_ENTRIES)->pointSize, 18);
        // The companion behind a tab, its entry padded to the widest.
        EXPECT_EQ(c.Entries(IDC_KEYPAD_ENTRIES), Texts({"ABC 1", "ABD 2", "X    \tfar"}));
        EXPECT_EQ(Enabled(d), "AX");
        EXPECT_EQ(c.Entries(IDC_KEYPAD_LEVELS[0]), Texts({"ABC", "ABD", "X"}));
        EXPECT_FALSE(c.IsVisible(IDC_KEYPAD_PICTURE));

        d.Click(keypad::KeyControl('A'));
        EXPECT_EQ(Enabled(d), "B");
        EXPECT_EQ(c.GetCurSel(IDC_KEYPAD_ENTRIES), 0);
        EXPECT_EQ(d.TimerId(), ShortCutInputDialog::kTypeAheadTimer);
        EXPECT_EQ(d.TimerElapse(), 1500u);
        // Taken after the first key, so the check counts only the start the second key causes.
        const UINT starts = d.TimerStarts();
        d.Click(keypad::KeyControl('B'));
        EXPECT_EQ(d.TimerStarts(), starts + 1) << "each key starts the time anew";
        EXPECT_EQ(Enabled(d), "CD");
        d.Click(keypad::KeyControl('D'));
        EXPECT_EQ(c.GetCurSel(IDC_KEYPAD_ENTRIES), 1);
        EXPECT_EQ(keypadDialog.TypedText(), "ABD");
        // The level lists follow the typed text: with "ABD" typed, the second list holds only the
        // word after ABD.
        EXPECT_EQ(c.Entries(IDC_KEYPAD_LEVELS[1]), Texts({"2"}));

        // The timer's handler is called directly, so the test does not wait the 1.5 seconds. At
        // level 1 the text falls back to nothing, and the keys are again those of the opening.
        d.OnTimer(ShortCutInputDialog::kTypeAheadTimer);
        EXPECT_EQ(keypadDialog.TypedText(), "");
        EXPECT_EQ(d.TimerElapse(), 0u);
        EXPECT_EQ(Enabled(d), "AX");
        EXPECT_EQ(c.GetCurSel(IDC_KEYPAD_ENTRIES), 1) << "the choice stays";
        d.Click(IDC_KEYPAD_OK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strResultName, "ABD 2");
    EXPECT_EQ(dialog.m_strResultCompanion, "");
}

TEST_F(KeypadDialogTest, TheLevelListsChooseWordByWordAndHighlightTheActiveLevel) {
    // These become entries 3 and 4, two names that share their first two words, so that the third
    // list has something to choose from.
    entries.Add("ABC 7 left");
    entries.Add("ABC 7 right");
    ShortCutInputDialog dialog(&entries, &companions, 2);
    host.QueueDialog([](platform::Dialog& d) {
        auto& keypadDialog = static_cast<ShortCutInputDialog&>(d);
        auto& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Shortcut Selection");
        EXPECT_EQ(c.Font(IDC_KEYPAD_ENTRIES)->pointSize, 9);
        EXPECT_EQ(c.BackColour(IDC_KEYPAD_LEVELS[0]), ShortCutInputDialog::kHighlight);

        // Level 1: the word's level 2 words; level 2: its entry chosen.
        d.Select(IDC_KEYPAD_LEVELS[0], 0);  // ABC (the lists sort)
        EXPECT_EQ(c.Entries(IDC_KEYPAD_LEVELS[1]), Texts({"1", "7"}));
        d.Select(IDC_KEYPAD_LEVELS[1], 1);  // 7
        // Two entries start with "ABC 7"; the first of them is chosen until level 3 decides.
        EXPECT_EQ(c.GetCurSel(IDC_KEYPAD_ENTRIES), 3);
        EXPECT_EQ(keypadDialog.ActiveLevel(), 2);
        // Choosing at level 2 leaves the text at the words above it, so the keys offer the second
        // words' first characters, 1 and 7, and not what follows the 7.
        EXPECT_EQ(keypadDialog.TypedText(), "ABC ");
        EXPECT_EQ(c.Entries(IDC_KEYPAD_LEVELS[2]), Texts({"left", "right"}));
        EXPECT_EQ(c.BackColour(IDC_KEYPAD_LEVELS[1]), ShortCutInputDialog::kHighlight);
        EXPECT_EQ(c.TextColour(IDC_KEYPAD_LEVELS[1]), RGB(0, 0, 0));
        // The highlight moves rather than spreads: the level left behind has no colour set any
        // more.
        EXPECT_FALSE(c.BackColour(IDC_KEYPAD_LEVELS[0]));
        EXPECT_EQ(Enabled(d), "17");
        d.Select(IDC_KEYPAD_LEVELS[2], 1);  // right
        EXPECT_EQ(c.GetCurSel(IDC_KEYPAD_ENTRIES), 4);
        EXPECT_EQ(keypadDialog.TypedText(), "ABC 7 ");
        // The entries go on with "left" and "right" in small letters, yet the keys are L and R.
        EXPECT_EQ(Enabled(d), "LR");

        // A choice in the main list starts over at level 1.
        d.Select(IDC_KEYPAD_ENTRIES, 2);
        EXPECT_EQ(keypadDialog.ActiveLevel(), 1);
        EXPECT_EQ(keypadDialog.TypedText(), "");
        d.Click(IDC_KEYPAD_OK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strResultName, "X");
    // Result and companion come from the same index, 2, the choice made last in the main list.
    EXPECT_EQ(dialog.m_strResultCompanion, "far");
}

TEST_F(KeypadDialogTest, OkWithoutAChoiceKeepsTheKeypadOpenAndFileNamesShowThePicture) {
    ShortCutInputDialog dialog(&entries, &companions, -1);
    dialog.m_nSequenceListMode = 0;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_TRUE(c.IsVisible(IDC_KEYPAD_PICTURE));
        d.Click(IDC_KEYPAD_OK);
        // OK with nothing chosen must not end the dialog, or the caller would get IDOK with an
        // empty name.
        EXPECT_FALSE(d.IsEnded());
        // Lower-case entries are reached with the upper-case keys.
        d.Click(keypad::KeyControl('X'));
        EXPECT_EQ(c.GetCurSel(IDC_KEYPAD_ENTRIES), 2);
        // File names: the level lists stay filled from no name.
        EXPECT_TRUE(c.Entries(IDC_KEYPAD_LEVELS[1]).empty());
        d.OnCommand(IDCANCEL);  // Escape
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // X was selected when the dialog was cancelled; the result is still empty, because a cancelled
    // choice must not reach the caller.
    EXPECT_EQ(dialog.m_strResultName, "");

    CStringArray lower;
    lower.Add("line a");
    // The companion list may be null. OK then gives an empty companion.
    ShortCutInputDialog small(&lower, nullptr, -1);
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(Enabled(d), "L");
        d.Click(keypad::KeyControl('L'));
        d.Click(IDC_KEYPAD_OK);
    });
    ASSERT_EQ(small.DoModal(), IDOK);
    EXPECT_EQ(small.m_strResultName, "line a");
    EXPECT_EQ(small.m_strResultCompanion, "");
}

}  // namespace
