/*
 * Gives the low-energy dialogs their common behaviour: showing and hiding the skip box, repainting
 * after a check box click, and range checks for channel and payload length edits.
 */
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"

namespace lowenergy {
namespace {
constexpr int kHighestChannel = 39;
constexpr int kLongestPayload = 255;
}  // namespace

LowEnergyDialog::LowEnergyDialog(HINSTANCE module, UINT templateId, int skipBoxId)
    : Dialog(module, templateId), m_nSkipBox(skipBoxId) {}

// Painting only ever shows the skip box: hiding it is the operator's key.
void LowEnergyDialog::OnPaint() {
    // An id of 0 means there is no skip box, so the controls are not asked for it.
    if (m_nSkipBox && Controls().GetCheck(m_nSkipBox)) Controls().Show(m_nSkipBox, true);
}

void LowEnergyDialog::OnCommand(int id) {
    const platform::DialogControls::Control& control = Controls().At(id);
    // The repaint leads to OnPaint, which shows a ticked skip box.
    if (control.def->kind == platform::ControlKind::CheckBox) Invalidate();
    Dialog::OnCommand(id);
}

bool LowEnergyDialog::OnKeyDown(int key, UINT modifiers) {
    // False leaves the key unhandled, also for Ctrl+Tab in a dialog without a skip box.
    if (key != platform::VK_TAB || !(modifiers & platform::KEY_CTRL) || !m_nSkipBox) return false;
    Controls().Show(m_nSkipBox, !Controls().IsVisible(m_nSkipBox));
    return true;
}

// ids and channels run in parallel and must both hold count entries.
void LowEnergyDialog::ExchangeChannels(platform::DataExchange& dx, const int* ids, UINT* channels, int count) {
    for (int c = 0; c < count; ++c) {
        dx.Text(ids[c], channels[c]);
        dx.MinMax(ids[c], static_cast<int>(channels[c]), 0, kHighestChannel);
    }
}

void LowEnergyDialog::ExchangePayloadLength(platform::DataExchange& dx, int id, UINT& length) {
    dx.Text(id, length);
    dx.MinMax(id, static_cast<int>(length), 1, kLongestPayload);
}

}  // namespace lowenergy
