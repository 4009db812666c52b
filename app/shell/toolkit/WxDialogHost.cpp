#include "app/shell/toolkit/WxDialogHost.h"
#include "app/shell/toolkit/WxText.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <wx/evtloop.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tglbtn.h>
#include <wx/weakref.h>

#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/shell/toolkit/DisabledItemComboView.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/TextRoom.h"
#include "platform/debugout.h"

namespace wxdialoghost {
namespace {

using platform::ControlKind;
using platform::DialogControls;

CString FromWx(const wxString& text) { return CString(text.utf8_str().data()); }

wxColour ToWx(COLORREF colour) {
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Lines of a multi-line edit end with CR LF in the dialog's texts and with
// LF in the toolkit's control.
bool IsMultiLine(const DialogControls::Control& c) { return (c.def->style & platform::DCS_MULTILINE) != 0; }

wxString EditView(const DialogControls::Control& c, wxString text) {
    if (IsMultiLine(c)) text.Replace("\r\n", "\n");
    return text;
}

CString EditText(const DialogControls::Control& c, wxString text) {
    if (IsMultiLine(c)) text.Replace("\n", "\r\n");
    return FromWx(text);
}

bool IsLabel(ControlKind kind) { return kind == ControlKind::Label || kind == ControlKind::GroupBox; }

bool IsPushLike(const platform::DialogControl& def) {
    return def.kind == ControlKind::CheckBox && (def.style & platform::DCS_PUSHLIKE);
}

// The keys that a dialog hears before its controls, as virtual key codes.
int VirtualKey(int wxKey) {
    switch (wxKey) {
        case WXK_TAB: return platform::VK_TAB;
        case WXK_PAGEUP: return platform::VK_PRIOR;
        case WXK_PAGEDOWN: return platform::VK_NEXT;
        case WXK_END: return platform::VK_END;
        case WXK_HOME: return platform::VK_HOME;
        case WXK_UP: return platform::VK_UP;
        case WXK_DOWN: return platform::VK_DOWN;
        case WXK_DELETE: return platform::VK_DELETE;
        default: return 0;
    }
}

wxFont ToWx(const platform::ControlFont& font, const wxFont& normal) {
    wxFont shown = normal;
    if (font.pointSize > 0) shown.SetPointSize(font.pointSize);
    shown.SetWeight(font.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    shown.SetUnderlined(font.underlined);
    if (!font.face.IsEmpty()) shown.SetFaceName(ToWx(font.face));
    return shown;
}

bool IsColourFrame(const platform::DialogControl& def) {
    return def.kind == ControlKind::Picture && (def.style & platform::DCS_COLOURFRAME);
}

bool IsImageFrame(const platform::DialogControl& def) {
    return def.kind == ControlKind::Picture && (def.style & platform::DCS_IMAGEFRAME);
}

// A sunken frame showing the dialog's picture scaled to the frame less 2
// pixels on every side; empty without one.
class ImageFrame : public wxPanel {
public:
    ImageFrame(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
        : wxPanel(parent, id, pos, size, wxBORDER_SUNKEN) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            if (!m_scaled.IsOk()) return;
            const wxSize client = GetClientSize();
            dc.DrawBitmap(m_scaled, (client.x - m_scaled.GetWidth()) / 2, (client.y - m_scaled.GetHeight()) / 2);
        });
    }

    // The frame keeps the picture it shows, so a new one never comes at
    // its address.
    void ShowImage(const std::shared_ptr<const CBitmap>& image) {
        if (image == m_shown) return;
        m_shown = image;
        m_scaled = wxBitmap();
        const wxSize size = GetSize() - wxSize(4, 4);
        if (image && image->Width() > 0 && image->Height() > 0 && size.x > 0 && size.y > 0)
            m_scaled = wxBitmap(builtin::ToWx(*image).ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
        Refresh();
    }

private:
    std::shared_ptr<const CBitmap> m_shown;
    wxBitmap m_scaled;
};

// A control that tells the pixels its text needs.
class NeedsRoom {
public:
    virtual ~NeedsRoom() = default;
    virtual int TextRoom() const = 0;
};

// A button measured by the toolkit's own size request: a button's best size
// in wx is at least the toolkit's default button width, which says nothing
// about its text.
template <class Button>
class TextButton : public Button, public NeedsRoom {
public:
    using Button::Button;
    int TextRoom() const override { return this->GTKGetPreferredSize(this->m_widget).x; }
};

// A list entry as shown: the text after its first TAB starts at the list's
// tab stop, padded with blanks as the toolkit's list has no tab stops.
wxString ListEntryView(const DialogControls::Control& c, const CString& entry, wxWindow* list) {
    const wxString text = ToWx(entry);
    if (!(c.def->style & platform::DCS_TABSTOPS)) return text;
    const int tab = text.Find('\t');
    if (tab == wxNOT_FOUND) return text;
    wxString shown = text.Left(static_cast<size_t>(tab)) + ' ';
    const int stop = list->ConvertDialogToPixels(wxSize(c.tabStop, 0)).x;
    while (list->GetTextExtent(shown).x < stop) shown += ' ';
    return shown + text.Mid(static_cast<size_t>(tab) + 1);
}

// A control's entries as the toolkit shows them; those of list (a list box)
// with their tab stop.
wxArrayString EntryViews(const DialogControls::Control& c, wxWindow* list = nullptr) {
    wxArrayString entries;
    for (const CString& entry : c.entries) entries.Add(list ? ListEntryView(c, entry, list) : ToWx(entry));
    return entries;
}

// The template windows open now, the innermost last: a dialog opened from
// a dialog sits over it.
std::vector<wxDialog*>& OpenWindows() {
    static std::vector<wxDialog*> windows;
    return windows;
}

// The window of a template dialog: a dialog of its own (Frame wxDialog),
// or a child page inside a frame of its owner's window (Frame wxPanel).
template <class Frame>
class ControlsWindow : public Frame {
    static constexpr bool kIsDialog = std::is_same_v<Frame, wxDialog>;
    using Frame::Bind;
    using Frame::ConvertDialogToPixels;
    using Frame::FindWindow;
    using Frame::GetBackgroundColour;
    using Frame::GetFont;
    using Frame::Refresh;
    using Frame::SetBackgroundColour;

public:
    ControlsWindow(wxWindow* parent, platform::Dialog& dialog, DialogControls& controls, CustomViews* customViews = nullptr)
        : m_dialog(dialog), m_controls(controls), m_customViews(customViews), m_timer(this) {
        if (!m_customViews) m_customViews = dynamic_cast<CustomViews*>(&dialog);
        const platform::DialogTemplate& t = controls.Template();
        if constexpr (kIsDialog) {
            this->Create(parent, wxID_ANY, ToWx(controls.Caption()), wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE | (StaysOnTop(parent) ? wxSTAY_ON_TOP : 0));
            OpenWindows().push_back(this);
            const CSize size = platform::TemplateSize(t, controls.TemplateLanguage());
            this->SetClientSize(ConvertDialogToPixels(wxSize(size.cx, size.cy)));
        } else {
            // A page fills its frame, at the place its dialog gives it.
            this->Create(parent, wxID_ANY, wxPoint(controls.m_page.x, controls.m_page.y), parent->GetClientSize(),
                         wxTAB_TRAVERSAL);
            this->Show(controls.m_page.shown);
        }
        m_normalBackground = GetBackgroundColour();
        // The dialog measures texts in the window's font; the font is copied,
        // as the controls may outlive the window.
        const wxFont font = GetFont();
        controls.m_textWidth = [font](const CString& text) {
            wxScreenDC dc;
            dc.SetFont(font);
            return dc.GetTextExtent(ToWx(text)).x;
        };
        controls.m_nBaseUnitX = ConvertDialogToPixels(wxSize(4, 0)).x;
        const ControlKind* previous = nullptr;
        for (const DialogControls::Control& c : controls.All()) {
            wxWindow* view = nullptr;
            if ((c.def->style & platform::DCS_CUSTOM) && m_customViews) {
                const short cx = platform::ControlWidth(*c.def, controls.TemplateLanguage());
                view = m_customViews->CreateView(this, c, ConvertDialogToPixels(wxPoint(c.def->x, c.def->y)),
                                                 ConvertDialogToPixels(wxSize(cx, c.def->cy)));
                if (view && !c.visible) view->Hide();
                if (!view) m_builtInViews.insert(m_views.size());
            }
            if (!view) view = CreateView(c, previous && *previous == ControlKind::RadioButton);
            m_views.push_back(view);
            previous = &c.def->kind;
        }
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { OnClick(e.GetId()); });
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { OnClick(e.GetId()); });
        Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& e) { OnClick(e.GetId()); });
        // Commands the dialog knows without a control of their own.
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { OnCommandWithoutControl(e.GetId()); });
        Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& e) { OnClick(e.GetId()); });
        Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnSelect(e.GetId()); });
        Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { OnSelect(e.GetId()); });
        Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { OnSelect(e.GetId(), e.GetInt()); });
        Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) { OnDoubleClick(e.GetId()); });
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
        // Work a worker thread posts reaches the dialog on this thread.
        m_dialog.SetPostListener([this] { this->CallAfter(&ControlsWindow::OnPosted); });
        Bind(wxEVT_TEXT, [this](wxCommandEvent& e) { OnTextChanged(e.GetId()); });
        // Escape and the close box cancel as the dialog decides. The
        // toolkit's own Escape handling looks for its stock Cancel id, which
        // template buttons do not carry.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancelRequest(); });
        // Keys reach the dialog before the controls: GTK moves the focus on
        // Ctrl+Tab itself unless the dialog consumes it here. A page hears
        // them first; what it leaves goes on to its owner. Enter on a page
        // is the page's own OK, so it never reaches the owner's default button.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE)
                OnCancelRequest();
            else if (!kIsDialog && (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER))
                OnPageOk();
            else if (!OnKey(e))
                e.Skip();
        });
        if constexpr (kIsDialog) this->CentreOnParent();
    }

    // The edits go before this window's members: no focus event may reach
    // them. The controls may be gone already (a modeless window is
    // destroyed after its owner let them go): only the views are asked.
    ~ControlsWindow() override {
        for (size_t i = 0; i < m_views.size(); ++i)
            if (auto* edit = dynamic_cast<wxTextCtrl*>(m_views[i]))
                edit->Unbind(wxEVT_KILL_FOCUS, &ControlsWindow::OnEditKillFocus, this);
        Disconnect();
        if constexpr (kIsDialog) {
            auto& open = OpenWindows();
            open.erase(std::remove(open.begin(), open.end(), this), open.end());
        }
    }

    // Initialises the dialog on its controls and shows it until it ends.
    int Run() {
        ListenToDialog();
        // Dialog code that works for a while (a bus search) shows its state
        // first: painted at once, without taking the operator's input.
        m_dialog.SetChangeListener([this] {
            if (m_bFaulted || m_bDisconnected) return;
            ShowDialogState();
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
        });
        Guarded([this] { m_dialog.Attach(m_controls); });
        if (!m_dialog.IsEnded() && !m_bFaulted) {
            FocusFirstControl();
            ShowDialogState();
            FitTexts();
            this->CentreOnParent();
            this->ShowModal();
        }
        m_timer.Stop();
        return m_dialog.IsEnded() && !m_bFaulted ? m_dialog.Result() : IDCANCEL;
    }

    // Initialises the dialog on its controls and leaves it open beside its
    // parent; it follows what program code changes from then on.
    void OpenModeless() {
        ListenToDialog();
        Guarded([this] { m_dialog.Attach(m_controls); });
        if (!m_dialog.IsEnded() && !m_bFaulted) {
            ShowDialogState();
            FitTexts();
        }
    }

    // The first control that takes input has the focus when the window
    // opens, except a list: the toolkit would choose its first entry on
    // its own when it takes the focus, so the operator starts elsewhere.
    void FocusFirstControl() {
        for (size_t i = 0; i < m_views.size(); ++i) {
            const DialogControls::Control& c = m_controls.All()[i];
            const ControlKind kind = c.def->kind;
            if (!c.enabled || !c.visible || IsLabel(kind) || kind == ControlKind::Picture || kind == ControlKind::ListBox)
                continue;
            if (kind == ControlKind::Edit && (c.def->style & platform::DCS_READONLY)) continue;
            // In a group of radio buttons the keyboard starts on the chosen
            // one, so a Space pressed at once changes nothing.
            const size_t chosen = kind == ControlKind::RadioButton ? ChosenRadio(i) : i;
            m_views[chosen]->SetFocus();
            return;
        }
    }

    // The checked radio button of the group that the one at index first
    // belongs to, else first itself. A group runs over radio buttons that
    // follow each other, up to one that starts a group of its own.
    size_t ChosenRadio(size_t first) const {
        const auto& all = m_controls.All();
        for (size_t i = first; i < all.size() && i < m_views.size(); ++i) {
            const DialogControls::Control& c = all[i];
            if (c.def->kind != ControlKind::RadioButton || (i > first && (c.def->style & platform::DCS_GROUP))) break;
            if (c.check && c.enabled && c.visible) return i;
        }
        return first;
    }

    // The dialog object goes: no event reaches it from now on.
    void Disconnect() {
        if (m_bDisconnected) return;
        m_bDisconnected = true;
        m_timer.Stop();
        m_dialog.SetPostListener(nullptr);
        for (ControlsWindow<wxPanel>* page : m_pages) page->Disconnect();
        m_dialog.SetPageListener(nullptr);
        m_dialog.SetChangeListener(nullptr);
        m_dialog.SetActRunner(nullptr);
        m_dialog.Detach();
    }

private:
    // Program code that changed the controls, and the custom views' work
    // on the dialog, reach the screen.
    void ListenToDialog() {
        m_dialog.SetChangeListener([this] {
            if (!m_bFaulted && !m_bDisconnected) ShowDialogState();
        });
        m_dialog.SetActRunner([this](const std::function<void()>& fn) {
            if (m_bDisconnected || m_bFaulted) return;
            TakeInput();
            Guarded(fn);
            AfterDialogCode();
        });
        m_dialog.SetPageListener([this](platform::Dialog& page, int frameId) { BuildPage(page, frameId); });
    }

    // A child page's window inside the view of its frame; a fault in the
    // page's code cancels this dialog.
    void BuildPage(platform::Dialog& page, int frameId) {
        for (size_t i = 0; i < m_views.size(); ++i) {
            if (m_controls.All()[i].def->id != frameId) continue;
            auto* window = new ControlsWindow<wxPanel>(m_views[i], page, page.Controls());
            window->m_onFault = [this] { Fault(); };
            window->ListenToDialog();
            window->ShowDialogState();
            window->FitTexts();
            m_pages.push_back(window);
            return;
        }
    }

    wxWindow* CreateView(const DialogControls::Control& control, bool afterRadio) {
        const platform::DialogControl& def = *control.def;
        const wxPoint pos = ConvertDialogToPixels(wxPoint(def.x, def.y));
        const wxSize size = ConvertDialogToPixels(wxSize(platform::ControlWidth(def, m_controls.TemplateLanguage()), def.cy));
        const wxString text = ToWx(CString(platform::TemplateText(def.english, def.german, m_controls.TemplateLanguage())));
        const int id = def.id;
        wxWindow* view = nullptr;
        switch (def.kind) {
            case ControlKind::Picture: {
                if (def.style & platform::DCS_PAGEFRAME) {
                    view = new wxPanel(this, id, pos, size, wxTAB_TRAVERSAL);
                    break;
                }
                if (IsColourFrame(def)) {
                    view = new wxPanel(this, id, pos, size, wxBORDER_SUNKEN);
                    break;
                }
                if (IsImageFrame(def)) {
                    view = new ImageFrame(this, id, pos, size);
                    break;
                }
                // Item pictures are resources of the plug-in, which the
                // program cannot load: the built-in device picture stands in.
                // The system's warning icon is the toolkit's.
                wxImage image = std::string(def.english ? def.english : "") == "IDI_WARNING"
                                        ? wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX).ConvertToImage()
                                        : builtin::DutPicture().ConvertToImage();
                view = new wxStaticBitmap(this, id, wxBitmap(image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH)), pos,
                                          size);
                break;
            }
            case ControlKind::GroupBox: view = new wxStaticBox(this, id, text, pos, size); break;
            case ControlKind::Label:
                view = new wxStaticText(this, id, text, pos, size,
                                        wxST_NO_AUTORESIZE | ((def.style & platform::DCS_CENTER) ? wxALIGN_CENTRE_HORIZONTAL : 0));
                break;
            case ControlKind::Edit:
                view = new wxTextCtrl(this, id, wxEmptyString, pos, size,
                                      ((def.style & platform::DCS_READONLY) ? wxTE_READONLY : 0) |
                                          ((def.style & platform::DCS_CENTER) ? wxTE_CENTRE : 0) |
                                          ((def.style & platform::DCS_MULTILINE) ? wxTE_MULTILINE | wxHSCROLL : 0) |
                                          ((def.style & platform::DCS_PASSWORD) ? wxTE_PASSWORD : 0));
                view->Bind(wxEVT_KILL_FOCUS, &ControlsWindow::OnEditKillFocus, this);
                break;
            case ControlKind::CheckBox:
                if (IsPushLike(def))
                    view = new TextButton<wxToggleButton>(this, id, text, pos, size);
                else
                    view = new wxCheckBox(this, id, text, pos, size);
                break;
            case ControlKind::RadioButton:
                view = new wxRadioButton(this, id, text, pos, size,
                                         (!afterRadio || (def.style & platform::DCS_GROUP)) ? wxRB_GROUP : 0);
                break;
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* button = new TextButton<wxButton>(this, id, text, pos, size);
                if (def.kind == ControlKind::DefaultPushButton) button->SetDefault();
                view = button;
                break;
            }
            case ControlKind::ComboBox:
                view = new wxComboBox(this, id, wxEmptyString, pos, wxSize(size.x, -1), EntryViews(control),
                                      wxCB_DROPDOWN);
                break;
            case ControlKind::ListBox: {
                // The dialog keeps the entries in their order; the toolkit
                // shows them as they are.
                long selection = wxLB_SINGLE;
                if (def.style & platform::DCS_MULTIPLESEL) selection = wxLB_MULTIPLE;
                if (def.style & platform::DCS_EXTENDEDSEL) selection = wxLB_EXTENDED;
                view = new wxListBox(this, id, pos, size, 0, nullptr, selection | wxLB_HSCROLL);
                break;
            }
            case ControlKind::DropDownList:
                // The template's height includes the opened list; the closed
                // box takes the toolkit's own height.
                view = new wxChoice(this, id, pos, wxSize(size.x, -1), EntryViews(control));
                break;
        }
        if (view && !control.visible) view->Hide();
        return view;
    }

    // Widens the window where a control cannot hold its text in the
    // toolkit's font (app/shell/toolkit/TextRoom.h). Once, after the dialog has
    // shown its first state: the texts and entries it sets at its start
    // count as well as the template's.
    void FitTexts() {
        if (m_bFitted) return;
        m_bFitted = true;
        std::vector<textroom::Span> spans;
        std::vector<wxWindow*> placed;  // the view of each span
        for (size_t i = 0; i < m_views.size(); ++i) {
            wxWindow* view = m_views[i];
            if (!view) continue;
            // A view of the dialog's own left hidden (one that only keeps
            // texts for another view to draw) stands nowhere.
            if (IsCustom(i) && !view->IsShown()) continue;
            const platform::DialogControl& def = *m_controls.All()[i].def;
            // The rows a control covers as shown: a drop-down list's template
            // height holds its opened list.
            const wxRect shown = view->GetRect();
            const int needed = IsCustom(i) ? m_customViews->TextRoom(view, m_controls.All()[i]) : NeededWidth(def, view);
            const int right = def.x + platform::ControlWidth(def, m_controls.TemplateLanguage());
            spans.push_back({def.x, right, shown.width, needed, shown.y, shown.y + shown.height, shown.x});
            placed.push_back(view);
        }
        const textroom::Widening widening = textroom::Widening::For(spans);
        if (!widening.IsNone()) {
            for (size_t i = 0; i < placed.size(); ++i) {
                const int left = widening.Left(i);
                const int right = widening.Right(i);
                if (left == 0 && right == 0) continue;
                const wxRect shown = placed[i]->GetRect();
                placed[i]->SetSize(shown.x + left, shown.y, shown.width + right - left, shown.height);
            }
            if constexpr (kIsDialog) {
                const wxSize client = this->GetClientSize();
                this->SetClientSize(client.x + widening.Width(), client.y);
            }
        }
        LineUpGroups();
    }

    // Groups whose frames end at one place in the template end at one place
    // on the screen: a group that widened for what it holds takes the others
    // of its column along (and the rounding of dialog units leaves none a
    // pixel short), as far as nothing stands in their way in their rows.
    void LineUpGroups() {
        std::map<int, int> furthest;  // template right edge -> the furthest right edge on the screen
        auto templateRight = [this](size_t i) {
            const platform::DialogControl& def = *m_controls.All()[i].def;
            return def.x + platform::ControlWidth(def, m_controls.TemplateLanguage());
        };
        auto isGroup = [this](size_t i) {
            return m_views[i] && m_controls.All()[i].def->kind == ControlKind::GroupBox && m_controls.All()[i].visible;
        };
        for (size_t i = 0; i < m_views.size(); ++i)
            if (isGroup(i)) {
                int& right = furthest[templateRight(i)];
                right = std::max(right, m_views[i]->GetRect().GetRight());
            }
        for (size_t i = 0; i < m_views.size(); ++i) {
            if (!isGroup(i)) continue;
            const wxRect frame = m_views[i]->GetRect();
            const int target = furthest[templateRight(i)];
            if (target <= frame.GetRight()) continue;
            bool blocked = false;
            for (size_t j = 0; j < m_views.size() && !blocked; ++j) {
                if (j == i || !m_views[j] || !m_controls.All()[j].visible) continue;
                const wxRect other = m_views[j]->GetRect();
                const bool sameRows = other.y <= frame.GetBottom() && frame.y <= other.GetBottom();
                blocked = sameRows && other.x > frame.GetRight() && other.x <= target;
            }
            if (!blocked) m_views[i]->SetSize(frame.x, frame.y, target - frame.x + 1, frame.height);
        }
    }

    // The pixels a control's text needs in its font; 0 for a control
    // without a text of its own to fit.
    static int NeededWidth(const platform::DialogControl& def, wxWindow* view) {
        switch (def.kind) {
            case ControlKind::Label: {
                const wxString text = static_cast<wxControl*>(view)->GetLabelText();
                if (text.empty()) return 0;
                // The toolkit breaks a label's text at blanks into the lines its height holds.
                const int lines = view->GetSize().y / std::max(1, view->GetCharHeight());
                return textroom::WrappedWidth(text.utf8_string(), lines, [view](const std::string& piece) {
                    return view->GetTextExtent(wxString::FromUTF8(piece)).x;
                });
            }
            case ControlKind::GroupBox: {
                const wxString text = static_cast<wxControl*>(view)->GetLabelText();
                // The frame's title stands a little inside its corners.
                return text.empty() ? 0 : view->GetTextExtent(text).x + 2 * view->GetCharWidth();
            }
            case ControlKind::CheckBox:
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton:
                if (auto* button = dynamic_cast<const NeedsRoom*>(view)) return button->TextRoom();
                return view->GetBestSize().x;
            case ControlKind::RadioButton:
            case ControlKind::DropDownList: return view->GetBestSize().x;
            case ControlKind::ListBox:
                // The toolkit's list does not scroll sideways: it is as wide
                // as its widest entry (and the scroll bar beside the entries).
                if (static_cast<wxListBox*>(view)->IsEmpty()) return 0;
                view->InvalidateBestSize();
                return view->GetBestSize().x;
            default: return 0;
        }
    }

    // The operator's input into the model: texts typed and choices made,
    // on the pages too.
    void TakeInput() {
        for (ControlsWindow<wxPanel>* page : m_pages) page->TakeInput();
        for (size_t i = 0; i < m_views.size(); ++i) {
            DialogControls::Control& c = m_controls.All()[i];
            wxWindow* view = m_views[i];
            if (IsCustom(i)) continue;  // its view keeps the model itself
            switch (c.def->kind) {
                case ControlKind::Edit: c.text = EditText(c, static_cast<wxTextCtrl*>(view)->GetValue()); break;
                case ControlKind::ComboBox:
                    m_controls.SetTypedText(c.def->id, FromWx(static_cast<wxComboBox*>(view)->GetValue()));
                    break;
                case ControlKind::ListBox: {
                    auto* list = static_cast<wxListBox*>(view);
                    if (m_controls.IsMultiSelect(c.def->id)) {
                        const size_t rows = std::min<size_t>(c.rowSelected.size(), list->GetCount());
                        for (size_t row = 0; row < rows; ++row)
                            c.rowSelected[row] = list->IsSelected(static_cast<int>(row));
                        if (list->GetCount() > 0) c.topRow = list->GetTopItem();
                        break;
                    }
                    const int chosen = list->GetSelection();
                    c.selection = chosen >= 0 && chosen < static_cast<int>(c.entries.size()) ? chosen : -1;
                    c.text = c.selection >= 0 ? c.entries[static_cast<size_t>(c.selection)] : CString();
                    break;
                }
                case ControlKind::DropDownList: {
                    // The toolkit gives an entry's index or -1.
                    c.selection = static_cast<wxChoice*>(view)->GetSelection();
                    c.text = c.selection >= 0 ? c.entries[static_cast<size_t>(c.selection)] : CString();
                    break;
                }
                default: break;
            }
        }
    }

    // The model onto the screen.
    void ShowDialogState() {
        // Moving the focus and writing texts here raise edit events of their own.
        const bool showing = m_bShowingState;
        m_bShowingState = true;
        ShowControls();
        if constexpr (!kIsDialog) ShowPlace();
        // Dialog code may have worked on its pages: their controls and places.
        for (ControlsWindow<wxPanel>* page : m_pages) page->ShowDialogState();
        m_bShowingState = showing;
    }

    // A page where its dialog put it, as large as its frame.
    void ShowPlace() {
        const DialogControls::PagePlace& place = m_controls.m_page;
        const wxSize size = this->GetParent()->GetClientSize();
        if (this->GetSize() != size) this->SetSize(size);
        if (this->GetPosition() != wxPoint(place.x, place.y)) this->Move(place.x, place.y);
        if (this->IsShown() != place.shown) this->Show(place.shown);
    }

    // A list box's entries onto the screen; whether it has any. A list that
    // only grew since (a log the dialog appends to, such as the demo
    // script's commands) gets just its new rows: setting every row anew
    // makes the toolkit measure each one again, which made a long run's log
    // cost time in the square of its length.
    bool ShowListEntries(size_t index, const DialogControls::Control& c, wxListBox* list) {
        std::vector<CString>& shown = m_shownEntries[index];
        if (shown == c.entries) return !shown.empty();
        const bool grew =
            c.entries.size() > shown.size() && std::equal(shown.begin(), shown.end(), c.entries.begin());
        if (grew) {
            wxArrayString added;
            for (size_t row = shown.size(); row < c.entries.size(); ++row)
                added.Add(ListEntryView(c, c.entries[row], list));
            list->Append(added);
            shown.insert(shown.end(), c.entries.begin() + static_cast<std::ptrdiff_t>(shown.size()), c.entries.end());
        } else {
            list->Set(EntryViews(c, list));
            shown = c.entries;
        }
        return !shown.empty();
    }

    void ShowControls() {
        if constexpr (kIsDialog) {
            const wxString caption = ToWx(m_controls.Caption());
            if (this->GetTitle() != caption) this->SetTitle(caption);
        }
        const wxColour background = m_controls.m_background ? ToWx(*m_controls.m_background) : m_normalBackground;
        if (GetBackgroundColour() != background) {
            SetBackgroundColour(background);
            Refresh();
        }
        for (size_t i = 0; i < m_views.size(); ++i) {
            const DialogControls::Control& c = m_controls.All()[i];
            wxWindow* view = m_views[i];
            if (IsCustom(i)) {
                m_customViews->ShowState(view, c);
                ShowLook(c, view);
                continue;
            }
            const wxString text = ToWx(c.text);
            switch (c.def->kind) {
                case ControlKind::Edit: {
                    auto* edit = static_cast<wxTextCtrl*>(view);
                    const wxString shown = EditView(c, text);
                    if (edit->GetValue() != shown) edit->ChangeValue(shown);
                    break;
                }
                case ControlKind::ComboBox: {
                    auto* combo = static_cast<wxComboBox*>(view);
                    // Entries the dialog added or removed since.
                    const wxArrayString entries = EntryViews(c);
                    if (combo->GetStrings() != entries) combo->Set(entries);
                    if (combo->GetValue() != text) combo->ChangeValue(text);
                    break;
                }
                case ControlKind::DropDownList: {
                    auto* list = static_cast<wxChoice*>(view);
                    // Entries the dialog added, removed or reset since.
                    const wxArrayString entries = EntryViews(c);
                    if (list->GetStrings() != entries) list->Set(entries);
                    if (list->GetSelection() != c.selection) list->SetSelection(c.selection);
                    break;
                }
                case ControlKind::ListBox: {
                    auto* list = static_cast<wxListBox*>(view);
                    const bool hasEntries = ShowListEntries(i, c, list);
                    if (m_controls.IsMultiSelect(c.def->id)) {
                        for (size_t row = 0; row < c.rowSelected.size(); ++row)
                            if (list->IsSelected(static_cast<int>(row)) != c.rowSelected[row]) {
                                if (c.rowSelected[row])
                                    list->SetSelection(static_cast<int>(row));
                                else
                                    list->Deselect(static_cast<int>(row));
                            }
                        if (hasEntries && list->GetTopItem() != c.topRow) list->SetFirstItem(c.topRow);
                        break;
                    }
                    if (list->GetSelection() != c.selection) {
                        if (c.selection >= 0)
                            list->SetSelection(c.selection);
                        else
                            list->SetSelection(wxNOT_FOUND);
                    }
                    break;
                }
                case ControlKind::Picture:
                    if (IsImageFrame(*c.def)) static_cast<ImageFrame*>(view)->ShowImage(c.image);
                    if (IsColourFrame(*c.def)) {
                        const wxColour fill = c.fill ? ToWx(*c.fill) : m_normalBackground;
                        if (view->GetBackgroundColour() != fill) {
                            view->SetBackgroundColour(fill);
                            view->Refresh();
                        }
                    }
                    break;
                case ControlKind::CheckBox:
                    if (IsPushLike(*c.def))
                        static_cast<wxToggleButton*>(view)->SetValue(c.check != 0);
                    else
                        static_cast<wxCheckBox*>(view)->SetValue(c.check != 0);
                    if (view->GetLabel() != text) view->SetLabel(text);
                    break;
                case ControlKind::RadioButton:
                    // A radio button cannot be cleared on its own; setting the
                    // checked one clears the rest of its group.
                    if (c.check) static_cast<wxRadioButton*>(view)->SetValue(true);
                    if (view->GetLabel() != text) view->SetLabel(text);
                    break;
                case ControlKind::Label:
                case ControlKind::GroupBox:
                case ControlKind::PushButton:
                case ControlKind::DefaultPushButton:
                    if (view->GetLabel() != text) view->SetLabel(text);
                    break;
                default: break;
            }
            // Transparent labels show the painted background; others keep the
            // normal one. Check boxes and radio buttons are left to the
            // toolkit, which draws them over the dialog's background: a
            // colour set on them takes the filled look from their marks.
            if (IsLabel(c.def->kind)) {
                if (!c.backColour) view->SetBackgroundColour(m_controls.m_bLabelsTransparent ? background : m_normalBackground);
                view->Refresh();
            }
            ShowLook(c, view);
            if (view->IsEnabled() != c.enabled) view->Enable(c.enabled);
            if (view->IsShown() != c.visible) view->Show(c.visible);
        }
        if (m_controls.m_nFocus != 0 && m_controls.Has(m_controls.m_nFocus)) {
            if (wxWindow* focus = FindWindow(m_controls.m_nFocus)) {
                focus->SetFocus();
                if (auto* edit = dynamic_cast<wxTextCtrl*>(focus); edit && m_controls.m_bFocusTextSelected)
                    edit->SelectAll();
            }
            m_controls.m_nFocus = 0;  // taken; a later failed check sets it again
            m_controls.m_bFocusTextSelected = false;
        }
        FollowTimer();
    }

    bool IsCustom(size_t i) const {
        return m_customViews && (m_controls.All()[i].def->style & platform::DCS_CUSTOM) && m_builtInViews.count(i) == 0;
    }

    // A control's own colours and font.
    void ShowLook(const DialogControls::Control& c, wxWindow* view) {
        ShowTextColour(c, view);
        if (c.backColour && view->GetBackgroundColour() != ToWx(*c.backColour)) {
            view->SetBackgroundColour(ToWx(*c.backColour));
            view->Refresh();
        } else if (!c.backColour && m_ownBackground.count(view)) {
            view->SetBackgroundColour(wxNullColour);
            view->Refresh();
        }
        if (c.backColour)
            m_ownBackground.insert(view);
        else
            m_ownBackground.erase(view);
        if (c.font || m_ownFont.count(view)) {
            const wxFont font = c.font ? ToWx(*c.font, GetFont()) : GetFont();
            if (view->GetFont() != font) {
                view->SetFont(font);
                view->Refresh();
            }
            if (c.font)
                m_ownFont.insert(view);
            else
                m_ownFont.erase(view);
        }
    }

    // A control's own text colour, else the labels' colour for a label,
    // else the toolkit's.
    void ShowTextColour(const DialogControls::Control& c, wxWindow* view) {
        wxColour foreground = wxNullColour;
        if (c.textColour)
            foreground = ToWx(*c.textColour);
        else if (m_controls.m_labelColour && IsLabel(c.def->kind))
            foreground = ToWx(*m_controls.m_labelColour);
        if (view->GetForegroundColour() == foreground) return;
        view->SetForegroundColour(foreground);
        view->Refresh();
    }

    // A key for the dialog; true when it consumed the key.
    bool OnKey(const wxKeyEvent& e) {
        if (m_bDisconnected || m_bFaulted || m_dialog.IsEnded()) return false;
        const int key = VirtualKey(e.GetKeyCode());
        if (key == 0) return false;
        UINT modifiers = 0;
        if (e.ControlDown()) modifiers |= platform::KEY_CTRL;
        if (e.ShiftDown()) modifiers |= platform::KEY_SHIFT;
        if (e.AltDown()) modifiers |= platform::KEY_ALT;
        TakeInput();
        bool consumed = false;
        Guarded([this, key, modifiers, &consumed] { consumed = m_dialog.PressKey(key, modifiers); });
        AfterDialogCode();
        return consumed;
    }

    // The dialog's timer as the dialog has set or killed it.
    void FollowTimer() {
        const UINT elapse = m_dialog.TimerElapse();
        if (elapse == 0) {
            m_timer.Stop();
            m_timerElapse = 0;
        } else if (!m_timer.IsRunning() || elapse != m_timerElapse || m_dialog.TimerId() != m_timerId ||
                   m_dialog.TimerStarts() != m_timerStarts) {
            m_timerElapse = elapse;
            m_timerId = m_dialog.TimerId();
            m_timerStarts = m_dialog.TimerStarts();
            m_timer.Start(static_cast<int>(elapse));
        }
    }

    void OnClick(int id) {
        if (m_bDisconnected || !m_controls.Has(id)) return;
        TakeInput();
        // The dialog changes a check box's state itself on a click: give it
        // the state from before the click.
        for (size_t i = 0; i < m_views.size(); ++i) {
            DialogControls::Control& c = m_controls.All()[i];
            if (c.def->id != id || c.def->kind != ControlKind::CheckBox || IsCustom(i)) continue;
            const bool shown = IsPushLike(*c.def) ? static_cast<wxToggleButton*>(m_views[i])->GetValue()
                                                  : static_cast<wxCheckBox*>(m_views[i])->GetValue();
            c.check = shown ? 0 : 1;
        }
        Guarded([this, id] { m_dialog.Click(id); });
        AfterDialogCode();
    }

    void OnCommandWithoutControl(int id) {
        if (m_bDisconnected || m_bFaulted || m_dialog.IsEnded() || m_controls.Has(id)) return;
        TakeInput();
        Guarded([this, id] { m_dialog.Command(id); });
        AfterDialogCode();
    }

    void OnSelect(int id, int row = -1) {
        if (m_bDisconnected || !m_controls.Has(id)) return;
        TakeInput();
        if (m_controls.IsMultiSelect(id)) {
            // The rows are taken already; the row the operator clicked has the caret.
            if (row >= 0) m_controls.SetCaretIndex(id, row);
            Guarded([this, id] { m_dialog.SelectionChanged(id); });
            AfterDialogCode();
            return;
        }
        Guarded([this, id] { m_dialog.Select(id, m_controls.GetCurSel(id)); });
        AfterDialogCode();
    }

    void OnDoubleClick(int id) {
        if (m_bDisconnected || !m_controls.Has(id)) return;
        TakeInput();
        Guarded([this, id] { m_dialog.DoubleClick(id, m_controls.GetCurSel(id)); });
        AfterDialogCode();
    }

    // Typing into an edit and leaving it reach the dialog, unless they
    // happen while dialog code runs (a message box it shows takes the focus)
    // or while the window shows the dialog's state.
    bool TakesEditEvents(int id) const {
        return !m_bDisconnected && !m_bInDialogCode && !m_bShowingState && !m_bFaulted && !m_dialog.IsEnded() && m_controls.Has(id) &&
               m_controls.At(id).def->kind == ControlKind::Edit;
    }

    void OnTextChanged(int id) {
        if (!TakesEditEvents(id)) return;
        TakeInput();
        Guarded([this, id] { m_dialog.EditChanged(id); });
        AfterDialogCode();
    }

    void OnEditKillFocus(wxFocusEvent& e) {
        e.Skip();
        const int id = e.GetId();
        if (!TakesEditEvents(id)) return;
        TakeInput();
        Guarded([this, id] { m_dialog.Leave(id); });
        AfterDialogCode();
    }

    void OnCancelRequest() {
        if (m_bDisconnected) return;
        // A modeless window closes by hiding; its dialog stays as it is.
        if constexpr (kIsDialog) {
            if (!this->IsModal()) {
                m_bClosedByOperator = true;
                this->Hide();
                return;
            }
        }
        TakeInput();
        Guarded([this] { m_dialog.OnCommand(IDCANCEL); });
        AfterDialogCode();
    }

    void OnPosted() {
        if (m_bDisconnected) return;
        TakeInput();
        Guarded([this] { m_dialog.RunPosted(); });
        AfterDialogCode();
    }

    void OnPageOk() {
        if (m_bDisconnected || m_bFaulted) return;
        TakeInput();
        Guarded([this] { m_dialog.OnCommand(IDOK); });
        AfterDialogCode();
    }

    void OnTick() {
        if (m_bDisconnected) return;
        TakeInput();
        Guarded([this] { m_dialog.OnTimer(m_timerId); });
        AfterDialogCode();
    }

    void AfterDialogCode() {
        if (m_bFaulted) return;
        if (m_dialog.IsEnded() && kIsDialog) {
            m_timer.Stop();
            EndWindow(m_dialog.Result());
            return;
        }
        ShowDialogState();
    }

    // Ends the modal dialog with a result, or hides a modeless one; a page
    // stays with its owner.
    void EndWindow(int result) {
        if constexpr (kIsDialog) {
            if (this->IsModal())
                this->EndModal(result);
            else
                this->Hide();
        }
    }

    void Fault() {
        m_bFaulted = true;
        m_timer.Stop();
        if constexpr (kIsDialog)
            EndWindow(IDCANCEL);
        else if (m_onFault)
            m_onFault();
    }

    // A fault in a dialog's code cancels the dialog instead of ending the program.
    template <typename Fn>
    void Guarded(Fn fn) {
        struct InDialogCode {
            bool& flag;
            bool before = flag;
            explicit InDialogCode(bool& f) : flag(f) { flag = true; }
            ~InDialogCode() { flag = before; }
        } inDialogCode(m_bInDialogCode);
        try {
            fn();
        } catch (const std::exception& e) {
            platform::OutputDebugString((std::string("dialog cancelled: ") + e.what() + "\n").c_str());
            Fault();
        }
    }

    platform::Dialog& m_dialog;
    DialogControls& m_controls;
    CustomViews* m_customViews = nullptr;
    std::vector<ControlsWindow<wxPanel>*> m_pages;  // child windows of the frames' views
    std::function<void()> m_onFault;                // a page: its owner cancels

    template <class>
    friend class ControlsWindow;
    std::set<size_t> m_builtInViews;     // custom controls whose views the host built
    std::map<size_t, std::vector<CString>> m_shownEntries;  // a list box's entries as last put on screen
    std::set<wxWindow*> m_ownBackground; // views showing a background of their own
    std::set<wxWindow*> m_ownFont;       // views showing a font of their own
    std::vector<wxWindow*> m_views;  // in template order, one for each control
    wxTimer m_timer;
    UINT m_timerId = 0;
    UINT m_timerElapse = 0;
    UINT m_timerStarts = 0;
    wxColour m_normalBackground;
    bool m_bFaulted = false;
    bool m_bFitted = false;
    bool m_bInDialogCode = false;
    bool m_bShowingState = false;
    bool m_bDisconnected = false;

public:
    // A modeless window the operator closed (close box or Escape).
    bool m_bClosedByOperator = false;
};

using TemplateWindow = ControlsWindow<wxDialog>;

}  // namespace

int RunDialog(platform::Dialog& dialog, wxWindow* parent, CustomViews* views) {
    const platform::DialogTemplate* dlgTemplate = platform::FindDialogTemplate(dialog.Module(), dialog.TemplateId());
    if (!dlgTemplate) {
        platform::OutputDebugString(("no dialog template " + std::to_string(dialog.TemplateId()) + "\n").c_str());
        return IDCANCEL;
    }
    DialogControls controls(*dlgTemplate, dialog.TemplateLanguage());
    // Lists that grey out entries have a view of the program's own, also in
    // the dialogs of the plug-ins, which know nothing of the toolkit.
    std::unique_ptr<CustomViews> greying;
    if (!views && !dynamic_cast<CustomViews*>(&dialog)) {
        greying = DisabledItemComboViews(dialog);
        views = greying.get();
    }
    int result = IDCANCEL;
    {
        TemplateWindow window(InnermostWindow(parent), dialog, controls, views);
        result = window.Run();
        window.Disconnect();
    }
    return result;
}

wxWindow* InnermostWindow(wxWindow* fallback) {
    for (auto it = OpenWindows().rbegin(); it != OpenWindows().rend(); ++it)
        if ((*it)->IsModal()) return *it;
    // The operator message stays on top of the main window: a box or
    // prompt under it would wait unseen, with the message's OK dead.
    if (wxWindow* message = ShownOperatorMessage()) return message;
    return fallback;
}

bool StaysOnTop(const wxWindow* window) {
    const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
    return top && top->HasFlag(wxSTAY_ON_TOP);
}

struct ModelessWindow::Parts {
    std::unique_ptr<DialogControls> controls;
    wxWeakRef<TemplateWindow> window;
};

ModelessWindow::ModelessWindow(platform::Dialog& dialog, wxWindow* parent) : m_parts(std::make_unique<Parts>()) {
    const platform::DialogTemplate* dlgTemplate = platform::FindDialogTemplate(dialog.Module(), dialog.TemplateId());
    if (!dlgTemplate) {
        platform::OutputDebugString(("no dialog template " + std::to_string(dialog.TemplateId()) + "\n").c_str());
        return;
    }
    m_parts->controls = std::make_unique<DialogControls>(*dlgTemplate, dialog.TemplateLanguage());
    auto* window = new TemplateWindow(parent, dialog, *m_parts->controls);
    m_parts->window = window;
    window->OpenModeless();
}

ModelessWindow::~ModelessWindow() {
    if (TemplateWindow* window = m_parts->window) {
        window->Disconnect();
        window->Destroy();
    }
}

wxDialog* ModelessWindow::Window() const { return m_parts->window; }

void ModelessWindow::Show(bool show) {
    TemplateWindow* window = m_parts->window;
    if (!window) return;
    // Shown beside the main window without taking the keyboard from it.
    if (show) window->m_bClosedByOperator = false;
    if (show && !window->IsShown())
        window->ShowWithoutActivating();
    else if (!show && window->IsShown())
        window->Hide();
}

bool ModelessWindow::IsShown() const {
    TemplateWindow* window = m_parts->window;
    return window && window->IsShown();
}

bool ModelessWindow::ClosedByOperator() const {
    TemplateWindow* window = m_parts->window;
    return window && window->m_bClosedByOperator;
}

}  // namespace wxdialoghost
