// An application object whose start-up folder is a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "tests/settings/TempDir.h"

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { UseFolder(app, dir); }

    static void UseFolder(CTelvanoApp& a, const TempDir& d) {
        std::strcpy(a.m_pSettings->m_szAppDirectory, d.Path().c_str());
    }

    AppSettings& S() { return *app.m_pSettings; }

    TempDir dir;
    CTelvanoApp app;
};
