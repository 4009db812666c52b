/*
 * Edits the in-band emissions settings and keeps the channel edits in line with the chosen mode.
 * From and To copy between the block and the members, and DoDataExchange moves the members to and
 * from the controls. The click and focus handlers share one pattern: read the controls with
 * UpdateData(true), give up if that fails, change the members, then show them with
 * UpdateData(false). While full band is on, the typed channels live in the Reminder text, which is
 * stored with the block and so survives closing the dialog.
 */
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageDialog.h"

#include <cstdlib>
#include <string>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"
#include "kitbase/ItemFrame.h"

using namespace lowchannelleakage;

namespace {

constexpr int kChannelEdits[kLeakageChannels] = {IDC_CHANNEL_1, IDC_CHANNEL_2, IDC_CHANNEL_3};
constexpr int kHighestChannel = 39;
constexpr int kLongestPayload = 255;
// Both the step between sweep counts and the lowest count RoundSweeps leaves.
constexpr UINT kSweepStep = 5;
constexpr COLORREF kSweepsHintColour = RGB(0, 155, 0);

// The number at the start of a piece of the Reminder; none reads as 0.
UINT ReminderNumber(const std::string& text) {
    // strtol stops at the first character that is no digit, so "22;39" reads as 22 and the caller
    // need not cut off the rest.
    return static_cast<UINT>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

LowChannelLeakageDialog::LowChannelLeakageDialog(HINSTANCE module)
    : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST) {}

// Flags are reduced to 0 or 1 here, which the device type needs too, as it serves as the index of
// a radio button.
void LowChannelLeakageDialog::From(const LowChannelLeakageParam& p) {
    for (int c = 0; c < kLeakageChannels; ++c) m_adwChannel[c] = p.adwTxFrequency[c];
    m_dwPayloadLength = p.dwPayloadLength;
    m_bAllChannels = p.bAllChannels ? 1 : 0;
    m_nDeviceType = p.bDeviceType ? 1 : 0;
    m_dwSweeps = p.dwSweeps;
    m_bGraphicsSelected = p.bGraphicsSelected ? 1 : 0;
    m_dLimitChannels2 = p.dLimitChannels2;
    m_dLimitChannels3 = p.dLimitChannels3;
    m_nLimitExceptions = p.nLimitExceptions;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_strReminder = kitbase::FieldText(p.szReminder, sizeof p.szReminder);
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
}

// The run state is never the dialog's.
void LowChannelLeakageDialog::To(LowChannelLeakageParam& p) const {
    for (int c = 0; c < kLeakageChannels; ++c) p.adwTxFrequency[c] = m_adwChannel[c];
    p.dwPayloadLength = m_dwPayloadLength;
    p.bAllChannels = m_bAllChannels ? 1 : 0;
    p.bDeviceType = m_nDeviceType ? 1 : 0;
    p.dwSweeps = m_dwSweeps;
    p.bGraphicsSelected = m_bGraphicsSelected ? 1 : 0;
    p.dLimitChannels2 = m_dLimitChannels2;
    p.dLimitChannels3 = m_dLimitChannels3;
    p.nLimitExceptions = m_nLimitExceptions;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    // Three channels of at most 39 give "39;39;39", 8 characters and a terminator, which fits the
    // field's 10 bytes.
    kitbase::CopyToField(p.szReminder, sizeof p.szReminder, m_strReminder);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
}

void LowChannelLeakageDialog::DoDataExchange(platform::DataExchange& dx) {
    for (int c = 0; c < kLeakageChannels; ++c) {
        dx.Text(kChannelEdits[c], m_adwChannel[c]);
        // The range check comes straight after the transfer of the same edit, so it sees the value
        // just read.
        dx.MinMax(kChannelEdits[c], static_cast<int>(m_adwChannel[c]), 0, kHighestChannel);
    }
    dx.Check(IDC_ALL_CHANNELS, m_bAllChannels);
    // Names the first button of the pair; the member holds 0 or 1 for the button chosen.
    dx.Radio(IDC_DEVICE_TYPE_0, m_nDeviceType);
    dx.Text(IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.MinMax(IDC_PAYLOAD_LENGTH, static_cast<int>(m_dwPayloadLength), 1, kLongestPayload);
    dx.Text(IDC_SWEEPS, m_dwSweeps);
    dx.Check(IDC_GRAPHICS, m_bGraphicsSelected);
    dx.Text(IDC_LIMIT_2, m_dLimitChannels2);
    dx.Text(IDC_LIMIT_3, m_dLimitChannels3);
    dx.Text(IDC_LIMIT_EXCEPTIONS, m_nLimitExceptions);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_REMINDER, m_strReminder);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}

bool LowChannelLeakageDialog::OnInitDialog() {
    LowEnergyDialog::OnInitDialog();
    Controls().SetTextColour(IDC_SWEEPS_HINT, kSweepsHintColour);
    return true;
}

// The device type chooses the channels only in full band; the channels are
// typed only outside it.
void LowChannelLeakageDialog::OnPaint() {
    // Enabling is done on each paint, so the same lines serve the first showing and every later
    // change of the check box that calls Invalidate.
    LowEnergyDialog::OnPaint();
    platform::DialogControls& c = Controls();
    const bool band = c.GetCheck(IDC_ALL_CHANNELS) != 0;
    c.Enable(IDC_DEVICE_TYPE_0, band);
    c.Enable(IDC_DEVICE_TYPE_1, band);
    for (int edit : kChannelEdits) c.Enable(edit, !band);
}

void LowChannelLeakageDialog::OnCommand(int id) {
    if (id == IDC_ALL_CHANNELS) AllChannelsClicked();
    else if (id == IDC_DEVICE_TYPE_0 || id == IDC_DEVICE_TYPE_1) SetDeviceTypeChannels();
    // The base class gets every command, including those already handled above.
    LowEnergyDialog::OnCommand(id);
}

void LowChannelLeakageDialog::OnKillFocus(int id) {
    LowEnergyDialog::OnKillFocus(id);
    if (id == IDC_SWEEPS) RoundSweeps();
}

// Full band on: the typed channels go into the Reminder and the device
// type's channels take their place. Off: they come back from the Reminder.
void LowChannelLeakageDialog::AllChannelsClicked() {
    // A field out of range has had its message.
    if (!UpdateData(true)) return;
    // The members still hold the typed channels here. They must be saved before
    // SetDeviceTypeChannels overwrites them.
    if (m_bAllChannels) {
        m_strReminder.Format("%d;%d;%d", static_cast<int>(m_adwChannel[0]), static_cast<int>(m_adwChannel[1]),
                             static_cast<int>(m_adwChannel[2]));
    } else {
        // For "12;22;39" the separators are at 2 and 5, so the pieces are "12", "22;39" and "39",
        // read as 12, 22 and 39. Without a separator the second and third channels become 0.
        const std::string reminder = m_strReminder.str();
        const size_t first = reminder.find(';');
        const size_t last = reminder.rfind(';');
        m_adwChannel[0] = ReminderNumber(reminder.substr(0, first));
        m_adwChannel[1] = first == std::string::npos ? 0 : ReminderNumber(reminder.substr(first + 1));
        m_adwChannel[2] = last == std::string::npos ? 0 : ReminderNumber(reminder.substr(last + 1));
    }
    // Has to come before SetDeviceTypeChannels, which reads all controls again and would otherwise
    // replace the new Reminder with the old text still in its edit.
    UpdateData(false);
    if (m_bAllChannels) SetDeviceTypeChannels();
    // Brings on a repaint, in which OnPaint enables the device type buttons or the channel edits
    // to match the new mode.
    Invalidate();
}

void LowChannelLeakageDialog::SetDeviceTypeChannels() {
    if (!UpdateData(true)) return;
    // The same table MeasuredChannel uses in full band, so the edits show the channels that will
    // be measured.
    const uint32_t* channels = kBandChannels[m_nDeviceType == 1 ? 1 : 0];
    for (int c = 0; c < kLeakageChannels; ++c) m_adwChannel[c] = channels[c];
    UpdateData(false);
}

// Below 5 becomes 5; otherwise a remainder of 1 or 2 is dropped, one of 3
// or 4 rounded up, and the hint says so (and stays).
void LowChannelLeakageDialog::RoundSweeps() {
    if (!UpdateData(true)) return;
    // Counts of 0 to 4 are raised to 5 without showing the hint.
    if (m_dwSweeps < kSweepStep) {
        m_dwSweeps = kSweepStep;
    } else {
        // 12 leaves 2 and becomes 10; 13 leaves 3, passes this test by and becomes 15 below.
        UINT rest = m_dwSweeps % kSweepStep;
        if (rest == 1 || rest == 2) {
            m_dwSweeps -= rest;
            Controls().Show(IDC_SWEEPS_HINT, true);
        }
        // Taken again from the changed count: after a drop it is 0, so a count is never both
        // lowered and raised.
        rest = m_dwSweeps % kSweepStep;
        if (rest == 3 || rest == 4) {
            m_dwSweeps += kSweepStep - rest;
            Controls().Show(IDC_SWEEPS_HINT, true);
        }
    }
    UpdateData(false);
}
