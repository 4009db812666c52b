// A start-up folder of its own for each test, with copies of the test
// plug-ins, and an application model that scans it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/engine/app/TelvanoApp.h"
#include "platform/runhost.h"

std::string FixturePath(const std::string& name);
std::string BinPath(const std::string& name);
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// Frees a test item through its own plug-in, as only a test does: the
// program keeps its items until it ends. Every test frees the items that
// its scans made at its end.
void CloseItem(TestItems* item);

class StartupFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a fixture library (or any file) into the start-up folder.
    void Install(const std::string& source, const std::string& asName);
    std::string File(const std::string& name) const { return m_folder + "/" + name; }

    std::string m_folder;
    CTelvanoApp m_app;
    platform::RecordingRunHost m_host;

private:
    platform::ScopedRunHost* m_scopedHost = nullptr;
};
