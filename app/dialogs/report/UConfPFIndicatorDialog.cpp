/*
 * Shows the pass and fail pictures beside two groups of four radio buttons and takes the chosen
 * index of each group. OnInitDialog reads the eight files from m_strAppDirectory, which the opener
 * has to set beforehand, and then loads the radio buttons from the members. The id arrays for
 * buttons and frames tie things together: one index means the same row in the buttons, the frames
 * and the file names.
 */
#include "app/dialogs/report/UConfPFIndicatorDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "kitbase/PassFailPictures.h"
#include "platform/dlgtemplate.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

constexpr UINT kFrame = platform::DCS_IMAGEFRAME;

// The four radio buttons of a side come before its frames: a frame between them would end the
// group, and the index stored would no longer run from 0 to 3.
const platform::DialogControl kConfPFIndicator[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 120, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 100, 126, "Passed", "Bestanden", 0},
    {kPassedRadios[0], ControlKind::RadioButton, 62, 24, 12, 10, "", nullptr, platform::DCS_GROUP},
    {kPassedRadios[1], ControlKind::RadioButton, 62, 52, 12, 10, "", nullptr, 0},
    {kPassedRadios[2], ControlKind::RadioButton, 62, 80, 12, 10, "", nullptr, 0},
    {kPassedRadios[3], ControlKind::RadioButton, 62, 108, 12, 10, "", nullptr, 0},
    {kPassedFrames[0], ControlKind::Picture, 80, 18, 66, 24, "", nullptr, kFrame},
    {kPassedFrames[1], ControlKind::Picture, 80, 46, 66, 24, "", nullptr, kFrame},
    {kPassedFrames[2], ControlKind::Picture, 80, 74, 66, 24, "", nullptr, kFrame},
    {kPassedFrames[3], ControlKind::Picture, 80, 102, 66, 24, "", nullptr, kFrame},
    {kNoControlId, ControlKind::GroupBox, 160, 7, 100, 126, "Failed", "Failed", 0},
    {kFailedRadios[0], ControlKind::RadioButton, 168, 24, 12, 10, "", nullptr, platform::DCS_GROUP},
    {kFailedRadios[1], ControlKind::RadioButton, 168, 52, 12, 10, "", nullptr, 0},
    {kFailedRadios[2], ControlKind::RadioButton, 168, 80, 12, 10, "", nullptr, 0},
    {kFailedRadios[3], ControlKind::RadioButton, 168, 108, 12, 10, "", nullptr, 0},
    {kFailedFrames[0], ControlKind::Picture, 186, 18, 66, 24, "", nullptr, kFrame},
    {kFailedFrames[1], ControlKind::Picture, 186, 46, 66, 24, "", nullptr, kFrame},
    {kFailedFrames[2], ControlKind::Picture, 186, 74, 66, 24, "", nullptr, kFrame},
    {kFailedFrames[3], ControlKind::Picture, 186, 102, 66, 24, "", nullptr, kFrame},
    {IDOK, ControlKind::DefaultPushButton, 154, 140, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 210, 140, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_PF_INDICATOR, "P/F Indicator Settings", "P/F Indikator Einstellungen", 267, 161,
     TV_CONTROLS(kConfPFIndicator)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfPFIndicatorDialog::UConfPFIndicatorDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_PF_INDICATOR) {}

// A picture that cannot be read leaves its frame empty.
bool UConfPFIndicatorDialog::OnInitDialog() {
    platform::DialogControls& c = Controls();
    for (int i = 0; i < 4; ++i) {
        // Files count from 1, indexes from 0: row 2 shows passed3.png and failed3.png, and
        // choosing it stores 2.
        const std::string passed = platform::JoinPath(m_strAppDirectory.str(), platform::FormatCString("passed%d.png", i + 1));
        const std::string failed = platform::JoinPath(m_strAppDirectory.str(), platform::FormatCString("failed%d.png", i + 1));
        c.SetImage(kPassedFrames[i], kitbase::DecodePng(passed.c_str()));
        c.SetImage(kFailedFrames[i], kitbase::DecodePng(failed.c_str()));
    }
    // The base OnInitDialog is not called, so the members are loaded into the buttons here.
    UpdateData(false);
    return true;
}

void UConfPFIndicatorDialog::DoDataExchange(platform::DataExchange& dx) {
    // The first id stands for its whole group; the value is the place of the checked button, -1
    // when none is.
    dx.Radio(kPassedRadios[0], m_nPassed);
    dx.Radio(kFailedRadios[0], m_nFailed);
}
