/*
 * Puts a combo box and a button into the toolbar, each created as a child of the bar with a given
 * width and its default height. Both fonts come from ToolbarFont, which reads the face name from
 * the program's string table, and each control gets its font before it is added as a slot. Calling
 * Realize on the bar afterwards is left to the caller.
 */
#include "app/shell/frame/ExtToolBar.h"

#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/config/SoftkeyButton.h"
#include "platform/strtable.h"

namespace {

wxFont ToolbarFont(wxFontWeight weight) {
    const CString face = platform::LoadString(platform::AppInstance(), shellstr::IDS_BUTTON_FONT_FACE);
    wxFontInfo info(wxSize(0, 12));
    info.Family(wxFONTFAMILY_SWISS).Weight(weight);
    // With no face name in the table the font is chosen by the Swiss family alone.
    if (!face.IsEmpty()) info.FaceName(wxString::FromUTF8(face.c_str()));
    return wxFont(info);
}

}  // namespace

ExtToolBar::ExtToolBar(wxWindow* parent, int id, long style)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, style) {}

void ExtToolBar::AddSequenceCombo(int id, int width) {
    m_comboBox = new SEQComboBox(this, id, wxDefaultPosition, wxSize(width, -1));
    m_comboFont = ToolbarFont(wxFONTWEIGHT_BOLD);
    // A font the system cannot give leaves the box its own.
    if (m_comboFont.IsOk()) m_comboBox->SetFont(m_comboFont);
    AddControl(m_comboBox);
}

void ExtToolBar::AddSoftkeyButton(int id, int width) {
    m_softkeyButton = new SoftkeyButton(this, id, wxDefaultPosition, wxSize(width, -1));
    m_buttonFont = ToolbarFont(wxFONTWEIGHT_NORMAL);
    if (m_buttonFont.IsOk()) m_softkeyButton->SetFont(m_buttonFont);
    AddControl(m_softkeyButton);
}
