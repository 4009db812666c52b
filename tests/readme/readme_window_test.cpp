// What the README quotes of the program is what the window shows: every menu
// path it writes ("Configuration > Measurement Report", with the keys it
// names in brackets) is a path of the menu bar, in German where it stands
// in brackets that end "in German)"; every check box it names (the check
// box "…", with its German text where it gives one: ("…" in German)), every
// name it quotes before the menu path of its dialog ("…" (Configuration >
// …) or "…" (same dialog)) and every dialog (the dialog "…") is one of the
// program's or its plug-ins'.
// And what it counts where no run is needed: the sample sequences it names,
// and the single-test build, which is the test command's own.
// Each test with a window runs in a process of its own (one application per
// process).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/menu.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "platform/dlgtemplate.h"
#include "tests/readme/Readme.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

// A menu as the window shows it: each entry by its text (without its
// mnemonic), with the keys behind its tab and its submenu, if any.
struct Entry {
    std::string keys;
    wxMenu* submenu = nullptr;
};
using Menu = std::map<std::string, Entry>;

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// An entry's text as a path names it: an ellipsis at its end may be left out.
std::string WithoutEllipsis(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text;
}

Menu EntriesOf(wxMenu& menu) {
    Menu entries;
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        const std::string label = Utf8(item->GetItemLabel());
        const size_t tab = label.find('\t');
        entries[WithoutEllipsis(Utf8(item->GetItemLabelText()))] = {
            tab == std::string::npos ? std::string() : label.substr(tab + 1), item->GetSubMenu()};
    }
    return entries;
}

// The spans of the text in brackets that end "in German)".
std::vector<std::pair<size_t, size_t>> GermanSpans(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> spans;
    static const std::regex german(R"(\(([^()]*) in German\))");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), german); m != std::sregex_iterator(); ++m)
        spans.emplace_back(m->position(0), m->position(0) + m->length(0));
    return spans;
}

bool InGerman(const std::vector<std::pair<size_t, size_t>>& spans, size_t at) {
    for (const auto& [from, to] : spans)
        if (at >= from && at < to) return true;
    return false;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The longest entry whose text the README's text begins with at `at`, as a
// whole word; its text's length, or 0 when none is.
size_t LongestEntryAt(const std::string& text, size_t at, const Menu& menu, const Entry** found) {
    size_t longest = 0;
    for (const auto& [name, entry] : menu) {
        if (name.empty() || text.compare(at, name.size(), name) != 0) continue;
        const size_t end = at + name.size();
        if (end < text.size() && IsWordCharacter(text[end])) continue;
        if (name.size() > longest) {
            longest = name.size();
            *found = &entry;
        }
    }
    return longest;
}

// Every menu path of the README in the language given (German: those in
// the German brackets; English: all others), checked against the bar: its
// menu, each entry in turn and the keys it names. The faults found, each
// with the path as the README writes it.
std::vector<std::string> MenuPathFaults(wxMenuBar& bar, bool german, int* checked) {
    std::map<std::string, wxMenu*> menus;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) menus[Utf8(bar.GetMenuLabelText(i))] = bar.GetMenu(i);
    const std::string text = readme::Text();
    const auto spans = GermanSpans(text);
    std::vector<std::string> faults;
    static const std::regex start(R"(([A-Za-z]+) > )");
    static const std::regex keys(R"(^ \(((?:Ctrl|Shift|Alt)\+[A-Za-z0-9+]+|F[0-9]+)\))");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), start); m != std::sregex_iterator(); ++m) {
        const size_t at = m->position(0);
        if (InGerman(spans, at) != german) continue;
        const std::string quoted = text.substr(at, 60);
        const auto menu = menus.find((*m)[1].str());
        if (menu == menus.end()) {
            faults.push_back("no menu \"" + (*m)[1].str() + "\": " + quoted);
            continue;
        }
        ++*checked;
        size_t next = at + m->length(0);
        wxMenu* within = menu->second;
        const Entry* entry = nullptr;
        for (;;) {
            const Menu entries = EntriesOf(*within);
            const size_t length = LongestEntryAt(text, next, entries, &entry);
            if (length == 0) {
                faults.push_back("no such entry: " + quoted);
                break;
            }
            next += length;
            // A submenu's entry follows it in the path.
            if (entry->submenu && text.compare(next, 3, " > ") == 0) {
                within = entry->submenu;
                next += 3;
                continue;
            }
            std::smatch named;
            const std::string rest = text.substr(next, 30);
            if (std::regex_search(rest, named, keys) && named[1].str() != entry->keys)
                faults.push_back("keys " + named[1].str() + ", the window's \"" + entry->keys + "\": " + quoted);
            break;
        }
    }
    return faults;
}

std::string WithoutMnemonic(const char* text) {
    std::string plain;
    for (const char* c = text ? text : ""; *c; ++c)
        if (*c != '&') plain += *c;
    return plain;
}

class ReadmeWords : public windowtest::ProgramWindowTest {
protected:
    ReadmeWords() : ProgramWindowTest("telvano-readme") {}

    // The program started in a copy of the sample folder, in the language
    // given (1 English, 2 German).
    void StartIn(int language) {
        ASSERT_TRUE(CopySampleFolder());
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        const std::string key = "Language=";
        const size_t at = ini.find(key);
        ASSERT_NE(at, std::string::npos) << ini;
        ini.replace(at, ini.find('\n', at) - at, key + std::to_string(language));
        WriteFile("Telvano.ini", ini);
        Start();
    }

    void ExpectMenuPathsOfTheWindow(bool german, int atLeast) {
        StartIn(german ? 2 : 1);
        int checked = 0;
        const std::vector<std::string> faults = MenuPathFaults(*m_frame->GetMenuBar(), german, &checked);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        EXPECT_GE(checked, atLeast);
    }
};

}  // namespace

// English paths in the English window, German ones in the German window;
// at least as many checked as the README has of each.
TEST_F(ReadmeWords, EveryMenuPathIsTheWindowsInEnglish) { ExpectMenuPathsOfTheWindow(false, 11); }

TEST_F(ReadmeWords, EveryMenuPathInGermanIsTheGermanWindows) { ExpectMenuPathsOfTheWindow(true, 1); }

// The program and its plug-ins loaded, every template of theirs is known.
TEST_F(ReadmeWords, EveryCheckBoxControlAndDialogItNamesIsOneOfTheProgramsOrItsPlugins) {
    StartIn(1);
    const std::vector<platform::ModuleTemplate> templates = platform::AllDialogTemplates();
    const std::string text = readme::Text();
    std::vector<std::string> faults;

    static const std::regex checkBox(R"re(check box "([^"]+)"(?: \("([^"]+)" in German\))?)re");
    int boxes = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), checkBox); m != std::sregex_iterator(); ++m) {
        ++boxes;
        const std::string english = (*m)[1].str();
        const std::string german = (*m)[2].str();
        bool found = false;
        for (const platform::ModuleTemplate& t : templates)
            for (size_t i = 0; i < t.dlgTemplate->count; ++i) {
                const platform::DialogControl& c = t.dlgTemplate->controls[i];
                if (c.kind != platform::ControlKind::CheckBox || WithoutMnemonic(c.english) != english) continue;
                if (german.empty() || WithoutMnemonic(c.german ? c.german : c.english) == german) found = true;
            }
        if (!found) faults.push_back("check box \"" + english + "\"" + (german.empty() ? "" : " / \"" + german + "\""));
    }

    // A name quoted before the menu path of its dialog, or "(same dialog)",
    // is a control's text there: a label's without its colon.
    static const std::regex control(R"re("([^"]+)" \((?:[A-Za-z]+ > |same dialog\)))re");
    int controls = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), control); m != std::sregex_iterator(); ++m) {
        ++controls;
        bool found = false;
        for (const platform::ModuleTemplate& t : templates)
            for (size_t i = 0; i < t.dlgTemplate->count; ++i) {
                std::string shown = WithoutMnemonic(t.dlgTemplate->controls[i].english);
                if (!shown.empty() && shown.back() == ':') shown.pop_back();
                if (shown == (*m)[1].str()) found = true;
            }
        if (!found) faults.push_back("control \"" + (*m)[1].str() + "\"");
    }

    static const std::regex dialog(R"re(the dialog "([^"]+)")re");
    int dialogs = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), dialog); m != std::sregex_iterator(); ++m) {
        ++dialogs;
        bool found = false;
        for (const platform::ModuleTemplate& t : templates)
            if (WithoutMnemonic(t.dlgTemplate->englishCaption) == (*m)[1].str()) found = true;
        if (!found) faults.push_back("dialog \"" + (*m)[1].str() + "\"");
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_GE(boxes, 3);
    EXPECT_GE(controls, 2);
    EXPECT_GE(dialogs, 2);
}

// "… and four sequences: `Demo.SEQ` (…), …": as many as it says, each one
// of the sample folder's, with steps in it.
TEST_F(ReadmeWords, TheSampleSequencesItCountsAreTheSampleFoldersOwn) {
    StartIn(1);
    const std::string text = readme::Text();
    std::smatch claim;
    static const std::regex counted(R"(([a-z]+) sequences: (.*?\))\.)");
    ASSERT_TRUE(std::regex_search(text, claim, counted)) << "the README no longer counts the sample sequences";
    std::vector<std::string> names;
    const std::string list = claim[2].str();
    static const std::regex file(R"(`([A-Za-z0-9]+\.SEQ)`)");
    for (auto m = std::sregex_iterator(list.begin(), list.end(), file); m != std::sregex_iterator(); ++m)
        names.push_back((*m)[1].str());
    EXPECT_EQ(static_cast<int>(names.size()), readme::NumberWord(claim[1].str())) << list;
    for (const std::string& name : names) {
        CStringArray steps;
        CPtrArray params;
        App().ReadSequenceList((m_folder / name).string().c_str(), steps, params);
        EXPECT_GT(steps.GetSize(), 0) << name;
        for (int i = 0; i < params.GetSize(); ++i) std::free(params[i]);
    }
}

namespace {

// The "-D" settings of a configure command: those of its words and of the
// words of the shell arrays it names ("${debug[@]}").
std::set<std::string> Settings(const std::string& command, const std::map<std::string, std::string>& arrays) {
    std::set<std::string> settings;
    static const std::regex setting(R"(-D[A-Z_]+=[^\s"\\]+)");
    auto add = [&](const std::string& text) {
        for (auto m = std::sregex_iterator(text.begin(), text.end(), setting); m != std::sregex_iterator(); ++m)
            settings.insert(m->str());
    };
    add(command);
    for (const auto& [name, words] : arrays)
        if (command.find("${" + name + "[@]}") != std::string::npos) add(words);
    return settings;
}

// The configure command of the test build in a script's or the README's
// lines: from "cmake -S . -B build-test" through its continued lines.
std::string ConfigureCommand(const std::string& text) {
    const size_t at = text.find("cmake -S . -B build-test");
    if (at == std::string::npos) return std::string();
    size_t end = at;
    for (;;) {
        end = text.find('\n', end);
        if (end == std::string::npos) return text.substr(at);
        size_t last = end;
        while (last > at && text[last - 1] == ' ') --last;
        if (last == at || text[last - 1] != '\\') return text.substr(at, end - at);
        ++end;
    }
}

}  // namespace

// The single tests are picked in the test command's own build: the same
// settings, but each test registered by itself.
TEST(ReadmeCommands, TheSingleTestBuildIsTheTestCommandsBuild) {
    const std::string script = readme::SourceFile("scripts/test.sh");
    const std::string readmeText = readme::SourceFile("README.md");
    std::map<std::string, std::string> arrays;
    static const std::regex array(R"((^|\n)([a-z_]+)=\(([^)]*)\))");
    for (auto m = std::sregex_iterator(script.begin(), script.end(), array); m != std::sregex_iterator(); ++m)
        arrays[(*m)[2].str()] = (*m)[3].str();

    std::set<std::string> testCommand = Settings(ConfigureCommand(script), arrays);
    std::set<std::string> singleTests = Settings(ConfigureCommand(readmeText), {});
    ASSERT_EQ(testCommand.erase("-DTELVANO_TEST_PROCESS=program"), 1u) << ::testing::PrintToString(testCommand);
    ASSERT_EQ(singleTests.erase("-DTELVANO_TEST_PROCESS=test"), 1u) << ::testing::PrintToString(singleTests);
    EXPECT_GE(testCommand.size(), 5u) << ::testing::PrintToString(testCommand);
    EXPECT_EQ(singleTests, testCommand);
}
