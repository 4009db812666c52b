// The port dialogs headless: the configuration commands with the window's
// dialogs over the recording run host, on an application whose settings
// live in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/shell/config/WindowConfigDialogs.h"
#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/TempDir.h"

class PortDialogsFixture : public ::testing::Test {
protected:
    PortDialogsFixture() {
        platform::SetAppInstance(TV_THIS_MODULE());
        std::strcpy(app.m_pSettings->m_szAppDirectory, dir.Path().c_str());
    }
    AppSettings& S() { return *app.m_pSettings; }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
    static std::string Text(UINT id) { return platform::LoadString(platform::AppInstance(), id).str(); }

    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;
    WindowConfigDialogs dialogs{nullptr, app};
    ConfigCommands commands{app, &dialogs};
};
