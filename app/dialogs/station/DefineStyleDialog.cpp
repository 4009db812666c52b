/*
 * Lets the operator pick a menu style and a red, green and blue menu colour, holding the choice in
 * public members that the opener can set and read. The handlers copy each click, valid keystroke
 * or picked colour into those members and then invalidate the dialog. Painting does the rest: it
 * enables or greys the controls and fills the swatch, so a handler that changes state without
 * invalidating leaves the window stale. The data exchange moves the same members to and from the
 * controls and checks the ranges.
 */
#include "app/dialogs/station/DefineStyleDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/filedialog.h"
#include "platform/numbers.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// The classical button carries the group flag and the XP button follows it directly; this order
// gives the style numbers 0 and 1, so keep the two together.
const platform::DialogControl kDefineStyle[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 90, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 150, 90, "Style and Menu Color", "Stil und Menüfarbe", 0},
    {IDC_STYLE_CLASSICAL, ControlKind::RadioButton, 62, 20, 130, 10, "Classical Style", "Klassischer Stil",
     platform::DCS_GROUP},
    {IDC_STYLE_XP, ControlKind::RadioButton, 62, 32, 130, 10, "Windows XP Style", "Windows-XP-Stil", 0},
    {IDC_USER_MENU_COLOUR, ControlKind::CheckBox, 62, 46, 130, 10, "User Defined Menu Color",
     "Benutzerdefinierte Menüfarbe", 0},
    {kNoControlId, ControlKind::Label, 62, 62, 8, 8, "R", nullptr, 0},
    {IDC_MENU_RED, ControlKind::Edit, 71, 60, 24, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 99, 62, 8, 8, "G", nullptr, 0},
    {IDC_MENU_GREEN, ControlKind::Edit, 108, 60, 24, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 136, 62, 8, 8, "B", nullptr, 0},
    {IDC_MENU_BLUE, ControlKind::Edit, 145, 60, 24, 12, "", nullptr, 0},
    {IDC_CHOOSE_COLOUR, ControlKind::PushButton, 176, 60, 20, 12, "...", "...", 0},
    {IDC_COLOUR_SWATCH, ControlKind::Picture, 62, 78, 134, 12, "", nullptr, platform::DCS_COLOURFRAME},
    {IDOK, ControlKind::DefaultPushButton, 98, 104, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 154, 104, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_DEFINE_STYLE, "Style Options", "Stiloptionen", 211, 125, TV_CONTROLS(kDefineStyle)},
};
TV_DIALOG_TEMPLATES(kDialogs);

// A colour component as typed: a whole number from 0 to 255, else nothing.
bool ReadComponent(const CString& typed, int& value) {
    CString text = typed;
    text.Trim();
    // Three characters are enough for 255, and the limit keeps the number small before it is
    // parsed: "1000" stops here, while "007" passes and reads as 7.
    if (text.IsEmpty() || text.GetLength() > 3) return false;
    // Digits only, so "-5" and "+5" are refused as well as letters.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const int read = platform::ParseInt(text);
    // Catches 256 to 999. The output is written only after this test, so a refused entry leaves
    // the caller's last valid value in place.
    if (read > 255) return false;
    value = read;
    return true;
}

}  // namespace

DefineStyleDialog::DefineStyleDialog() : platform::Dialog(platform::AppInstance(), IDD_DEFINE_STYLE) {}

void DefineStyleDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Radio(IDC_STYLE_CLASSICAL, m_nStyle);
    dx.Text(IDC_MENU_RED, m_nRed);
    // Each range check comes straight after the transfer of its own field, so it tests the value
    // just read.
    dx.MinMax(IDC_MENU_RED, m_nRed, 0, 255);
    dx.Text(IDC_MENU_GREEN, m_nGreen);
    dx.MinMax(IDC_MENU_GREEN, m_nGreen, 0, 255);
    dx.Text(IDC_MENU_BLUE, m_nBlue);
    dx.MinMax(IDC_MENU_BLUE, m_nBlue, 0, 255);
    dx.Check(IDC_USER_MENU_COLOUR, m_bUserColor);
}

void DefineStyleDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool xp = c.GetCheck(IDC_STYLE_XP) != 0;
    // A ticked colour box counts only with the XP style; under the classical style it keeps its
    // tick but is greyed with the colour fields.
    const bool own = xp && c.GetCheck(IDC_USER_MENU_COLOUR) != 0;
    c.Enable(IDC_USER_MENU_COLOUR, xp);
    for (int id : {IDC_MENU_RED, IDC_MENU_GREEN, IDC_MENU_BLUE, IDC_CHOOSE_COLOUR}) c.Enable(id, own);
    // The swatch is filled from the members, not from the text boxes, so half-typed or invalid
    // text never reaches it.
    c.SetFill(IDC_COLOUR_SWATCH, RGB(m_nRed, m_nGreen, m_nBlue));
}

void DefineStyleDialog::OnCommand(int id) {
    platform::DialogControls& c = Controls();
    switch (id) {
        case IDC_STYLE_CLASSICAL:
        case IDC_STYLE_XP:
            m_nStyle = c.GetCheck(IDC_STYLE_XP) ? 1 : 0;
            Invalidate();
            return;
        case IDC_USER_MENU_COLOUR:
            m_bUserColor = c.GetCheck(IDC_USER_MENU_COLOUR);
            Invalidate();
            return;
        case IDC_CHOOSE_COLOUR: {
            COLORREF colour = RGB(m_nRed, m_nGreen, m_nBlue);
            // Cancelling the colour dialog leaves before any member or box is touched.
            if (!platform::AskColour(colour)) return;
            m_nRed = GetRValue(colour);
            m_nGreen = GetGValue(colour);
            m_nBlue = GetBValue(colour);
            // The boxes must follow the members, otherwise the next data exchange would read the
            // old numbers back over the chosen colour.
            c.SetText(IDC_MENU_RED, platform::FormatCString("%d", m_nRed).c_str());
            c.SetText(IDC_MENU_GREEN, platform::FormatCString("%d", m_nGreen).c_str());
            c.SetText(IDC_MENU_BLUE, platform::FormatCString("%d", m_nBlue).c_str());
            Invalidate();
            return;
        }
        default: Dialog::OnCommand(id);
    }
}

// The frame follows valid typing; anything else waits for the check on OK.
void DefineStyleDialog::OnEditChange(int id) {
    int* component = id == IDC_MENU_RED ? &m_nRed : id == IDC_MENU_GREEN ? &m_nGreen : id == IDC_MENU_BLUE ? &m_nBlue : nullptr;
    // Typing "300" shows the colour for 3, then 30, and stays at 30 because the last digit is
    // refused.
    if (component && ReadComponent(Controls().GetText(id), *component)) Invalidate();
}
