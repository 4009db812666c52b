/*
 * Shows one picture in a sunken frame, stretched to the size of its control. The constructor and
 * SetPicturePath only store the path; the built-in picture stays until LoadPicture is called,
 * which is needed again after each change of path.
 */
#include "app/shell/frame/BMPHintDialog.h"

#include <sys/stat.h>

#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/paths.h"

namespace {

// Whole-number scaling that drops the fraction: 285 gives 498 and 115 gives 201.
int Du(int units) { return units * 7 / 4; }

}  // namespace

BMPHintDialog::BMPHintDialog(const CString& path, wxWindow* parent)
    : wxDialog(parent, IDD_HINT_PICTURE, "", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_strPicturePath(path) {
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this);
    m_pPicture = new wxStaticBitmap(frame->GetStaticBox(), IDC_HINT_PICTURE, builtin::HintPicture(), wxDefaultPosition,
                                    wxSize(Du(285), Du(115)), wxBORDER_SUNKEN);
    frame->Add(m_pPicture, 1, wxALL | wxALIGN_CENTER, Du(4));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(frame, 1, wxALL | wxEXPAND, Du(6));
    SetSizerAndFit(sizer);
    CentreOnScreen();
}

void BMPHintDialog::LoadPicture() {
    const wxSize client = m_pPicture->GetClientSize();
    const wxSize size(client.x - 4, client.y - 4);
    wxImage image;
    struct stat st {};
    const std::string path = platform::ResolvePath(m_strPicturePath.str());
    // An empty path, a missing file or a folder falls back to the built-in picture.
    if (!m_strPicturePath.IsEmpty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        // A file that exists but does not load as a BMP blanks the control instead.
        if (!image.LoadFile(path, wxBITMAP_TYPE_BMP)) {
            m_pPicture->SetBitmap(wxNullBitmap);
            return;
        }
    } else {
        image = builtin::HintPicture().ConvertToImage();
    }
    // Rescale needs positive sizes; proportions are not kept.
    if (size.x > 0 && size.y > 0) image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    m_pPicture->SetBitmap(wxBitmap(image));
}
