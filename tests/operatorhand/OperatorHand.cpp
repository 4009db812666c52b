#include "tests/operatorhand/OperatorHand.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/vlbox.h>

#include "app/shell/toolkit/DrawnRows.h"

namespace operatorhand {
namespace {
// Often enough that a run is not held up, seldom enough to let a dialog
// show itself before it is answered.
constexpr int kLookEveryMs = 50;
}  // namespace

wxDialog* OpenModalDialog() {
    // The toolkit lists its top-level windows in the order they were made:
    // a dialog opened from another comes after it.
    wxDialog* innermost = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) innermost = dialog;
    return innermost;
}

std::string EditText(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

void Type(wxDialog& dialog, int id, const char* text) {
    // An edit, or the edit field of a combo box.
    if (auto* edit = dynamic_cast<wxTextEntry*>(dialog.FindWindow(id))) edit->SetValue(wxString::FromUTF8(text));
}

void ClickCheckBox(wxDialog& dialog, int id) {
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
    if (!box) return;
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
}

void ChooseEntry(wxDialog& dialog, int id, int index) {
    if (auto* entries = dynamic_cast<wxListBox*>(dialog.FindWindow(id))) {
        entries->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX, id);
        event.SetEventObject(entries);
        event.SetInt(index);
        entries->GetEventHandler()->ProcessEvent(event);
        return;
    }
    // A combo box chooses into its edit field, and says so as a combo box.
    if (auto* combo = dynamic_cast<wxComboBox*>(dialog.FindWindow(id))) {
        combo->SetSelection(index);
        wxCommandEvent event(wxEVT_COMBOBOX, id);
        event.SetEventObject(combo);
        event.SetInt(index);
        combo->GetEventHandler()->ProcessEvent(event);
        return;
    }
    auto* list = dynamic_cast<wxChoice*>(dialog.FindWindow(id));
    if (!list) return;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

void DoubleClickEntry(wxDialog& dialog, int id, int index) {
    auto* entries = dynamic_cast<wxListBox*>(dialog.FindWindow(id));
    if (!entries) return;
    entries->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX_DCLICK, id);
    event.SetEventObject(entries);
    event.SetInt(index);
    entries->GetEventHandler()->ProcessEvent(event);
}

void ClickRadio(wxDialog& dialog, int id) {
    auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(id));
    if (!radio) return;
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
}

void LeaveControl(wxDialog& dialog, int id) {
    wxWindow* control = dialog.FindWindow(id);
    if (!control) return;
    wxFocusEvent event(wxEVT_KILL_FOCUS, id);
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

bool PressKeyInDialog(wxDialog& dialog, int keyCode, bool ctrl) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetControlDown(ctrl);
    event.SetEventObject(&dialog);
    return dialog.GetEventHandler()->ProcessEvent(event) && !event.GetSkipped();
}

int FindRow(wxDialog& dialog, int id, const std::string& text) {
    const wxString wanted = wxString::FromUTF8(text);
    wxWindow* window = dialog.FindWindow(id);
    if (auto* list = dynamic_cast<wxListBox*>(window)) return list->FindString(wanted, true);
    auto* rows = dynamic_cast<wxVListBox*>(window);
    auto* texts = dynamic_cast<DrawnRows*>(window);
    if (!rows || !texts) return -1;
    for (size_t row = 0; row < rows->GetItemCount(); ++row)
        if (texts->RowText(row) == wanted) return static_cast<int>(row);
    return -1;
}

wxPoint RowPoint(wxDialog& dialog, int id, int row) {
    auto* rows = dynamic_cast<wxVListBox*>(dialog.FindWindow(id));
    if (!rows) return wxDefaultPosition;
    const int count = static_cast<int>(rows->GetItemCount());
    if (row < count) {
        // A row cut off at the list's edge counts as out of sight: the
        // operator aims at its middle, which may lie outside the list.
        const wxRect client(rows->GetClientSize());
        const bool inSight = rows->IsRowVisible(static_cast<size_t>(row)) &&
                             client.Contains(rows->GetItemRect(static_cast<size_t>(row)).GetBottomRight());
        if (!inSight) rows->ScrollToRow(static_cast<size_t>(row));
        const wxRect rect = rows->GetItemRect(static_cast<size_t>(row));
        return rows->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    }
    // Below the last row, inside the list.
    const wxSize client = rows->GetClientSize();
    const wxRect last = count > 0 ? rows->GetItemRect(static_cast<size_t>(count - 1)) : wxRect();
    const int y = std::min(client.y - 3, last.GetBottom() + last.height / 2 + 2);
    return rows->ClientToScreen(wxPoint(client.x / 2, y));
}

namespace {
void HoldModifiers(wxUIActionSimulator& hand, int modifiers, bool down) {
    const int keys[][2] = {{wxMOD_SHIFT, WXK_SHIFT}, {wxMOD_CONTROL, WXK_CONTROL}};
    for (const auto& key : keys)
        if (modifiers & key[0]) {
            if (down)
                hand.KeyDown(key[1]);
            else
                hand.KeyUp(key[1]);
        }
}
}  // namespace

void ClickRow(wxDialog& dialog, int id, int row, int modifiers) {
    if (auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(id))) {
        if (list->HasMultipleSelection() && list->IsSelected(row))
            list->Deselect(row);
        else
            list->SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, id);
        event.SetEventObject(list);
        event.SetInt(row);
        list->GetEventHandler()->ProcessEvent(event);
        return;
    }
    if (!dynamic_cast<wxVListBox*>(dialog.FindWindow(id))) return;
    wxUIActionSimulator hand;
    hand.MouseMove(RowPoint(dialog, id, row));
    HoldModifiers(hand, modifiers, true);
    hand.MouseClick();
    HoldModifiers(hand, modifiers, false);
    wxYield();
}

void DoubleClickRow(wxDialog& dialog, int id, int row) {
    if (!dynamic_cast<wxVListBox*>(dialog.FindWindow(id))) {
        DoubleClickEntry(dialog, id, row);
        return;
    }
    wxUIActionSimulator hand;
    hand.MouseMove(RowPoint(dialog, id, row));
    hand.MouseDblClick();
    wxYield();
}

namespace {
// Whether this process holds the pointer in a grab of its own, as the
// toolkit's drag loop does while it runs (the press's implicit grab does
// not count); asked through the toolkit the program runs on.
bool PointerGrabbed() {
    using DefaultDisplay = void* (*)();
    using DefaultSeat = void* (*)(void*);
    using SeatPointer = void* (*)(void*);
    using DeviceGrabbed = int (*)(void*, void*);
    static const auto display = reinterpret_cast<DefaultDisplay>(::dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto seat = reinterpret_cast<DefaultSeat>(::dlsym(RTLD_DEFAULT, "gdk_display_get_default_seat"));
    static const auto pointer = reinterpret_cast<SeatPointer>(::dlsym(RTLD_DEFAULT, "gdk_seat_get_pointer"));
    static const auto grabbed = reinterpret_cast<DeviceGrabbed>(::dlsym(RTLD_DEFAULT, "gdk_display_device_is_grabbed"));
    if (!display || !seat || !pointer || !grabbed) return false;
    void* const shown = display();
    void* const seated = shown ? seat(shown) : nullptr;
    void* const device = seated ? pointer(seated) : nullptr;
    return device && grabbed(shown, device) != 0;
}

}  // namespace

MouseDrag::MouseDrag(wxPoint from, wxPoint to, std::function<void()> midway, bool escape, std::function<bool()> ready)
    : m_from(from), m_to(to), m_midway(std::move(midway)), m_bEscape(escape), m_ready(std::move(ready)) {
    m_hand = std::make_unique<wxUIActionSimulator>();
    const wxMouseState now = wxGetMouseState();
    m_at = now.GetPosition();
    m_bDown = now.LeftIsDown();
    m_waitingSince = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        m_timers.push_back(std::make_unique<wxTimer>());
        m_timers.back()->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
    }
    m_timers[0]->StartOnce(kLookEveryMs);
    m_watch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Watch(); });
}

MouseDrag::~MouseDrag() {
    for (auto& timer : m_timers) timer->Stop();
    m_watch.Stop();
}

bool ToolkitIdle() {
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return !loop || !loop->Pending();
}

MouseDrag::Input MouseDrag::Progress() const {
    const wxMouseState now = wxGetMouseState();
    if (now.LeftIsDown() != m_bDown || !ToolkitIdle()) return Input::Pending;
    return now.GetPosition() == m_at ? Input::Taken : Input::PointerElsewhere;
}

void MouseDrag::Again() {
    m_timers.push_back(std::make_unique<wxTimer>());
    m_timers.back()->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
    m_timers.back()->StartOnce(kLookEveryMs);
}

bool MouseDrag::Overdue(const char* waitingFor) {
    if (std::chrono::steady_clock::now() - m_waitingSince < std::chrono::milliseconds(kHungMs)) return false;
    m_gaveUp = waitingFor;
    std::fprintf(stderr, "operator's hand: gave the drag up after %d s waiting for %s\n", kHungMs / 1000, waitingFor);
    m_watch.Stop();
    if (m_bDown) m_hand->MouseUp();
    m_bOver = true;
    return true;
}

void MouseDrag::Move(const wxPoint& to) {
    m_at = to;
    m_hand->MouseMove(to);
}

// The drag loop lets the pointer go with the release. One that still holds
// it once the release has been taken missed it and would wait for ever:
// Escape ends it, else a further click where the pointer stands; after that
// the hand gives up, and the test goes on to fail by what the window shows.
void MouseDrag::Watch() {
    if (m_bOver) return;
    // Where the pointer is no longer matters.
    if (wxGetMouseState().LeftIsDown() || !ToolkitIdle()) {
        Overdue("the display and the window to take the release");
        return;
    }
    if (!PointerGrabbed()) {
        m_watch.Stop();
        m_bOver = true;
        return;
    }
    m_waitingSince = std::chrono::steady_clock::now();
    wxUIActionSimulator hand;
    switch (++m_endings) {
        case 1:
            std::fprintf(stderr, "operator's hand: the drag loop still holds the pointer after the release: Escape\n");
            hand.Char(WXK_ESCAPE);
            break;
        case 2:
            std::fprintf(stderr, "operator's hand: the drag loop still holds the pointer after Escape: a click\n");
            hand.MouseDown();
            hand.MouseUp();
            break;
        default:
            std::fprintf(stderr, "operator's hand: the drag loop still holds the pointer after a click: given up\n");
            m_gaveUp = "the toolkit's drag loop to let the pointer go";
            m_watch.Stop();
            m_bOver = true;
            break;
    }
}

// Pointer to the start, button down, a few steps on the way (the toolkit
// starts its drag after the pointer moved a little), a rest over the target,
// then the button released (or Escape pressed); each once the input before
// it has been taken.
//
// Each step sets the next one going first and then sends its input, with
// the hand made once for the whole drag: the window handles what is
// pending only after an input has gone out, and when that is the move that
// starts the toolkit's drag loop, the loop runs right there, beneath the
// step, until the drop, while the later steps, the release among them, tick
// inside it. (With a hand made afresh in each step before anything else,
// its making let the window handle what was pending: on a busy display,
// whose moves reach the window late, the loop could start there, beneath a
// step that had not yet set the next one going or sent its release, and
// then waited for ever for a release that never came.)
void MouseDrag::Step() {
    if (m_bOver || m_step >= kSteps) return;
    const bool overTarget = m_step == kSteps - 2;
    switch (Progress()) {
        case Input::Pending:
            if (!Overdue("the display and the window to take the hand's last input")) Again();
            return;
        case Input::PointerElsewhere:
            // Nothing left to handle, and the pointer is not where the hand
            // put it (the toolkit's drag loop puts it back where a drag began
            // when it ends): the hand puts it there again.
            if (Overdue("the pointer to stay where the hand puts it")) return;
            Again();
            Move(m_at);
            return;
        case Input::Taken: break;
    }
    if (overTarget && m_ready && !m_ready()) {
        if (Overdue("the window to show the drag over the target")) return;
        Again();
        Move(wxPoint(m_at.x == m_to.x ? m_to.x + 1 : m_to.x, m_to.y));
        return;
    }
    m_waitingSince = std::chrono::steady_clock::now();
    const int step = m_step++;
    if (m_step < kSteps) m_timers[static_cast<size_t>(m_step)]->StartOnce(kLookEveryMs);
    if (step == 0) {
        Move(m_from);
    } else if (step == 1) {
        m_bDown = true;
        m_hand->MouseDown();
    } else if (step < kSteps - 3) {
        const int moving = kSteps - 5;  // steps 2 .. kSteps - 4
        const int k = step - 1;
        Move(wxPoint(m_from.x + (m_to.x - m_from.x) * k / moving, m_from.y + (m_to.y - m_from.y) * k / moving));
    } else if (step == kSteps - 3) {
        Move(m_to);
    } else if (step == kSteps - 2) {
        if (m_midway) m_midway();
        if (m_bEscape) m_hand->Char(WXK_ESCAPE);
    } else {
        m_watch.Start(kLookEveryMs);
        m_bDown = false;
        m_hand->MouseUp();
    }
}

bool ClickButton(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    if (!button) return false;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return true;
}

bool FileDialogLists(wxDialog& dialog, const char* name) {
    auto* files = dynamic_cast<wxFileDialog*>(&dialog);
    if (!files) return false;
    // The chooser's filter, asked through the toolkit the program runs on
    // (its functions are in the process already).
    struct FilterInfo {
        int contains;
        const char* filename;
        const char* uri;
        const char* displayName;
        const char* mimeType;
    };
    constexpr int kDisplayName = 1 << 2;
    using GetFilter = void* (*)(void*);
    using Filter = int (*)(void*, const FilterInfo*);
    static const auto getFilter = reinterpret_cast<GetFilter>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filter"));
    static const auto filter = reinterpret_cast<Filter>(::dlsym(RTLD_DEFAULT, "gtk_file_filter_filter"));
    if (!getFilter || !filter) return false;
    void* chosen = getFilter(files->GetHandle());
    if (!chosen) return true;  // no filter: every file is listed
    const FilterInfo info{kDisplayName, nullptr, nullptr, name, nullptr};
    return filter(chosen, &info) != 0;
}

wxFileDialog* FileDialogWatch::Open() const { return m_open && m_open->IsShown() ? m_open : nullptr; }

int FileDialogWatch::Enter(wxDialog* dialog) {
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) m_open = files;
    return wxID_NONE;
}

void FileDialogWatch::Exit(wxDialog* dialog) {
    if (dialog == m_open) m_open = nullptr;
}

void PressKey(int keyCode, int modifiers) {
    wxUIActionSimulator keyboard;
    keyboard.Char(keyCode, modifiers);
}

bool FocusIn(wxWindow& part) {
    // Asked of the toolkit the program runs on (its functions are in the
    // process already): the program knows only its own windows' focus.
    using GetFocus = void* (*)(void*);
    using IsAncestor = int (*)(void*, void*);
    static const auto getFocus = reinterpret_cast<GetFocus>(::dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static const auto isAncestor = reinterpret_cast<IsAncestor>(::dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
    wxWindow* top = wxGetTopLevelParent(&part);
    if (!getFocus || !isAncestor || !top || !top->GetHandle() || !part.GetHandle()) return false;
    void* focus = getFocus(top->GetHandle());
    return focus && (focus == part.GetHandle() || isAncestor(focus, part.GetHandle()));
}

bool PointerTaken(const wxPoint& at) {
    const wxMouseState now = wxGetMouseState();
    return now.GetPosition() == at && !now.LeftIsDown() && !now.RightIsDown() && ToolkitIdle();
}

KeysWatch::KeysWatch() { wxEvtHandler::AddFilter(this); }

KeysWatch::~KeysWatch() { wxEvtHandler::RemoveFilter(this); }

void KeysWatch::Press(int keyCode, int modifiers) {
    m_pending.push_back({keyCode, modifiers});
    PressKey(keyCode, modifiers);
}

namespace {

// The command of the window's menu entry that has the key (a toolkit key
// code with its wxMOD_… modifiers), or -1 when none has it.
int MenuCommandOf(wxWindow& window, int keyCode, int modifiers) {
    auto* frame = dynamic_cast<wxFrame*>(&window);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (!bar) return -1;
    // The accelerator's flags are the modifiers' bits (wxACCEL_CTRL is
    // wxMOD_CONTROL, and so on).
    const int flags = modifiers & (wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT);
    std::function<int(const wxMenu&)> find = [&](const wxMenu& menu) {
        for (const wxMenuItem* item : menu.GetMenuItems()) {
            if (const wxMenu* sub = item->GetSubMenu()) {
                if (const int command = find(*sub); command >= 0) return command;
                continue;
            }
            const std::unique_ptr<wxAcceleratorEntry> key(item->GetAccel());
            if (key && key->GetKeyCode() == keyCode && key->GetFlags() == flags) return item->GetId();
        }
        return -1;
    };
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        if (const int command = find(*bar->GetMenu(i)); command >= 0) return command;
    return -1;
}

}  // namespace

int KeysWatch::FilterEvent(wxEvent& event) {
    if (event.GetEventType() == wxEVT_KEY_UP) {
        const int code = static_cast<wxKeyEvent&>(event).GetKeyCode();
        const auto key = std::find_if(m_pending.begin(), m_pending.end(), [code](const Key& k) { return k.code == code; });
        if (key != m_pending.end()) m_pending.erase(key);
    }
    // A key the main window takes ahead of its focused control (its run
    // keys) reaches it as its command, handed to the window itself, and its
    // release then reaches no window at all: only the key's own command
    // counts, never another one the window gets meanwhile.
    auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
    if (event.GetEventType() == wxEVT_MENU && window) {
        const auto key = std::find_if(m_pending.begin(), m_pending.end(), [&](const Key& k) {
            return MenuCommandOf(*window, k.code, k.modifiers) == event.GetId();
        });
        if (key != m_pending.end()) {
            m_commands.push_back(event.GetId());
            m_pending.erase(key);
        }
    }
    return Event_Skip;
}

OperatorHand::OperatorHand(int buttonId, std::function<void(wxDialog&)> fill)
    : m_buttonId(buttonId), m_fill(std::move(fill)) {
    m_timer.Bind(wxEVT_TIMER, &OperatorHand::OnTick, this);
    m_timer.Start(kLookEveryMs);
}

OperatorHand::~OperatorHand() { m_timer.Stop(); }

// The click is handled before the tick returns, so a dialog that has ended
// is no longer modal at the next tick and is never answered twice.
void OperatorHand::OnTick(wxTimerEvent&) {
    wxDialog* open = OpenModalDialog();
    if (!open || !open->IsShownOnScreen()) return;
    const std::string caption = open->GetTitle().utf8_string();
    if (m_fill) m_fill(*open);
    if (ClickButton(*open, m_buttonId)) m_answered.push_back(caption);
}

bool ActOnceItHasTheKeyboard(const std::function<void()>& show, const std::function<void()>& act, int hung,
                             int hungMs) {
    bool acted = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hungMs);
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = OpenModalDialog();
        if (!open) return;
        if (std::chrono::steady_clock::now() > deadline) {
            open->EndModal(hung);
            return;
        }
        if (acted || !open->IsActive() || !ToolkitIdle()) return;
        acted = true;
        act();
    });
    hand.Start(80);
    show();
    hand.Stop();
    return acted;
}

}  // namespace operatorhand
