// A demo run of the program in a start-up folder made for the test: the
// built plug-ins a sequence needs, copied beside a settings file, and the
// sequence of their default blocks.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/run/RunFixture.h"

namespace runtest {

class StartupFolderRun : public RunTest {
protected:
    ~StartupFolderRun() override { ClosePlugins(); }

    // The folder `name` under the test's temporary folder with the plug-ins
    // and the settings file, loaded as the program's start-up folder; the
    // sequence of the named items with their defaults.
    void UseFolder(const std::string& name, const std::string& settings, std::initializer_list<const char*> plugins,
                   std::initializer_list<const char*> sequence) {
        namespace fs = std::filesystem;
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        const fs::path folder = fs::path(::testing::TempDir()) / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* plugin : plugins)
            fs::copy_file(fs::path(bin) / (std::string(plugin) + ".so"), folder / (std::string(plugin) + ".so"));
        fs::copy_file(settings, folder / "Telvano.ini");
        std::snprintf(app.m_pSettings->m_szAppDirectory, sizeof app.m_pSettings->m_szAppDirectory, "%s",
                      folder.string().c_str());
        app.LoadSettings();
        app.ScanTestItems();
        for (const char* entry : sequence) {
            TestItems* item = app.FindTestItem(entry);
            ASSERT_NE(item, nullptr) << entry;
            void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
            item->LoadDefaults(block);
            app.m_SequenceNames.Add(CString(entry));
            app.m_SequenceParams.Add(block);
        }
    }

    bool BoxSays(const std::string& text) {
        for (const auto& box : host.Boxes())
            if (box.text == text) return true;
        return false;
    }
};

}  // namespace runtest
