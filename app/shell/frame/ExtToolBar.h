// The toolbars of the main frame. The main toolbar carries two controls in
// place of two of its slots: the sequence combo box and the softkey button,
// with fonts of their own. Borders, gripper and separators are the
// toolkit's own drawing.
#pragma once

#include <wx/font.h>
#include <wx/toolbar.h>

class SEQComboBox;
class SoftkeyButton;

class ExtToolBar : public wxToolBar {
public:
    ExtToolBar(wxWindow* parent, int id, long style);

    SEQComboBox* m_comboBox = nullptr;      // main toolbar only
    wxFont m_comboFont;
    wxFont m_buttonFont;
    SoftkeyButton* m_softkeyButton = nullptr;  // main toolbar only

    // Adds the sequence combo box (width in pixels) as the next slot.
    void AddSequenceCombo(int id, int width);
    // Adds the softkey button as the next slot.
    void AddSoftkeyButton(int id, int width);
};
