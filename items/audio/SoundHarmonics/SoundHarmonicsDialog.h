// The audio THD item's configuration dialog: generator, coupling, which THD
// forms and harmonics, the limit in percent (shown in dB as well) and the
// description. Harmonics that would lie above 20000 Hz at the frequency
// are deselected; one of the two THD forms always stays set.
#pragma once

#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "platform/dialog.h"

class AudioTestDialog : public platform::Dialog {
public:
    explicit AudioTestDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const SoundHarmonicsParam& p);
    void To(SoundHarmonicsParam& p) const;

    double m_dVoltage = 0.0;
    double m_dFrequency = 0.0;
    int m_nCoupling = 0;   // 0 AC, 1 DC
    int m_bThdPercent = 0;
    int m_bThdDb = 0;
    int m_abHarmonic[kThdOrders - 1] = {};   // d2 to d9
    int m_bGraphics = 0;
    double m_dLimitPercent = 0.0;
    double m_dLimitDb = 0.0;   // shown only
    CString m_strDescription;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;

private:
    // Deselects the harmonics above 20000 Hz at frequency f in the members.
    void DeselectHarmonicsAbove(double f);
    // The same on the check boxes, with the frequency field as it stands;
    // a field that holds no frequency of the dialog's range changes nothing.
    void DeselectHarmonicBoxes();
    // Keeps one of the two THD forms set: when `clicked` was cleared, `other` is set.
    void KeepOneForm(int clicked, int other);
    void OnOk();
};
