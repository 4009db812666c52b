/*
 * Loads a fixture library by its path and checks symbol and string lookups against it and against
 * the test program, each of which has a string table of its own. Opening the fixture comes first,
 * as the lookups need its module pointer. The UI language is shared by the whole program, so a
 * test that changes it must restore it.
 */
#include <gtest/gtest.h>

#include "platform/module.h"
#include "platform/strtable.h"

namespace {

const std::string kFixture = std::string(FIXTURE_DIR) + "/StringsModule.so";

const platform::StringEntry kTestProgramStrings[] = {{7, "Seven", "Sieben"}};
TV_STRING_TABLE(kTestProgramStrings);

// Restores English when the test ends, also after a failed ASSERT.
class LanguageGuard {
public:
    ~LanguageGuard() { platform::SetUiLanguage(platform::Language::English); }
};

}  // namespace

TEST(Module, OnlyAbsolutePathsAreOpened) {
    std::string error;
    // A bare file name would leave the choice of library to the loader's search path.
    EXPECT_EQ(platform::Module::Open("StringsModule.so", &error), nullptr);
    EXPECT_NE(error.find("absolute"), std::string::npos);
    EXPECT_EQ(platform::Module::Open("/nonexistent/x.so", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(Module, SymbolsAreLookedUpInTheModuleItself) {
    platform::Module* m = platform::Module::Open(kFixture);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Path(), kFixture);
    auto answer = reinterpret_cast<int (*)()>(m->Symbol("strings_module_answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    // A symbol of a library the module depends on is not the module's own.
    EXPECT_EQ(m->Symbol("_ZN8platform10LoadStringEPNS_6ModuleEj"), nullptr);
    EXPECT_EQ(m->Symbol("no_such_symbol"), nullptr);
    // The way back: an address inside the library leads to the same module object.
    EXPECT_EQ(platform::Module::Containing(reinterpret_cast<void*>(answer)), m);
}

TEST(StringTables, LookupByModuleAndLanguage) {
    LanguageGuard guard;
    platform::Module* m = platform::Module::Open(kFixture);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(platform::LoadString(m, 1), "Hello");
    platform::SetUiLanguage(platform::Language::German);
    EXPECT_EQ(platform::LoadString(m, 1), "Hallo");
    // An entry without German text falls back to English, while an unknown id gives an empty
    // string.
    EXPECT_EQ(platform::LoadString(m, 2), "Only English");
    EXPECT_EQ(platform::LoadString(m, 99), "");
    EXPECT_EQ(platform::LoadString(nullptr, 1), "");
    // Each module has its own table: id 7 belongs to this test program.
    EXPECT_EQ(platform::LoadString(m, 7), "");
    EXPECT_EQ(platform::LoadString(TV_THIS_MODULE(), 7), "Sieben");
    // The explicit language overrides the German one set above.
    EXPECT_EQ(platform::LoadString(TV_THIS_MODULE(), 7, platform::Language::English), "Seven");
}

TEST(StringTables, LanguageCodes) {
    EXPECT_EQ(platform::LanguageFromCode("ger"), platform::Language::German);
    EXPECT_EQ(platform::LanguageFromCode("ENG"), platform::Language::English);
    // LC_ALL overrides the other locale variables, so "sys" depends on this value alone.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(platform::LanguageFromCode("sys"), platform::Language::German);
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(platform::LanguageFromCode("sys"), platform::Language::English);
    unsetenv("LC_ALL");
}
