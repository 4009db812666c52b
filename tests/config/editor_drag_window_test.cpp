// The sequence editor worked with the mouse in the program's window: an
// item dragged in from the Available list, a row dragged below the last one,
// the dragged item configured through its Properties, and the result read
// back from Telvano.cfg with the program's own loader. Each test runs in a
// process of its own (one application per process).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/shell/toolkit/DrawnRows.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/br/OutputLevel/OutputLevelResources.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/Settled.h"

namespace {

using namespace dlgids;
using configwindow::EditorWindowTest;
using operatorhand::ClickButton;
using operatorhand::FindRow;
using operatorhand::MouseDrag;
using operatorhand::RowPoint;

const DrawnRows& Drawn(wxDialog& open, int id) {
    auto* drawn = dynamic_cast<DrawnRows*>(open.FindWindow(id));
    if (!drawn) throw std::logic_error("not a drawn list");
    return *drawn;
}

int RowsOf(wxDialog& open, int id) {
    auto* rows = dynamic_cast<wxVListBox*>(open.FindWindow(id));
    return rows ? static_cast<int>(rows->GetItemCount()) : -1;
}

TEST_F(EditorWindowTest, ItemsDraggedWithTheMouseAndConfiguredReachTelvanoCfgInTheirNewOrder) {
    UseSequence({"Basic Initializing", "Test End"});
    std::unique_ptr<MouseDrag> drag;
    // A drag's step that ran the toolkit's drag loop may still be on its
    // way back when the next drag starts: spent drags stay until the end.
    std::vector<std::unique_ptr<MouseDrag>> spent;
    int placeholderRows = -1;
    wxString placeholderText = "?";
    wxDialog* editor = nullptr;
    std::string caption;
    // The drag has ended and the editor has handled the drop (it does so in
    // the window's loop after the release): the list then holds rows rows.
    auto dropped = [&](wxDialog& open, int rows) {
        if (!drag || !drag->Done()) return WaitingFor("the drag to end");
        const std::string waiting = windowtest::Unsettled(open);
        if (!waiting.empty()) return WaitingFor("the editor to handle the drop: " + waiting);
        EXPECT_EQ(drag->GaveUp(), "") << "the operator's hand gave the drag up";
        EXPECT_EQ(RowsOf(open, IDC_SELECTED_ITEMS), rows);
        spent.push_back(std::move(drag));
        return true;
    };
    std::vector<Stage> stages{
         [&](wxDialog& open) {
              // "Bluetooth Power", found by the text its row shows, onto row 1.
              editor = &open;
              if (RowsOf(open, IDC_SELECTED_ITEMS) != 2) return WaitingFor("the editor to show the sequence");
              if (!HasSettled(open)) return false;
              const int power = FindRow(open, IDC_AVAILABLE_ITEMS, "Bluetooth Power");
              EXPECT_GE(power, 0);
              if (power < 0) {
                  ClickButton(open, IDC_EDITOR_OK);
                  return true;
              }
              drag = std::make_unique<MouseDrag>(
                  RowPoint(open, IDC_AVAILABLE_ITEMS, power), RowPoint(open, IDC_SELECTED_ITEMS, 1),
                  [&] {
                      placeholderRows = RowsOf(*editor, IDC_SELECTED_ITEMS);
                      placeholderText = Drawn(*editor, IDC_SELECTED_ITEMS).RowText(2);
                  },
                  false, [&] { return Drawn(*editor, IDC_SELECTED_ITEMS).InsertMark() == 1; });
              return true;
          },
          [&](wxDialog& open) {
              if (!dropped(open, 3)) return false;
              EXPECT_EQ(FindRow(open, IDC_SELECTED_ITEMS, "Bluetooth Power"), 1);
              // Row 0 below the last row.
              drag = std::make_unique<MouseDrag>(RowPoint(open, IDC_SELECTED_ITEMS, 0),
                                                 RowPoint(open, IDC_SELECTED_ITEMS, 3), nullptr, false,
                                                 [&] { return Drawn(*editor, IDC_SELECTED_ITEMS).InsertMark() == 3; });
              return true;
          },
          [&](wxDialog& open) {
              if (!dropped(open, 3)) return false;
              EXPECT_EQ(FindRow(open, IDC_SELECTED_ITEMS, "Basic Initializing"), 2);
              return true;
          }};
    // The moved row left no selection behind: the operator picks the item
    // dragged in, which enables Properties, and changes its TX level.
    for (Stage& stage : ConfigureRowThenOk(
             editor, [](wxDialog& open) { return FindRow(open, IDC_SELECTED_ITEMS, "Bluetooth Power"); },
             [&](wxDialog& open) {
                 caption = open.GetTitle().utf8_string();
                 operatorhand::Type(open, outputlevel::IDC_TX_LEVEL, "-25.5");
                 ClickButton(open, IDOK);
             }))
        stages.push_back(std::move(stage));
    Work(ID_CONFIG_TESTS, std::move(stages));
    EXPECT_EQ(placeholderRows, 3);  // the empty row while the item was dragged
    EXPECT_EQ(placeholderText, "");
    EXPECT_EQ(caption, "Power");  // the output power item's dialog
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"Bluetooth Power", "Test End", "Basic Initializing"}));
    EXPECT_EQ(items[0].As<OutputLevelParam>().dTxLevel, -25.5);
}

}  // namespace
