// The configuration dialog base of the receiver items whose level may lie
// below what the tester's generator reaches (-90 dBm) and whose dirty
// transmitter has single values. Leaving the level field with such a level
// tells the operator once to configure an external attenuation in the
// connection setup, and a red hint says which, for as long as the level
// stays below; the single values are edited in a dialog of their own,
// reachable only while the dirty transmitter is set to them, and reach the
// block only with this dialog's OK.
#pragma once

#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"

namespace lowenergy {

// What tells one receiver item's dialog from another's.
struct ReceiverDialogIds {
    UINT templateId;
    UINT singlesTemplateId;
    int skipBox;
    int levelEdit;
    int hint;
    int dirtyList;
    int singlesButton;
    UINT belowMessage;   // the message when the level field is left: twice the attenuation needed
    UINT hintText;       // the hint with the attenuation needed
};

// The level the dialog takes at the least, dBm.
constexpr double kLowestDialogLevel = -110.0;

class ReceiverDialog : public LowEnergyDialog {
public:
    ReceiverDialog(HINSTANCE module, const ReceiverDialogIds& ids);

    // The single values, kept by the dialog of their own.
    DirtySinglesDialog m_single;

    bool OnInitDialog() override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnKillFocus(int id) override;

protected:
    // The level field's value, exchanged by the item's DoDataExchange.
    double m_dLevel = 0.0;

private:
    // The attenuation an external attenuator must give for the level, dB.
    static double AttenuationNeeded(double level);
    CString Text(UINT id) const;
    ReceiverDialogIds m_ids;
};

}  // namespace lowenergy
