/*
 * Keeps the attenuation hint and the single-values button in line with the level field and the
 * dirty list. Painting derives both from what the controls show at that moment, and a changed
 * selection or leaving the level field invalidates the dialog to bring that about. The hint's
 * visibility also decides whether leaving the field opens a message.
 */
#include "items/lowenergy/LeCommon/ReceiverDialog.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace lowenergy {
namespace {

constexpr COLORREF kHintColour = RGB(255, 0, 0);

// The level as the field shows it, without a message: nothing while the
// operator has typed no number.
std::optional<double> LevelShown(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    const char* end = nullptr;
    const double level = platform::ParseDouble(trimmed.c_str(), &end);
    // The whole trimmed text must parse: "-95" gives a level, while an empty field or "-95x" gives
    // none and so no hint.
    if (end == trimmed.c_str() || *end != '\0') return std::nullopt;
    return level;
}

}  // namespace

// The template id comes from the parameter, not from m_ids: m_single is declared before m_ids and
// so is constructed first.
ReceiverDialog::ReceiverDialog(HINSTANCE module, const ReceiverDialogIds& ids)
    : LowEnergyDialog(module, ids.templateId, ids.skipBox), m_single(module, ids.singlesTemplateId), m_ids(ids) {}

// Meant for levels below -90 dBm, which both callers check first: -100 gives 100 - 90 = 10 dB,
// whereas -80 would give -10.
double ReceiverDialog::AttenuationNeeded(double level) { return std::fabs(level) + kLowestGeneratorLevel; }

CString ReceiverDialog::Text(UINT id) const { return platform::LoadString(Module(), id, TemplateLanguage()); }

bool ReceiverDialog::OnInitDialog() {
    LowEnergyDialog::OnInitDialog();
    Controls().SetTextColour(m_ids.hint, kHintColour);
    return true;
}

void ReceiverDialog::OnPaint() {
    LowEnergyDialog::OnPaint();
    platform::DialogControls& c = Controls();
    const int dirty = c.GetCurSel(m_ids.dirtyList);
    if (dirty == 0 || dirty == 1) c.Enable(m_ids.singlesButton, false);
    else if (dirty == 2) c.Enable(m_ids.singlesButton, true);
    const std::optional<double> level = LevelShown(c.GetText(m_ids.levelEdit));
    const bool below = level && *level < kLowestGeneratorLevel;
    if (below) {
        CString hint;
        hint.Format(Text(m_ids.hintText), AttenuationNeeded(*level));
        c.SetText(m_ids.hint, hint);
    }
    c.Show(m_ids.hint, below);
}

void ReceiverDialog::OnCommand(int id) {
    if (id == m_ids.singlesButton) {
        // The values stay in the single-values dialog until this one's OK.
        m_single.DoModal();
        return;
    }
    LowEnergyDialog::OnCommand(id);
}

void ReceiverDialog::OnSelChange(int id) {
    if (id == m_ids.dirtyList) Invalidate();
    LowEnergyDialog::OnSelChange(id);
}

void ReceiverDialog::OnKillFocus(int id) {
    LowEnergyDialog::OnKillFocus(id);
    if (id != m_ids.levelEdit) return;
    // A level that is no number or out of range has had its message.
    if (!UpdateData(true)) return;
    // With -100 the box names 10 dB; the Invalidate below then brings up the hint, so leaving the
    // field again at a low level opens no second box.
    if (m_dLevel < kLowestGeneratorLevel && !Controls().IsVisible(m_ids.hint)) {
        const double needed = AttenuationNeeded(m_dLevel);
        CString message;
        message.Format(Text(m_ids.belowMessage), needed, needed);
        platform::MessageBox(message.str(), "Telvano", platform::MB_OK);
    }
    Invalidate();
    UpdateData(false);
}

}  // namespace lowenergy
