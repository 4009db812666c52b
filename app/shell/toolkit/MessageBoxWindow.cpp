#include "app/shell/toolkit/MessageBoxWindow.h"

#include <algorithm>
#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/shell/toolkit/TextRoom.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "platform/runhost.h"

namespace messagebox {
namespace {

constexpr int kMargin = 10;   // pixels around the box's content
constexpr int kIconGap = 20;  // pixels between the icon and the text

long IconFlag(UINT style) {
    switch (style & 0xF0) {
        case platform::MB_ICONERROR: return wxICON_ERROR;
        case platform::MB_ICONQUESTION: return wxICON_QUESTION;
        case platform::MB_ICONEXCLAMATION: return wxICON_EXCLAMATION;
        case platform::MB_ICONINFORMATION: return wxICON_INFORMATION;
        default: return 0;
    }
}

class MessageBoxWindow : public wxDialog {
public:
    MessageBoxWindow(wxWindow* parent, const wxString& text, const wxString& caption, UINT style, const Labels& labels)
        : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | (wxdialoghost::StaysOnTop(parent) ? wxSTAY_ON_TOP : 0)) {
        // The screen the box opens on, less a title bar and a border for
        // the window manager's frame, which is not known before the box shows.
        const wxRect screen = wxDisplay(parent ? parent : this).GetClientArea();
        const wxSize frame(2 * GetCharWidth(), 3 * GetCharHeight());

        wxSizer* buttons = MakeButtons(style, labels);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        int iconRoom = 0;
        if (const long icon = IconFlag(style)) {
            auto* picture = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetMessageBoxIcon(static_cast<int>(icon)));
            row->Add(picture, wxSizerFlags().Top().Border(wxRIGHT, kIconGap));
            iconRoom = picture->GetBestSize().x + kIconGap;
        }
        // The text takes at most two thirds of the screen's width with the
        // icon and the margins, and the height the buttons leave.
        const int textWidth = std::max(screen.width * 2 / 3 - 2 * kMargin - iconRoom - frame.x, 10 * GetCharWidth());
        const int textHeight =
            std::max(screen.height - frame.y - 3 * kMargin - buttons->GetMinSize().y, 3 * GetCharHeight());
        wxString shown = text;
        shown.Replace("\r\n", "\n");
        auto* label = new wxStaticText(this, wxID_ANY, wxString());
        Fill(*label, shown, textWidth);
        if (label->GetBestSize().y <= textHeight) {
            row->Add(label, wxSizerFlags().Center());
        } else {
            // Too long for the screen: the text scrolls in a pane as high as
            // the screen allows, beside its scroll bar.
            const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
            auto* pane = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
            label->Reparent(pane);
            Fill(*label, shown, textWidth - bar);
            auto* inside = new wxBoxSizer(wxVERTICAL);
            inside->Add(label);
            pane->SetSizer(inside);
            pane->SetScrollRate(0, GetCharHeight());
            pane->SetMinSize(wxSize(label->GetBestSize().x + bar, textHeight));
            row->Add(pane, wxSizerFlags().Expand());
        }
        auto* top = new wxBoxSizer(wxVERTICAL);
        top->Add(row, wxSizerFlags().Border(wxALL, kMargin));
        top->Add(buttons, wxSizerFlags().Center().Border(wxLEFT | wxRIGHT | wxBOTTOM, kMargin));
        SetSizerAndFit(top);
        CentreOnParent();
    }

    int Answer() {
        switch (ShowModal()) {
            case wxID_YES: return IDYES;
            case wxID_NO: return IDNO;
            case wxID_CANCEL: return IDCANCEL;
            default: return IDOK;
        }
    }

private:
    // The text broken where its lines would be wider than width in the
    // label's font; its "&"s are shown, not taken for mnemonics.
    static void Fill(wxStaticText& label, const wxString& text, int width) {
        const std::string wrapped = textroom::Wrapped(text.utf8_string(), width, [&label](const std::string& piece) {
            return label.GetTextExtent(wxString::FromUTF8(piece)).x;
        });
        label.SetLabelText(wxString::FromUTF8(wrapped));
    }

    // The buttons of the box's kind, the one Return presses with the
    // keyboard; Escape and the close box give the box's way out.
    wxSizer* MakeButtons(UINT style, const Labels& labels) {
        auto* sizer = new wxStdDialogButtonSizer();
        std::vector<wxButton*> order;
        auto add = [&](int id, const wxString& label) {
            auto* button = new wxButton(this, id, label);
            sizer->AddButton(button);
            order.push_back(button);
        };
        int wayOut = wxID_OK;
        switch (style & platform::MB_TYPEMASK) {
            case platform::MB_OKCANCEL:
                add(wxID_OK, wxString());
                add(wxID_CANCEL, labels.cancel);
                wayOut = wxID_CANCEL;
                break;
            case platform::MB_YESNOCANCEL:
                add(wxID_YES, labels.yes);
                add(wxID_NO, labels.no);
                add(wxID_CANCEL, labels.cancel);
                wayOut = wxID_CANCEL;
                break;
            case platform::MB_YESNO:
                add(wxID_YES, labels.yes);
                add(wxID_NO, labels.no);
                wayOut = wxID_NO;
                break;
            default: add(wxID_OK, wxString()); break;
        }
        sizer->Realize();
        const bool second = (style & platform::MB_DEFMASK) == platform::MB_DEFBUTTON2 && order.size() > 1;
        wxButton* preset = order[second ? 1 : 0];
        preset->SetDefault();
        preset->SetFocus();
        SetEscapeId(wayOut);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { EndModal(e.GetId()); });
        Bind(wxEVT_CLOSE_WINDOW, [this, wayOut](wxCloseEvent&) { EndModal(wayOut); });
        return sizer;
    }
};

}  // namespace

int Show(wxWindow* parent, const wxString& text, const wxString& caption, UINT style, const Labels& labels) {
    MessageBoxWindow box(parent, text, caption, style, labels);
    return box.Answer();
}

}  // namespace messagebox
