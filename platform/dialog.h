// Modal dialogs on a module's templates. A dialog class keeps its values in
// members, exchanges them with the controls in DoDataExchange, and reacts to
// clicks, timers and repaints; the run host (platform/runhost.h) builds the
// window from the template, runs it on the user-interface thread, blocking
// the caller until it closes, and calls back into the dialog. Without a host
// a dialog ends at once with Cancel, so headless code leaves every value as
// it was.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/cstring.h"
#include "platform/dlgtemplate.h"
#include "platform/gdiobjects.h"
#include "platform/wintypes.h"

namespace platform {

class Dialog;

// Keys that reach a dialog before its controls: virtual key codes and the
// modifier keys held with them.
constexpr int VK_TAB = 0x09;
constexpr int VK_PRIOR = 0x21;   // Page Up
constexpr int VK_NEXT = 0x22;    // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_UP = 0x26;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
enum KeyModifier : UINT {
    KEY_CTRL = 0x1,
    KEY_SHIFT = 0x2,
    KEY_ALT = 0x4,
};

// A control's own font; zero size or an empty face keeps the normal one's.
struct ControlFont {
    int pointSize = 0;
    bool bold = false;
    CString face;
    bool underlined = false;
    bool operator==(const ControlFont&) const = default;
};

// The live state of a dialog's controls: text, check state, enabled and
// shown flags, and the colours that the dialog paints.
class DialogControls {
public:
    struct Control {
        const DialogControl* def;
        CString text;
        int check = 0;                 // 0 clear, 1 checked
        bool enabled = true;
        std::vector<CString> entries;  // a list's, drop-down list's or combo box's entries
        int selection = -1;            // the chosen entry, -1 none
        bool visible = true;           // shown; a hidden control keeps its value
        std::optional<COLORREF> fill;  // a colour frame's colour; none: the normal background
        std::optional<COLORREF> textColour;  // the control's own text colour; none: normal
        // An image frame's picture, drawn scaled into the frame less 2
        // pixels on every side; none: the frame stays empty.
        std::shared_ptr<const CBitmap> image;
        int tabStop = 0;               // a list's tab stop in dialog units; 0: the toolkit's own
        std::optional<COLORREF> backColour;  // the control's own background; none: normal
        std::optional<ControlFont> font;     // the control's own font; none: normal
        // A list of several selected rows (DCS_MULTIPLESEL, DCS_EXTENDEDSEL):
        // one flag a row, in step with entries.
        std::vector<bool> rowSelected;
        int caret = -1;   // the row with the focus rectangle, -1 none
        int anchor = -1;  // where a Shift click's range starts, -1 none
        int topRow = 0;   // the first row shown
    };

    DialogControls(const DialogTemplate& dlgTemplate, Language lang);

    const DialogTemplate& Template() const { return m_template; }
    Language TemplateLanguage() const { return m_language; }
    CString Caption() const;
    // A caption the dialog composes itself (a port number in it), in place
    // of the template's.
    void SetCaption(const char* caption) { m_caption = CString(caption); }

    bool Has(int id) const;
    // Access by id; an id that the template lacks is a programming error
    // (std::logic_error).
    Control& At(int id);
    const Control& At(int id) const;
    std::vector<Control>& All() { return m_controls; }
    const std::vector<Control>& All() const { return m_controls; }

    CString GetText(int id) const { return At(id).text; }
    void SetText(int id, const char* text) { At(id).text = text; }
    int GetCheck(int id) const { return At(id).check; }
    void SetCheck(int id, int check) { At(id).check = check; }
    bool IsEnabled(int id) const { return At(id).enabled; }
    void Enable(int id, bool enable) { At(id).enabled = enable; }
    bool IsVisible(int id) const { return At(id).visible; }
    void Show(int id, bool show) { At(id).visible = show; }
    // The colour that fills a colour frame (a picture of style DCS_COLOURFRAME).
    void SetFill(int id, COLORREF colour) { At(id).fill = colour; }
    std::optional<COLORREF> Fill(int id) const { return At(id).fill; }
    // The picture an image frame (style DCS_IMAGEFRAME) shows; null empties it.
    void SetImage(int id, std::shared_ptr<const CBitmap> image) { At(id).image = std::move(image); }
    const CBitmap* Image(int id) const { return At(id).image.get(); }
    // The tab stop of a list of style DCS_TABSTOPS, in dialog units.
    void SetTabStop(int id, int dialogUnits) { At(id).tabStop = dialogUnits; }
    int TabStop(int id) const { return At(id).tabStop; }
    // A drop-down list's or combo box's chosen entry (-1 none); an index
    // that names no entry chooses none.
    int GetCurSel(int id) const { return At(id).selection; }
    void SetCurSel(int id, int index);
    const std::vector<CString>& Entries(int id) const { return At(id).entries; }
    // The text colour, background and font of one control (none: normal, or
    // for a label the labels' colour).
    std::optional<COLORREF> TextColour(int id) const { return At(id).textColour; }
    void SetTextColour(int id, std::optional<COLORREF> colour) { At(id).textColour = colour; }
    std::optional<COLORREF> BackColour(int id) const { return At(id).backColour; }
    void SetBackColour(int id, std::optional<COLORREF> colour) { At(id).backColour = colour; }
    std::optional<ControlFont> Font(int id) const { return At(id).font; }
    void SetFont(int id, std::optional<ControlFont> font) { At(id).font = std::move(font); }

    // Rows of a list. A list of several selected rows keeps a flag a row;
    // the others have their one chosen entry (GetCurSel) as its selection.
    bool IsMultiSelect(int id) const;
    int GetCount(int id) const { return static_cast<int>(At(id).entries.size()); }
    CString GetRowText(int id, int row) const;
    // Inserts an entry at row (-1 or past the end: appended), shifting the
    // selection, caret and anchor with their rows; returns its index.
    int InsertString(int id, int row, const char* text);
    // Removes the entry of row; false when there is none.
    bool DeleteString(int id, int row);
    bool GetSel(int id, int row) const;
    // Selects or clears row; row -1 all rows of a list of several.
    void SetSel(int id, int row, bool select);
    int GetSelCount(int id) const;
    std::vector<int> GetSelItems(int id) const;  // ascending
    int GetCaretIndex(int id) const { return At(id).caret; }
    void SetCaretIndex(int id, int row);
    int GetTopIndex(int id) const { return At(id).topRow; }
    void SetTopIndex(int id, int row);

    // Adds an entry to a list: at the end, or in its place by the order of
    // the texts (without regard to case) for a list of style DCS_SORT.
    // Returns the entry's index; the chosen entry stays chosen.
    int AddString(int id, const char* text);
    // Empties a list; none chosen.
    void ResetContent(int id);
    // A text typed into an edit, or into a combo box's edit field, where it
    // chooses the entry it equals, or none.
    void SetTypedText(int id, const char* text);

    // The radio buttons of the group that starts at firstId, in template order.
    std::vector<int> RadioGroup(int firstId) const;

    int m_nFocus = 0;                        // control with the input focus
    bool m_bFocusTextSelected = false;       // its whole text selected
    std::optional<COLORREF> m_background;    // painted background; none: the normal colour
    std::optional<COLORREF> m_labelColour;   // text colour of the static labels; none: normal
    bool m_bLabelsTransparent = false;

    // The dialog's font as the window measures it: a text's width in pixels
    // and the horizontal dialog base unit (pixels per 4 dialog units).
    // Without a window every character is 6 pixels wide and the unit 6.
    std::function<int(const CString&)> m_textWidth;
    int m_nBaseUnitX = 6;
    int TextWidth(const CString& text) const { return m_textWidth ? m_textWidth(text) : 6 * text.GetLength(); }
    // A width in dialog units as pixels of the dialog's font.
    int WidthInPixels(int dialogUnits) const { return dialogUnits * m_nBaseUnitX / 4; }

    // Where a child page stands inside its frame, in pixels, and whether it
    // shows; the page's own controls keep it.
    struct PagePlace {
        int x = 0;
        int y = 0;
        bool shown = true;
    };
    PagePlace m_page;

private:
    const DialogTemplate& m_template;
    Language m_language;
    std::optional<CString> m_caption;
    std::vector<Control> m_controls;
};

// Moves values between a dialog's members and its controls, with the range
// checks of the dialog; a failed check shows its message, puts the focus on
// the control and fails the whole exchange.
class DataExchange {
public:
    DataExchange(DialogControls& controls, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_controls(controls) {}

    const bool m_bSaveAndValidate;

    void Check(int id, int& value);               // check box, 0 or 1
    void Radio(int firstId, int& index);          // index in the group, -1 none
    void Text(int id, CString& value);
    void Text(int id, int& value);                // decimal integer
    void Text(int id, UINT& value);
    void Text(int id, double& value);             // decimal number
    // A drop-down list's chosen entry by index (-1 none).
    void ListIndex(int id, int& index);
    // Checks after Text on save: at most count characters; a value between
    // min and max.
    void MaxChars(int id, const CString& value, int count);
    // The same check for a text kept in a fixed field: at most count
    // characters (of the UTF-8 text), and at most count bytes in the form
    // the field stores (storedBytes); either fails with MaxChars' message.
    void MaxStoredChars(int id, const CString& value, int count, size_t storedBytes);
    void MinMax(int id, int value, int min, int max);
    void MinMax(int id, double value, double min, double max);
    // A check of the dialog's own that refused the value on save: fails with
    // its message, as the checks above fail with theirs.
    void Refuse(int id, const CString& message);

    bool Failed() const { return m_bFailed; }

private:
    // After a failed check the rest of a save leaves its members alone and
    // shows no further message.
    bool StoppedByFailure() const { return m_bSaveAndValidate && m_bFailed; }
    void Fail(int id, const CString& message);
    DialogControls& m_controls;
    bool m_bFailed = false;
};

class Dialog {
public:
    Dialog(HINSTANCE module, UINT templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // The template's language by code: "eng" English, "ger" German, anything
    // else the thread's language (the default).
    void SetTemplateLanguage(const CString& code) { m_strLanguage = code; }

    // Runs the dialog modally through the run host; IDOK or IDCANCEL. The
    // members kept with KeepUnlessOk have their values from before unless
    // it ended with OK.
    int DoModal();

    // ---- called by the host that shows the dialog ----
    HINSTANCE Module() const { return m_hModule; }
    UINT TemplateId() const { return m_nTemplateId; }
    Language TemplateLanguage() const;
    // Attaches the controls the host built and initialises the dialog;
    // Detach ends the connection when the window closes.
    void Attach(DialogControls& controls);
    void Detach();
    DialogControls& Controls();
    bool IsEnded() const { return m_bEnded; }
    int Result() const { return m_nResult; }
    // The dialog's timer: its id and elapse in ms (0 = none).
    UINT TimerId() const { return m_nTimerId; }
    UINT TimerElapse() const { return m_nTimerElapse; }
    // Counts the SetTimer calls: a timer set again with the same id and
    // elapse starts its time anew.
    UINT TimerStarts() const { return m_nTimerStarts; }

    // The operator clicks a control: a check box or radio button changes its
    // state first, then the dialog handles the command and repaints when it
    // asked for it. A disabled control takes no click.
    void Click(int id);
    // The operator types into an edit or a combo box's edit field (a
    // disabled one takes nothing); the dialog hears of the changed text and
    // repaints when it asked for it.
    void Type(int id, const char* text);
    // The window's report of a text the operator changed, already in the
    // controls: the same as Type from there on.
    void EditChanged(int id);
    // The input focus leaves a control; the dialog repaints when it asked.
    void Leave(int id);
    // The operator chooses an entry of a drop-down list or list (a disabled
    // one takes nothing); the dialog handles the change, then repaints when
    // it asked for it.
    void Select(int id, int index);
    // The operator double-clicks an entry of a list: it is chosen, then
    // the dialog handles the double click.
    void DoubleClick(int id, int index);
    // A command without a control (a menu or accelerator command of the
    // dialog): the dialog handles it and repaints when it asked for it.
    void Command(int id);
    // The operator clicks row of a list with modifiers (KeyModifier bits):
    // a list of one selection chooses it; DCS_MULTIPLESEL turns the row
    // over; DCS_EXTENDEDSEL selects it alone, Ctrl turns it over, Shift
    // selects the range from the anchor (added to the rest with Ctrl). The
    // row gets the caret; the dialog hears of the change and repaints.
    void ClickRow(int id, int row, UINT modifiers = 0);
    // The window's report of a list's selection that the operator changed,
    // already in the controls: the dialog hears of it and repaints.
    void SelectionChanged(int id);
    // The operator presses a key with modifiers (KeyModifier bits); the
    // dialog sees it before its controls. True when the dialog consumed it
    // (the controls then never see it); it repaints when it asked for it.
    bool PressKey(int key, UINT modifiers);
    // Code outside the dialog (a view of its own of a custom control) works
    // on it: fn runs, then the dialog repaints when it asked for it and the
    // window shows the changes.
    void Act(const std::function<void()>& fn);
    // The window that shows the dialog runs Act's code itself (with the
    // operator's input taken first and faults caught).
    using ActRunner = std::function<void(const std::function<void()>&)>;
    void SetActRunner(ActRunner runner) { m_actRunner = std::move(runner); }
    // Program code changed the controls of a dialog that is open: the
    // window shows them now (a modeless dialog fed from outside).
    void ShowChanges();
    // The window that shows the dialog asks to hear of ShowChanges.
    void SetChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

    // Work handed over by another thread (a worker's findings): it runs on
    // the user-interface thread while the dialog is open, with the repaint
    // it asks for; once the dialog has ended it is dropped. Any thread may
    // post; a worker thus never touches a control itself.
    void Post(std::function<void()> work);
    // Runs the work posted so far; the thread that shows the dialog calls it.
    void RunPosted();
    // The window that shows the dialog asks to be woken for posted work: the
    // listener runs on the posting thread and only queues a call of
    // RunPosted on its own. Cleared (null) before the window goes, after
    // which no poster reaches it.
    void SetPostListener(std::function<void()> listener);

    // Child pages: a page is a dialog on a template of its own, built inside
    // a frame of this one (a picture of style DCS_PAGEFRAME) and initialised
    // at once, in this dialog's language; it works its own controls and
    // handlers and stays until this dialog closes. Its OK and Cancel end
    // nothing but the page. The page object outlives this dialog's run.
    void CreatePage(Dialog& page, int frameId);
    std::vector<Dialog*> Pages() const;
    int PageFrame(const Dialog& page) const;  // the frame's id, 0 when not a page of this dialog
    // The window that shows the dialog builds a window for each page created.
    using PageListener = std::function<void(Dialog& page, int frameId)>;
    void SetPageListener(PageListener listener) { m_pageListener = std::move(listener); }

    virtual bool OnInitDialog();
    // Repaint: the enabling rules and colours follow the current controls.
    virtual void OnPaint() {}
    // A click on a button or check box (IDOK and IDCANCEL included).
    virtual void OnCommand(int id);
    // The chosen entry of a drop-down list or list changed.
    virtual void OnSelChange(int id);
    // An entry of a list was double-clicked.
    virtual void OnDoubleClick(int id);
    // The text of an edit changed.
    virtual void OnEditChange(int id);
    // A control lost the input focus.
    virtual void OnKillFocus(int id);
    virtual void OnTimer(UINT id);
    // A key pressed in the dialog; true consumes it.
    virtual bool OnKeyDown(int key, UINT modifiers);
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(DataExchange& dx);
    bool UpdateData(bool saveAndValidate);
    void EndDialog(int result);
    void SetTimer(UINT id, UINT elapse);
    void KillTimer();
    // Input focus on a control with its whole text selected.
    void GotoDlgCtrl(int id);
    // Asks for a repaint (OnPaint runs again).
    void Invalidate() { m_bRepaint = true; }
    void RepaintWhenAsked();

    // Members that the dialog's opener takes over only when the dialog ended
    // with OK: a dialog opened from another one keeps its values between
    // openings, and the opener's OK takes them into its block. An exchange
    // writes the operator's entries into the members before a range check
    // refuses one of them, and an exchange before Cancel writes them too;
    // DoModal gives such members back the values they had when it began,
    // unless the dialog ended with OK. Registered once, by the constructor.
    template <class... Members>
    void KeepUnlessOk(Members&... members) {
        (Keep(members), ...);
    }
    // The same for the members that the dialog's own functions copy into a
    // block's fields (to) and back from them (from).
    template <class Block, class To, class From>
    void KeepUnlessOkThrough(To to, From from) {
        m_kept.push_back([to, from]() -> std::function<void()> {
            auto kept = std::make_shared<Block>();
            to(*kept);
            return [from, kept] { from(*kept); };
        });
    }

private:
    template <class T>
    void Keep(T& member) {
        m_kept.push_back([&member]() -> std::function<void()> {
            return [&member, before = member] { member = before; };
        });
    }
    template <class T, size_t N>
    void Keep(T (&members)[N]) {
        for (T& member : members) Keep(member);
    }

    HINSTANCE m_hModule;
    UINT m_nTemplateId;
    // For each kept member: takes its value now and gives what puts it back.
    std::vector<std::function<std::function<void()>()>> m_kept;
    CString m_strLanguage;
    DialogControls* m_pControls = nullptr;
    bool m_bEnded = false;
    int m_nResult = IDCANCEL;
    UINT m_nTimerId = 0;
    UINT m_nTimerElapse = 0;
    UINT m_nTimerStarts = 0;
    bool m_bRepaint = false;
    std::function<void()> m_changeListener;
    ActRunner m_actRunner;
    std::mutex m_postMutex;
    std::deque<std::function<void()>> m_posted;
    std::function<void()> m_postListener;

    struct ChildPage {
        Dialog* dialog;
        int frameId;
        std::unique_ptr<DialogControls> controls;
    };
    std::vector<ChildPage> m_pages;
    PageListener m_pageListener;
};

// Runs a dialog without a window: builds its controls from the template in
// the dialog's language, initialises it, lets the operator act, fires a set
// timer when the operator left it open (the time passed), and cancels it
// when it is still open after that. Returns the dialog's result. A missing
// template is a programming error (std::logic_error).
int RunDialogHeadless(Dialog& dialog, const std::function<void(Dialog&)>& operatorActions);

// A modeless dialog without a window: open from construction (built and
// initialised like RunDialogHeadless) until the dialog ends or the object
// goes; program code and a scripted operator work it in between.
class HeadlessModeless {
public:
    explicit HeadlessModeless(Dialog& dialog);
    ~HeadlessModeless();
    HeadlessModeless(const HeadlessModeless&) = delete;
    HeadlessModeless& operator=(const HeadlessModeless&) = delete;
    DialogControls& Controls() { return *m_controls; }
    int ChangesShown() const { return m_changesShown; }

private:
    Dialog& m_dialog;
    std::unique_ptr<DialogControls> m_controls;
    int m_changesShown = 0;
};

}  // namespace platform
