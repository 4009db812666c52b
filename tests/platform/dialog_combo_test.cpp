// A combo box in a headless dialog: its list from the template in the
// dialog's language, and the entry a typed text chooses.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/runhost.h"

namespace {

using platform::ControlKind;

constexpr UINT kTemplate = 510;
constexpr int kModeBox = 40;
// A list's entries stand in one string, parted by line feeds; the second string is the German
// list. Both keep the same order, so an index means the same mode in either language: 1 is "Off"
// or "Aus".
const platform::DialogControl kControls[] = {
    {kModeBox, ControlKind::ComboBox, 5, 5, 100, 40, "Auto\nOff", "Auto\nAus", 0},
    {IDOK, ControlKind::DefaultPushButton, 5, 85, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kTemplate, "Mode", nullptr, 120, 100, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

class ModeDialog : public platform::Dialog {
public:
    ModeDialog() : Dialog(TV_THIS_MODULE(), kTemplate) {}
    int m_mode = -1;

protected:
    // One line serves both ways: on opening, m_mode chooses the entry, and OK brings the chosen
    // index back into m_mode, -1 standing for no entry.
    void DoDataExchange(platform::DataExchange& dx) override { dx.ListIndex(kModeBox, m_mode); }
};

struct DialogComboTest : ::testing::Test {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
};

TEST_F(DialogComboTest, TheListComesFromTheTemplateAndTheChoiceShowsInTheEditField) {
    ModeDialog dlg;
    dlg.SetTemplateLanguage("ger");
    dlg.m_mode = 1;
    // The work must be queued before DoModal, which runs it while the dialog is open; m_mode has
    // its new value only after DoModal returns.
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Entries(kModeBox), (std::vector<CString>{"Auto", "Aus"}));
        EXPECT_EQ(d.Controls().GetText(kModeBox), "Aus");
        d.Select(kModeBox, 0);
        EXPECT_EQ(d.Controls().GetText(kModeBox), "Auto");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_mode, 0);
}

// The typed text must equal an entry wholly, case included: "Off" gives 1, "off" gives -1. Since
// m_mode starts at 0, a -1 shows that typing something else drops the earlier choice.
TEST_F(DialogComboTest, ATypedTextChoosesTheEntryItEqualsOrNone) {
    struct Case {
        const char* typed;
        int mode;
    };
    for (const Case& c : {Case{"Off", 1}, Case{"Auto", 0}, Case{"off", -1}, Case{"Manual", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.typed);
        ModeDialog dlg;
        dlg.m_mode = 0;
        host.QueueDialog([&](platform::Dialog& d) {
            d.Type(kModeBox, c.typed);
            EXPECT_EQ(d.Controls().GetText(kModeBox), c.typed);
            d.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_mode, c.mode);
    }
}

}  // namespace
