// The operator's instruction windows of a run: a modeless text with an OK
// button (NonModalMessage), and the same with a picture of the DUT above the
// text, chosen by a kind number (NonModalMessage2). OK only hides a window;
// the next message shows it again.
#pragma once

#include <wx/dialog.h>

#include "platform/mfc.h"

class wxStaticBitmap;
class wxStaticText;

class NonModalMessage : public wxDialog {
public:
    explicit NonModalMessage(wxWindow* parent = nullptr);
    ~NonModalMessage() override;
    CString m_strText;
    // The member into the text control.
    void TransferText();
    // Shows the window on top of the others, placed once beside the main
    // window the first time.
    void ShowOnTop();

protected:
    NonModalMessage(wxWindow* parent, int id, int textWidth);
    void OnOK(wxCommandEvent& event);
    wxStaticText* m_pText = nullptr;
    bool m_bPlaced = false;
};

class NonModalMessage2 : public NonModalMessage {
public:
    explicit NonModalMessage2(wxWindow* parent = nullptr);
    int m_nKind = 0;
    // Stores the kind and loads its picture.
    void SetKind(int kind);
    // The kind's picture file of the start-up folder, scaled to the picture
    // control; the built-in picture when the file is missing.
    void LoadPicture(int kind);

    wxStaticBitmap* m_pPicture = nullptr;
};

// The operator message window shown last of those on the screen now, or
// null: the windows stay on top of the others, so a window opened while one
// shows opens over it (wxdialoghost::InnermostWindow).
NonModalMessage* ShownOperatorMessage();

// The file name of a picture kind ("\mobile_power.bmp" …, "\mobile.bmp" for
// any other kind).
const char* OperatorPictureFile(int kind);
