/*
 * Tests the password gate of the application object, with a scripted prompt in place of a user and
 * a recording host that collects the message boxes. Protect stores an encoded password; Gate
 * queues one answer, runs the check and returns its result with the prompts and boxes it caused.
 * The cases cover how an entry is compared, when one entry opens the gate for later checks, and
 * which stored texts turn protection on.
 */
#include <deque>

#include "app/engine/settings/PasswordPrompt.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/SettingsFixture.h"

namespace {

// Answers the prompt from a script: one (OK?, entry, box) per showing.
class ScriptedPrompt : public PasswordPrompt {
public:
    struct Answer {
        bool ok;
        const char* entry;
        int keep;
    };
    bool Run(CString& entry, int& keepProtected) override {
        ++shown;
        boxShownAs = keepProtected;
        // The entry has to arrive empty at each showing, so nothing typed earlier comes back.
        EXPECT_TRUE(entry.IsEmpty());
        // A showing the script did not plan acts as a cancel. It is already counted in shown, so a
        // test can still notice it.
        if (answers.empty()) return false;
        Answer a = answers.front();
        answers.pop_front();
        entry = a.entry;
        keepProtected = a.keep;
        // The entry and the box are filled in even for a cancel, so the gate has to heed this
        // result before it looks at the entry.
        return a.ok;
    }
    std::deque<Answer> answers;
    int shown = 0;
    // -1 means not shown yet, which neither state of the box could express.
    int boxShownAs = -1;
};

class PasswordTest : public SettingsTest {
protected:
    // Base and members are built before this body runs, so app, prompt and the recording host are
    // in place when the settings load.
    PasswordTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        app.m_pPasswordPrompt = &prompt;
        app.LoadSettings();
    }
    void Protect(const char* password) {
        // A failed ASSERT leaves only this helper, not the test that called it. The flag is set by
        // hand because EncodePassword is given just the text buffer.
        ASSERT_TRUE(app.EncodePassword(S().m_szPassword, password, true));
        S().m_bPasswordProtection = 1;
    }
    // One gate with one scripted answer: (result, prompts shown, message boxes).
    std::tuple<bool, int, size_t> Gate(bool ok, const char* entry, int keep) {
        prompt.answers.push_back({ok, entry, keep});
        // Prompts and boxes add up over the whole test, so the counts before the check are
        // subtracted from those after it.
        int before = prompt.shown;
        size_t boxes = host.Boxes().size();
        bool result = app.CheckPassword();
        return {result, prompt.shown - before, host.Boxes().size() - boxes};
    }

    ScriptedPrompt prompt;
    platform::RecordingRunHost host;
    // Declared after host, whose address it takes, so it is built later and destroyed first.
    platform::ScopedRunHost scoped{&host};
};

}  // namespace

TEST_F(PasswordTest, WithoutAPasswordTheGatePasses) {
    EXPECT_EQ(S().m_bPasswordProtection, 0);
    EXPECT_TRUE(app.CheckPassword());
    EXPECT_EQ(prompt.shown, 0);
}

TEST_F(PasswordTest, TheGateAsksAndAnswers) {
    Protect("Station-4");
    // A cancel refuses without a message even though the right password was entered, while a wrong
    // or empty entry brings one box. Case and trailing blanks don't matter: "STATION-4" with three
    // blanks passes for "Station-4".
    struct Case {
        const char* what;
        bool ok;
        const char* entry;
        int keep;
        bool passes;
        size_t messages;
    } cases[] = {
        {"cancel", false, "Station-4", 1, false, 0},
        {"wrong", true, "Station-5", 1, false, 1},
        {"empty", true, "", 1, false, 1},
        {"right", true, "Station-4", 1, true, 0},
        {"lower case", true, "station-4", 1, true, 0},
        {"trailing blanks", true, "STATION-4   ", 1, true, 0},
    };
    for (const Case& c : cases) {
        auto [result, shown, messages] = Gate(c.ok, c.entry, c.keep);
        EXPECT_EQ(result, c.passes) << c.what;
        EXPECT_EQ(shown, 1) << c.what;  // with the box kept, every command asks
        EXPECT_EQ(messages, c.messages) << c.what;
    }
    // back() on an empty list is undefined, so this check has to stop the test first.
    ASSERT_FALSE(host.Boxes().empty());
    EXPECT_EQ(host.Boxes().back().text, "The entered password is invalid!");
    EXPECT_EQ(app.m_bPasswordUnlocked, 0);
}

TEST_F(PasswordTest, WithoutKeepingProtectionOneEntryUnlocksUntilRunStart) {
    Protect("Station-4");
    S().m_dwOptions |= OPT_KEEP_PASSWORD;
    auto [result, shown, messages] = Gate(true, "Station-4", 0);
    EXPECT_TRUE(result);
    EXPECT_EQ(prompt.boxShownAs, 1);                      // the box starts as the option bit
    EXPECT_EQ(S().m_dwOptions & OPT_KEEP_PASSWORD, 0u);   // and the bit follows the box
    EXPECT_EQ(app.m_bPasswordUnlocked, 1);
    // The script is empty by now and another showing would refuse, so these checks pass only
    // because the gate no longer asks.
    EXPECT_TRUE(app.CheckPassword());
    EXPECT_TRUE(app.CheckPassword());
    EXPECT_EQ(prompt.shown, 1);

    app.m_bPasswordUnlocked = 0;  // what every run start does
    // The first answer cleared the option bit, so the box now starts as 0. Answering with 1 sets
    // the bit again, and the entry opens the gate for this one check without unlocking it.
    auto [again, shownAgain, m2] = Gate(true, "STATION-4", 1);
    EXPECT_TRUE(again);
    EXPECT_EQ(shownAgain, 1);
    EXPECT_EQ(prompt.boxShownAs, 0);
    EXPECT_NE(S().m_dwOptions & OPT_KEEP_PASSWORD, 0u);
    EXPECT_EQ(app.m_bPasswordUnlocked, 0);
    (void)messages;
    (void)m2;
}

TEST_F(PasswordTest, OnlyTheFirstTwentyCharactersCount) {
    // Of these 25 characters the first 20, a to t, count. The same 20 in capitals pass, 20 with
    // another tail pass, and 19 are refused.
    Protect("abcdefghijklmnopqrstUVWXY");
    EXPECT_TRUE(std::get<0>(Gate(true, "ABCDEFGHIJKLMNOPQRST", 1)));
    EXPECT_TRUE(std::get<0>(Gate(true, "abcdefghijklmnopqrstzzzzzz", 1)));
    EXPECT_FALSE(std::get<0>(Gate(true, "abcdefghijklmnopqrs", 1)));
}

TEST_F(PasswordTest, WithoutAPromptNothingUnlocks) {
    Protect("Station-4");
    app.m_pPasswordPrompt = nullptr;
    EXPECT_FALSE(app.CheckPassword());
}

// The settings file holds a salted slow hash: not the password, not a
// reversible form of it, and a different text for the same password each time.
TEST_F(PasswordTest, TheSettingsFileNeverHoldsThePassword) {
    Protect("Station-4");
    char again[kPasswordFieldSize];
    ASSERT_TRUE(app.EncodePassword(again, "Station-4", true));
    EXPECT_STRNE(again, S().m_szPassword);
    app.SaveSettings();

    std::string file = dir.Read("Telvano.ini");
    // The search in an upper-case copy finds the password's first part in whatever case it was
    // written; Find gives -1 when it is absent.
    CString upper(file);
    upper.MakeUpper();
    EXPECT_LT(upper.Find("STATION"), 0);
    size_t at = file.find("\nPassword=");
    ASSERT_NE(at, std::string::npos);
    // The line feed and "Password=" are 10 characters, so the value starts at at + 10. The search
    // for its end starts at at + 1, past the line feed that opens the match.
    std::string stored = file.substr(at + 10, file.find('\n', at + 1) - at - 10);
    // rfind from position 0 can match only at the very start, so 0 means that the text begins with
    // this prefix.
    EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;

    // The stored form comes back and still opens the gate.
    CTelvanoApp next;
    UseFolder(next, dir);
    next.m_pPasswordPrompt = &prompt;
    next.LoadSettings();
    EXPECT_EQ(next.m_pSettings->m_bPasswordProtection, 1);
    prompt.answers.push_back({true, "station-4", 0});
    EXPECT_TRUE(next.CheckPassword());
}

// In these cases protection is off only for a missing line or the exact text none. Any other
// value, an empty one included, keeps it on, and an empty entry is then refused.
TEST_F(PasswordTest, TheStoredFormDecidesWhetherProtectionIsOn) {
    struct Case {
        const char* line;
        BYTE protection;
    } cases[] = {
        {"", 0},
        {"Password=none\n", 0},
        {"Password=NONE\n", 1},  // not the marker: protection stays on
        {"Password=\n", 1},
        {"Password=0123456789ABCDEF0123456789ABCDEF01234567\n", 1},
    };
    for (const Case& c : cases) {
        dir.Write("Telvano.ini", std::string("[Application Settings]\n") + c.line);
        app.LoadSettings();
        EXPECT_EQ(S().m_bPasswordProtection, c.protection) << c.line;
        if (c.protection) {
            EXPECT_FALSE(std::get<0>(Gate(true, "", 1))) << c.line;
        }
    }
    // Switching protection off stores the marker.
    ASSERT_TRUE(app.EncodePassword(S().m_szPassword, "whatever", false));
    EXPECT_STREQ(S().m_szPassword, "none");
}
