// The audio THD item's resources: its string table and its configuration
// dialog, in English and German.
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"

#include "platform/dlgtemplate.h"
#include "platform/moduleversion.h"
#include "platform/strtable.h"

namespace {

using namespace soundharmonics;
using platform::ControlKind;
using platform::kNoControlId;

const platform::StringEntry kStrings[] = {
    {IDS_DEFAULT_DESCRIPTION, "Put in your description here", "Geben Sie hier Ihre Beschreibung ein"},
    {IDS_OPTION_MISSING, "This testitem requires an option, which was not installed on the Mestor!",
     "Die für diesen Testpunkt nötige Option ist nicht auf dem Mestor installiert!"},
    {IDS_TOO_FEW_VALUES, "The number of return values was unexpected low !", "Anzahl der Rückgabewerte zu gering !"},
    {IDS_NAME, "Audio THD Test (Secondary Channel)", "Audio THD Test (Secondary Channel)"},
    {IDS_THD_PERCENT, "THD (%):", "THD (%):"},
    {IDS_THD_DB, "THD (dB):", "THD (dB):"},
    {IDS_GENERATOR_HEADER, "Secondary Audio Generator: Frequency %3.1f Hz, RMS Level %3.1f V",
     "Zweiter Audiogenerator: Frequenz %3.1f Hz, RMS Pegel %3.1f V"},
    {IDS_DC_COUPLED, "Analyzer Setting: DC Coupled", "Analysatoreinstellung: DC Koppelung"},
    {IDS_AC_COUPLED, "Analyzer Setting: AC Coupled", "Analysatoreinstellung: AC Koppelung"},
    {IDS_GRAPHIC_TITLE, "THD Graphics", "THD Graphics"},
    {IDS_GRAPHIC_SUBTITLE, "Secondary Audio Generator: Frequency %3.1f Hz, RMS Level %3.1f V, Level (d1): %4.3f V",
     "Zweiter Audiogenerator: Frequenz %3.1f Hz, RMS Pegel %3.1f V, Pegel (d1): %4.3f V"},
};
TV_STRING_TABLE(kStrings);

// The harmonics' check boxes: d2 to d5 in the first column, d6 to d9 in the second.
constexpr short kHarmonicX[2] = {200, 254};
// Rows 0 to 3 lie at 74, 88, 102 and 116. The two THD form boxes use rows 0 and 1 as well, which
// keeps them level with the harmonics. The last row ends at 126, above the graphics box at 132, so
// a fifth row at 130 would overlap that box's height.
constexpr short HarmonicY(int row) { return static_cast<short>(74 + 14 * row); }

// The harmonic boxes need consecutive ids, because the dialog recognises their clicks by an id
// range. They fill 24002 to 24009, and IDC_GRAPHICS follows at 24010, so a tenth harmonic would
// collide with it. DCS_GROUP on AC opens the radio group and DC comes right after it; that order
// matches the coupling values 0 and 1. The dB limit is disabled because it is calculated from the
// percent field. Labels and group boxes carry kNoControlId, as the dialog code does not address
// them.
const platform::DialogControl kControls[] = {
    {IDC_PICTURE, ControlKind::Picture, 7, 7, 100, 80, "7001", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 7, 201, 50, "Generator", nullptr, 0},
    {kNoControlId, ControlKind::Label, 122, 22, 100, 8, "RMS Level (V):", "RMS Pegel (V):", 0},
    {IDC_VOLTAGE, ControlKind::Edit, 230, 20, 75, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 122, 39, 100, 8, "Frequency (Hz):", "Frequenz (Hz):", 0},
    {IDC_FREQUENCY, ControlKind::Edit, 230, 37, 75, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 114, 62, 201, 86, "", nullptr, 0},
    {IDC_THD_PERCENT, ControlKind::CheckBox, 122, HarmonicY(0), 60, 10, "THD (%)", nullptr, 0},
    {IDC_THD_DB, ControlKind::CheckBox, 122, HarmonicY(1), 60, 10, "THD (dB)", nullptr, 0},
    {HarmonicBox(2), ControlKind::CheckBox, kHarmonicX[0], HarmonicY(0), 40, 10, "d2", nullptr, 0},
    {HarmonicBox(3), ControlKind::CheckBox, kHarmonicX[0], HarmonicY(1), 40, 10, "d3", nullptr, 0},
    {HarmonicBox(4), ControlKind::CheckBox, kHarmonicX[0], HarmonicY(2), 40, 10, "d4", nullptr, 0},
    {HarmonicBox(5), ControlKind::CheckBox, kHarmonicX[0], HarmonicY(3), 40, 10, "d5", nullptr, 0},
    {HarmonicBox(6), ControlKind::CheckBox, kHarmonicX[1], HarmonicY(0), 40, 10, "d6", nullptr, 0},
    {HarmonicBox(7), ControlKind::CheckBox, kHarmonicX[1], HarmonicY(1), 40, 10, "d7", nullptr, 0},
    {HarmonicBox(8), ControlKind::CheckBox, kHarmonicX[1], HarmonicY(2), 40, 10, "d8", nullptr, 0},
    {HarmonicBox(9), ControlKind::CheckBox, kHarmonicX[1], HarmonicY(3), 40, 10, "d9", nullptr, 0},
    {IDC_GRAPHICS, ControlKind::CheckBox, 122, 132, 100, 10, "incl. Graphics", "einschl. Grafik", 0},
    {kNoControlId, ControlKind::GroupBox, 7, 94, 100, 54, "Coupling", "Koppelung", 0},
    {IDC_AC, ControlKind::RadioButton, 16, 110, 60, 10, "AC", nullptr, platform::DCS_GROUP},
    {IDC_DC, ControlKind::RadioButton, 16, 126, 60, 10, "DC", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 7, 153, 308, 50, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 168, 100, 8, "Upper Limit (%):", "Obere Grenze (%):", 0},
    {IDC_LIMIT_PERCENT, ControlKind::Edit, 122, 166, 75, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 16, 185, 100, 8, "Upper Limit (dB):", "Obere Grenze (dB):", 0},
    {IDC_LIMIT_DB, ControlKind::Edit, 122, 183, 75, 12, "", nullptr, platform::DCS_DISABLED},
    {kNoControlId, ControlKind::GroupBox, 7, 208, 308, 34, "Description", "Beschreibung", 0},
    {IDC_DESCRIPTION, ControlKind::Edit, 14, 221, 294, 12, "", nullptr, 0},
    // OK and Cancel stand close under the last group, as in the other dialogs.
    {IDC_OK, ControlKind::DefaultPushButton, 200, 249, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 265, 249, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size follows from the controls: the rightmost edge is 265 + 50 = 315 and the lowest is 249 +
// 14 = 263, so 322 by 270 leaves a margin of 7 on both sides, equal to the one at the left and
// top. Moving the buttons down means raising the height too. The id is the one the AudioTestDialog
// constructor passes to its base class.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, "Audio THD Test Configuration (Secondary Channel)",
     "Audio THD Test Konfiguration (Zweiter Kanal)", 322, 270, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

TV_MODULE_VERSION(3, 0, 0, 1);
