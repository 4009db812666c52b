// What the run-control tests share: an application model with scripted test
// items (the run fixture), a sequence folder of its own with sequence files
// written by the program's own writer, prompts answered by the test, and a
// run host that carries out the main frame's sequence loads and list fills.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/run/RunControl.h"
#include "app/shell/run/RunPrompts.h"
#include "app/shell/run/SequenceList.h"
#include "app/shell/run/SequenceLoads.h"
#include "tests/run/RunFixture.h"

namespace runctltest {

// The operator at the prompts: each answer is the text confirmed with OK,
// or none for Cancel. Every request is kept as the prompt saw it.
class FakePrompts : public RunPrompts {
public:
    std::optional<std::string> scannerAnswer;
    std::optional<std::string> nonIniAnswer;
    std::optional<std::string> shortCutAnswer;

    std::vector<ScannerInputRequest> scanned;
    std::vector<NonIniSequenceRequest> nonIni;
    std::vector<ShortCutInputRequest> shortCut;
    std::vector<std::vector<std::string>> shortCutEntries;   // the entries the short list offered
    const RunStatusCell* runStatus = nullptr;
    std::vector<int> statusSeen;                             // the run status while each prompt was open
    std::function<void()> whileOpen;                         // what goes on while a prompt is open

    int ScannerInput(ScannerInputRequest& request) override {
        if (runStatus) statusSeen.push_back(*runStatus);
        if (whileOpen) whileOpen();
        scanned.push_back(request);
        if (!scannerAnswer) return IDCANCEL;
        request.m_strText = scannerAnswer->c_str();
        return IDOK;
    }
    int NonIniSequence(NonIniSequenceRequest& request) override {
        if (runStatus) statusSeen.push_back(*runStatus);
        if (whileOpen) whileOpen();
        nonIni.push_back(request);
        if (!nonIniAnswer) return IDCANCEL;
        request.m_strSequence = nonIniAnswer->c_str();
        return IDOK;
    }
    int ShortCutInput(ShortCutInputRequest& request) override {
        if (runStatus) statusSeen.push_back(*runStatus);
        if (whileOpen) whileOpen();
        std::vector<std::string> entries;
        for (int i = 0; request.m_pEntries && i < request.m_pEntries->GetSize(); ++i)
            entries.push_back((*request.m_pEntries)[i].str());
        shortCutEntries.push_back(entries);
        shortCut.push_back(request);
        shortCut.back().m_pEntries = nullptr;
        shortCut.back().m_pCompanions = nullptr;
        if (!shortCutAnswer) return IDCANCEL;
        request.m_strEntry = shortCutAnswer->c_str();
        request.m_strCompanion = "";
        return IDOK;
    }
};

class RunControlTest : public runtest::RunTest {
protected:
    RunControlTest() : control(app, prompts) {
        prompts.runStatus = &app.m_nRunStatus;
        char pattern[] = "/tmp/runcontrol-XXXXXX";
        folder = ::mkdtemp(pattern);
        AppSettings& s = *app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", folder.c_str());
        s.m_nActiveIniSection = 1;
        s.m_nBarcodeSeqLength = 15;

        Item("Basic Initializing");
        Item("Alpha");
        Item("Beta");
        Item("Address Reader").execute = [this](SubModuleLink& link, int32_t*) {
            seenAddress = link.m_strDutAddress.str();
            seenAddressGiven = link.m_bDutAddressGiven;
        };

        host.onSend = [this](UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
            switch (msg) {
                case WM_TV_LOAD_SEQUENCE_FILE:
                    loadRequests.push_back(reinterpret_cast<const CString*>(wParam)->str());
                    return seqloads::Answer(seqloads::LoadSequenceFile(app, *reinterpret_cast<const CString*>(wParam)));
                case WM_TV_SELECT_SEQUENCE_ENTRY:
                    selectRequests.push_back(reinterpret_cast<const CString*>(wParam)->str());
                    return 0;
                case WM_TV_LOAD_SHORTCUT_SEQUENCE:
                    return seqloads::Answer(
                        seqloads::LoadShortcutSequence(app, *reinterpret_cast<const CString*>(wParam)));
                case WM_TV_GET_SEQUENCE_SELECTION: {
                    auto& entries = *reinterpret_cast<CStringArray*>(wParam);
                    auto& companions = *reinterpret_cast<CStringArray*>(lParam);
                    seqlist::ReadEntries(*app.m_pSettings, entries, companions);
                    seqlist::SortEntries(entries, companions);
                    return comboSelection;
                }
                default: return 0;
            }
        };
    }
    ~RunControlTest() override {
        StopRun();
        std::filesystem::remove_all(folder);
    }

    // Writes a sequence file of the named items into the sequence folder
    // with the program's writer; the loaded sequence stays as it was.
    void WriteSequence(const std::string& fileName, std::initializer_list<const char*> names) {
        CStringArray keptNames;
        CPtrArray keptParams;
        keptNames.Copy(app.m_SequenceNames);
        keptParams.Copy(app.m_SequenceParams);
        app.m_SequenceNames.RemoveAll();
        app.m_SequenceParams.RemoveAll();
        Sequence(names);
        app.SaveSequence((CString(folder.c_str()) + "\\" + fileName.c_str()).c_str(), nullptr);
        app.FreeSequence();
        app.m_SequenceNames.Copy(keptNames);
        app.m_SequenceParams.Copy(keptParams);
        host.Clear();
    }
    std::string LoadedSequence() const {
        std::string text;
        for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i)
            text += (text.empty() ? "" : " ") + app.m_SequenceNames[i].str();
        return text;
    }
    void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream(folder + "/" + name, std::ios::binary) << content;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Start, and the run it began (if any) to its end.
    void StartAndWait() {
        control.OnRunStart();
        EXPECT_TRUE(RunEnded()) << "the run started did not end by itself";
    }
    void Barcode(DWORD options, const char* code) {
        app.m_pSettings->m_dwBarcodeOptions = options;
        prompts.scannerAnswer = std::string(code);
    }

    std::string folder;
    FakePrompts prompts;
    RunControl control;
    std::vector<std::string> loadRequests;
    std::vector<std::string> selectRequests;
    LRESULT comboSelection = -1;
    std::string seenAddress;
    int seenAddressGiven = -1;
};

}  // namespace runctltest
