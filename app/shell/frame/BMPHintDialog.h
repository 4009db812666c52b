// The hint picture window: a modeless window that shows a picture file for
// the operator, or the built-in hint picture when the file is missing.
#pragma once

#include <wx/dialog.h>

#include "platform/mfc.h"

class wxStaticBitmap;

class BMPHintDialog : public wxDialog {
public:
    BMPHintDialog(const CString& path, wxWindow* parent = nullptr);
    void SetPicturePath(const CString& path) { m_strPicturePath = path; }
    // The picture of the path (or the built-in one) scaled into the picture
    // control.
    void LoadPicture();

    wxStaticBitmap* m_pPicture;
    CString m_strPicturePath;
};
