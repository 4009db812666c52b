/*
 * Operator message windows shown without blocking the caller: one with a text and an OK button,
 * one with a picture above them. A list private to this code points at every such window that
 * exists, and showing one through ShowOnTop moves it to the end, so a search from the back finds
 * the latest still visible. TransferText copies m_strText into the window, and SetKind picks the
 * picture. OK only hides a window, which stays listed until it is destroyed.
 */
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/WxText.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/runhost.h"

namespace {

// Dialog units of the windows' layout, about 1.75 pixels each.
int Du(int units) { return units * 7 / 4; }

// True for regular files only; a directory of that name or a failing stat gives false.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every operator message window, the one shown last at the end.
std::vector<NonModalMessage*>& MessageWindows() {
    static std::vector<NonModalMessage*> windows;
    return windows;
}

// Harmless for a window that is not in the list.
void Unlist(NonModalMessage* window) {
    auto& windows = MessageWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace

// Hidden windows stay in the list, so each is tested; null when none is visible.
NonModalMessage* ShownOperatorMessage() {
    const auto& windows = MessageWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->IsShown()) return *it;
    return nullptr;
}

// Each name starts with its separator because LoadPicture appends it directly to the folder.
const char* OperatorPictureFile(int kind) {
    switch (kind) {
        case 1: return "\\mobile_power.bmp";
        case 2: return "\\mobile_mtc.bmp";
        case 3: return "\\mobile_ring.bmp";
        case 4: return "\\mobile_mir.bmp";
        case 5: return "\\mobile_sms.bmp";
        default: return "\\mobile.bmp";
    }
}

NonModalMessage::NonModalMessage(wxWindow* parent) : NonModalMessage(parent, IDD_OPERATOR_MESSAGE, Du(175)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pText, 1, wxALL | wxEXPAND, Du(6));
    sizer->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL | wxALIGN_CENTER, Du(6));
    SetSizerAndFit(sizer);
    SetMinSize(wxSize(Du(187), Du(95)));
    SetSize(wxSize(Du(187), Du(95)));
}

// Creates the text control but no sizer; the delegating constructors lay it out. The window is
// listed here while still hidden.
NonModalMessage::NonModalMessage(wxWindow* parent, int id, int textWidth)
    : wxDialog(parent, id, UiText("Message", "Meldung"), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSTAY_ON_TOP) {
    m_pText = new wxStaticText(this, IDC_MESSAGE_TEXT, "", wxDefaultPosition, wxSize(textWidth, Du(30)),
                               wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    Bind(wxEVT_BUTTON, &NonModalMessage::OnOK, this, wxID_OK);
    MessageWindows().push_back(this);
}

// Without this the list would keep a dangling pointer.
NonModalMessage::~NonModalMessage() { Unlist(this); }

void NonModalMessage::TransferText() {
    m_pText->SetLabel(ToWx(m_strText));
    // Wrap puts line breaks into the label itself, so the unbroken text is set again first.
    m_pText->Wrap(m_pText->GetSize().x);
    Layout();
}

void NonModalMessage::ShowOnTop() {
    if (!m_bPlaced) {
        // Centred once; afterwards the window stays where the operator put it.
        CentreOnScreen();
        m_bPlaced = true;
    }
    Show(true);
    Raise();
    // Taken out before being appended, so a window shown repeatedly is listed once, at the end.
    Unlist(this);
    MessageWindows().push_back(this);
}

void NonModalMessage::OnOK(wxCommandEvent&) { Show(false); }

NonModalMessage2::NonModalMessage2(wxWindow* parent) : NonModalMessage(parent, IDD_OPERATOR_MESSAGE2, Du(175)) {
    m_pPicture = new wxStaticBitmap(this, IDC_DUT_PICTURE, builtin::DutPicture(), wxDefaultPosition, wxSize(268, 292));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pPicture, 0, wxALL | wxALIGN_LEFT, Du(2));
    sizer->Add(m_pText, 0, wxALL | wxEXPAND, Du(4));
    sizer->Add(new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxSize(Du(180), Du(40))), 0, wxALL | wxEXPAND,
               Du(2));
    SetSizerAndFit(sizer);
}

void NonModalMessage2::SetKind(int kind) {
    m_nKind = kind;
    LoadPicture(kind);
}

void NonModalMessage2::LoadPicture(int kind) {
    // The picture is stretched to this size, whatever its own proportions.
    const wxSize size = m_pPicture->GetClientSize();
    const char* folder = reinterpret_cast<const char*>(platform::SendToMainWindow(WM_TV_GET_APP_DIRECTORY));
    const std::string path = platform::ResolvePath(std::string(folder ? folder : "") + OperatorPictureFile(kind));
    wxImage image;
    if (FileExists(path)) {
        // A file that is there but cannot be read leaves the control empty.
        if (!image.LoadFile(path, wxBITMAP_TYPE_BMP)) {
            m_pPicture->SetBitmap(wxNullBitmap);
            return;
        }
    } else {
        // With no file for the kind, the built-in picture stands in.
        image = builtin::DutPicture().ConvertToImage();
    }
    if (size.x > 0 && size.y > 0) image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    m_pPicture->SetBitmap(wxBitmap(image));
}
