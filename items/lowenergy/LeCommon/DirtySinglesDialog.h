// The dialog of the dirty transmitter's single values that the receiver
// items open from their configuration dialogs: frequency drift off or on,
// symbol time error, modulation index and frequency offset, each checked
// against its range when OK is pressed. Its one button is OK; closing it
// otherwise keeps the values it had.
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LeCommon/ReceiverFrame.h"

namespace lowenergy {

constexpr int IDC_SINGLES_PICTURE = 7005;
constexpr int IDC_SINGLES_DRIFT = 10000;
constexpr int IDC_SINGLES_SYMBOL_ERROR = 7014;
constexpr int IDC_SINGLES_MODULATION_INDEX = 10004;
constexpr int IDC_SINGLES_FREQUENCY_OFFSET = 10005;

// The controls of the single-values template; the items give it their own
// template id and caption.
inline constexpr platform::DialogControl kDirtySinglesControls[] = {
    {IDC_SINGLES_PICTURE, platform::ControlKind::Picture, 7, 7, 100, 62, kTesterPicture, nullptr, 0},
    {platform::kNoControlId, platform::ControlKind::GroupBox, 114, 4, 166, 80, "", nullptr, 0},
    {platform::kNoControlId, platform::ControlKind::Label, 121, 18, 90, 8, "Drift:", "Drift:", 0},
    {IDC_SINGLES_DRIFT, platform::ControlKind::DropDownList, 214, 16, 60, 40, "off\non", "aus\nan", 0},
    {platform::kNoControlId, platform::ControlKind::Label, 121, 34, 90, 8, "Symb. Time Error ( ppm ):",
     "Symbolzeitfehler ( ppm ):", 0},
    {IDC_SINGLES_SYMBOL_ERROR, platform::ControlKind::Edit, 214, 32, 60, 12, "", nullptr, 0},
    {platform::kNoControlId, platform::ControlKind::Label, 121, 50, 90, 8, "Modulation Index:", "Modulationsindex:",
     0},
    {IDC_SINGLES_MODULATION_INDEX, platform::ControlKind::Edit, 214, 48, 60, 12, "", nullptr, 0},
    {platform::kNoControlId, platform::ControlKind::Label, 121, 66, 90, 8, "Frequency Offset (kHz):",
     "Frequenzoffset (kHz):", 0},
    {IDC_SINGLES_FREQUENCY_OFFSET, platform::ControlKind::Edit, 214, 64, 60, 12, "", nullptr, 0},
    {IDOK, platform::ControlKind::DefaultPushButton, 230, 90, 50, 14, "OK", "OK", 0},
};
constexpr short kDirtySinglesWidth = 287;
constexpr short kDirtySinglesHeight = 111;

class DirtySinglesDialog : public platform::Dialog {
public:
    DirtySinglesDialog(HINSTANCE module, UINT templateId);

    void From(const DirtySingles& singles);
    // Drift as 0 or 1, the values as they are.
    void To(int32_t& drift, double& symbolError, double& modulationIndex, double& frequencyOffset) const;

    int m_nDrift = 0;   // list index: 0 off, 1 on
    double m_dSymbolError = 0.0;
    double m_dModulationIndex = 0.0;
    double m_dFrequencyOffset = 0.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace lowenergy
