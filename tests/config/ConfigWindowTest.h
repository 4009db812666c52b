// The fixtures of the configuration window tests: the program started in a
// start-up folder of the test's own, its configuration commands chosen from
// their menus, and the sequence editor worked by the operator's hand on the
// installed plug-ins (on a display of its own: the hand uses the mouse).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/windowtest/Settled.h"

namespace configwindow {

using operatorhand::ClickButton;
using operatorhand::OpenModalDialog;

class ConfigWindowTest : public windowtest::ProgramWindowTest {
protected:
    ConfigWindowTest() : ProgramWindowTest("telvano-config") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        Prepare();
        Start();
        Pump(100);
        m_boxes.clear();  // the start-up's own messages
    }
    // The start-up folder before the program starts: empty here.
    virtual void Prepare() {}

    // When the hand takes a step: at its next look, or once the dialog on
    // top has settled on the screen (windowtest/Settled.h), so that what the
    // step measures or shoots is what the operator sees.
    enum class Pace { EachLook, WhenSettled };

    // Chooses the command from its menu while the operator's hand works the
    // dialogs it opens, one step per dialog shown; returns the captions of
    // the dialogs the hand saw.
    std::vector<std::string> Choose(int command, std::vector<std::function<void(wxDialog&)>> steps = {},
                                    Pace pace = Pace::EachLook) {
        EXPECT_NE(m_frame->GetMenuBar()->FindItem(MenuId(command)), nullptr) << command;
        return WorkDialogs([&] { ChooseCommand(command); }, std::move(steps), pace);
    }

    // The same for dialogs that act opens (a dialog run as a command runs it).
    // A dialog that has not settled for a step after kHungMs is closed, and
    // the test fails naming what it waited for.
    std::vector<std::string> WorkDialogs(const std::function<void()>& act,
                                         std::vector<std::function<void(wxDialog&)>> steps, Pace pace = Pace::EachLook) {
        std::vector<std::string> seen;
        size_t next = 0;
        auto due = std::chrono::steady_clock::now();
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = OpenModalDialog();
            if (!open || !open->IsShownOnScreen()) return;
            if (next < steps.size() && pace == Pace::WhenSettled) {
                const std::string waiting = windowtest::Unsettled(*open);
                if (!waiting.empty()) {
                    if (std::chrono::steady_clock::now() - due < std::chrono::milliseconds(windowtest::kHungMs)) return;
                    ADD_FAILURE() << "\"" << open->GetTitle().utf8_string() << "\" did not settle for step " << next
                                  << " within " << windowtest::kHungMs / 1000 << " s: still waiting for " << waiting;
                    next = steps.size();
                    open->EndModal(IDCANCEL);
                    return;
                }
            }
            seen.push_back(open->GetTitle().utf8_string());
            due = std::chrono::steady_clock::now();
            if (next < steps.size())
                steps[next++](*open);
            else
                open->EndModal(IDCANCEL);  // a dialog nobody expected
        });
        hand.Start(60);
        act();
        hand.Stop();
        EXPECT_EQ(next, steps.size()) << "not every operator step was taken";
        return seen;
    }

    wxMenuItem& Item(int command) {
        m_frame->DoMenuUpdates();
        wxMenuItem* item = m_frame->GetMenuBar()->FindItem(MenuId(command));
        EXPECT_NE(item, nullptr) << command;
        return *item;
    }
};

// The sequence editor and its pre-selection filter, worked with the mouse
// on the installed plug-ins.
class EditorWindowTest : public ConfigWindowTest {
protected:
    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        // The mouse is the display's own: no other test's window may lie under it.
        ASSERT_TRUE(windowtest::UsePrivateDisplay());
        InstallPluginsAndDemoSequence();
        Start();
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        m_boxes.clear();
    }

    // The application's sequence made of these items with their defaults.
    void UseSequence(const std::vector<const char*>& names) {
        CTelvanoApp& app = App();
        app.FreeSequence();
        for (const char* name : names) {
            TestItems* item = app.FindTestItem(name);
            ASSERT_NE(item, nullptr) << name;
            void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
            item->LoadDefaults(block);
            app.m_SequenceNames.Add(name);
            app.m_SequenceParams.Add(block);
        }
    }

    // A button of the dialog clicked as the operator's click arrives, after
    // the hand's tick: a dialog it opens runs its own loop, in which the
    // hand's timer ticks again and reaches it.
    static void ClickLater(wxDialog& open, int id) {
        open.CallAfter([&open, id] { ClickButton(open, id); });
    }

    using Stage = std::function<bool(wxDialog&)>;
    // The stages that end an editing: the operator picks the row of the
    // Selected list that row finds, opens its Properties, works the item's
    // dialog (which sits over the editor) with fill, which ends it, and
    // confirms the editor with OK. editor is the editor's window, known by
    // the time these stages come.
    static std::vector<Stage> ConfigureRowThenOk(wxDialog*& editor, std::function<int(wxDialog&)> row,
                                                 std::function<void(wxDialog&)> fill) {
        return {[row](wxDialog& open) {
                    operatorhand::ClickRow(open, dlgids::IDC_SELECTED_ITEMS, row(open));
                    return true;
                },
                [](wxDialog& open) {
                    if (!open.FindWindow(dlgids::IDC_PROPERTIES)->IsEnabled()) return false;
                    ClickLater(open, dlgids::IDC_PROPERTIES);
                    return true;
                },
                [&editor, fill](wxDialog& open) {
                    if (&open == editor) return false;
                    EXPECT_EQ(open.GetParent(), editor);
                    fill(open);
                    return true;
                },
                [&editor](wxDialog& open) {
                    if (&open != editor) return false;
                    ClickButton(open, dlgids::IDC_EDITOR_OK);
                    return true;
                }};
    }

    // In the editor: the item picked from the Available list by the text
    // its row shows and added with ">", its row picked in the Selected list
    // and its Properties opened; fill works the item's dialog, then OK in
    // the editor. Gives the item dialog's caption.
    std::string AddAndConfigure(const std::string& name, const std::function<void(wxDialog&)>& fill) {
        wxDialog* editor = nullptr;
        int rows = -1;
        std::string caption;
        auto selectedRows = [](wxDialog& open) {
            auto* list = dynamic_cast<wxVListBox*>(open.FindWindow(dlgids::IDC_SELECTED_ITEMS));
            return list ? static_cast<int>(list->GetItemCount()) : -1;
        };
        std::vector<Stage> stages{
             [&](wxDialog& open) {
                  editor = &open;
                  // The mouse aims at rows where they show once the window has settled.
                  if (!HasSettled(open)) return false;
                  rows = selectedRows(open);
                  const int row = operatorhand::FindRow(open, dlgids::IDC_AVAILABLE_ITEMS, name);
                  EXPECT_GE(row, 0) << name;
                  operatorhand::ClickRow(open, dlgids::IDC_AVAILABLE_ITEMS, row);
                  return true;
              },
              [&](wxDialog& open) {
                  if (!open.FindWindow(dlgids::IDC_ADD_ITEM)->IsEnabled()) return false;
                  ClickButton(open, dlgids::IDC_ADD_ITEM);
                  return true;
              },
              [&](wxDialog& open) { return selectedRows(open) == rows + 1; }};
        for (Stage& stage : ConfigureRowThenOk(
                 editor, [&](wxDialog&) { return rows; },
                 [&](wxDialog& open) {
                     caption = open.GetTitle().utf8_string();
                     fill(open);
                 }))
            stages.push_back(std::move(stage));
        Work(ID_CONFIG_TESTS, std::move(stages));
        return caption;
    }

    // The sequence as the program's loader reads Telvano.cfg back: each
    // item's name and a copy of its parameter block.
    struct Item {
        std::string name;
        std::vector<unsigned char> block;
        template <typename Param>
        const Param& As() const {
            EXPECT_GE(block.size(), sizeof(Param)) << name;
            return *reinterpret_cast<const Param*>(block.data());
        }
    };
    // The program closed as the operator closes it (Telvano.cfg written),
    // then the file read back with the program's own loader.
    std::vector<Item> CloseAndReadSequence() {
        m_frame->Close();
        Pump(100);
        m_app->m_pMainFrame = nullptr;
        m_app->ExitInstance();
        CTelvanoApp& app = App();
        app.LoadSequence(nullptr, 0);
        std::vector<Item> items;
        for (int i = 0; i < app.m_SequenceNames.GetSize() && i < app.m_SequenceParams.GetSize(); ++i) {
            Item item{app.m_SequenceNames[i].str(), {}};
            TestItems* plugin = app.FindTestItem(app.m_SequenceNames[i]);
            const auto* block = static_cast<const unsigned char*>(app.m_SequenceParams[i]);
            if (plugin && block) item.block.assign(block, block + plugin->GetInitParamSize());
            items.push_back(std::move(item));
        }
        app.FreeSequence();
        wxEntryCleanup();
        m_app = nullptr;
        return items;
    }
    static std::vector<std::string> NamesOf(const std::vector<Item>& items) {
        std::vector<std::string> names;
        for (const Item& item : items) names.push_back(item.name);
        return names;
    }
};

}  // namespace configwindow
