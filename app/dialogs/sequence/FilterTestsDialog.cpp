/*
 * Splits the installed test item names into shown and hidden ones. The working list m_saInactive
 * decides everything: opening copies the caller's filter into it, the two arrow buttons edit it,
 * and both list boxes are then rebuilt from it. The category buttons change only which rows are
 * selected, so an arrow button must follow before a name moves. The caller has to set the two list
 * pointers before the dialog is shown, and its filter list is written in OnOK alone.
 */
#include "app/dialogs/sequence/FilterTestsDialog.h"

#include <algorithm>
#include <cstring>

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// The boxes sort their rows, so a row number is no index into m_saInactive; the move methods go by
// the row's text instead.
constexpr UINT kListStyle = platform::DCS_SORT | platform::DCS_EXTENDEDSEL;

// The category buttons are check boxes that look like push buttons: they stay pressed, and
// SelectCategories reads that state back.
const platform::DialogControl kFilterTests[] = {
    {kNoControlId, ControlKind::Label, 7, 5, 120, 8, "Active", "Aktiviert", 0},
    {IDC_FILTER_ACTIVE, ControlKind::ListBox, 7, 15, 130, 150, "", nullptr, kListStyle},
    {IDC_FILTER_BACK, ControlKind::PushButton, 143, 60, 22, 16, "<", nullptr, 0},
    {IDC_FILTER_OUT, ControlKind::PushButton, 143, 80, 22, 16, ">", nullptr, 0},
    {kNoControlId, ControlKind::Label, 171, 5, 120, 8, "Inactive", "Inaktiv", 0},
    {IDC_FILTER_INACTIVE, ControlKind::ListBox, 171, 15, 130, 150, "", nullptr, kListStyle},
    {kNoControlId, ControlKind::Label, 7, 170, 120, 8, "Pre-Selection", "Vorauswahl", 0},
    {IDC_CATEGORY_AUX, ControlKind::CheckBox, 7, 181, 50, 14, "AUX", nullptr, platform::DCS_PUSHLIKE},
    {IDC_CATEGORY_AUDIO, ControlKind::CheckBox, 61, 181, 50, 14, "Audio", nullptr, platform::DCS_PUSHLIKE},
    {IDC_CATEGORY_ADDONS, ControlKind::CheckBox, 115, 181, 50, 14, "Addons", nullptr, platform::DCS_PUSHLIKE},
    {IDC_CATEGORY_BLUETOOTH, ControlKind::CheckBox, 169, 181, 50, 14, "Bluetooth", nullptr, platform::DCS_PUSHLIKE},
    {IDC_FILTER_OK, ControlKind::DefaultPushButton, 251, 181, 50, 14, "OK", "OK", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_FILTER_TESTS, "", nullptr, 308, 202, TV_CONTROLS(kFilterTests)},
};
TV_DIALOG_TEMPLATES(kDialogs);

const char* const kAddons[] = {"Barcode Reader", "Compare IMEI to Scanner", "Delay", "Detailed Mestor Infos",
                               "Direct Command", "Extended Test End", "Get Time Stamp", "Loop End", "Loop Start",
                               "Overwrite Report Settings", "Overwrite Seq. Attenuation Settings",
                               "Print Report Parts", "Remark", "Show Hint", "Toggle RF Port", "Userdefined Test",
                               "Y60 Close Lid", "Change Mestor GPIB Address", "Check Mobile Capabilities"};
const char* const kAudio[] = {"Audio S/N Test (Secondary Channel)", "Audio S/N Test",
                              "Audio Test (Secondary Channel)",     "Audio Test",
                              "Audio THD Test (Secondary Channel)", "Audio THD Test"};
const char* const kAux[] = {"AUX GPIB1 Direct Command",  "AUX GPIB1 Userdefined Test", "AUX GPIB2 Direct Command",
                            "AUX GPIB2 Userdefined Test", "AUX Interaction",           "AUX RS232 Binary Command",
                            "AUX RS232 Direct Command",  "AUX RS232 Mobile Info",      "AUX RS232 Userdefined Test",
                            "Orlep2 Measurements",       "Orlep2 Supply",              "Dastel Measurements",
                            "Dastel Supply",             "Tavrin 3G Init",             "Tavrin 3G Settings"};
const char* const kBluetooth[] = {"Bluetooth BER Search",   "Bluetooth BER Test",
                                  "Bluetooth Call Release", "Bluetooth Call Setup",
                                  "Bluetooth Carrier Frequency Drift", "Bluetooth ICFT",
                                  "Bluetooth Modulation Characteristics", "Bluetooth Power Step",
                                  "Bluetooth Power",        "Bluetooth Sensitivity",
                                  "Bluetooth Spectrum 20 dB", "Bluetooth Spectrum ACP",
                                  "Bluetooth SubMode",      "Bluetooth Test Set"};

// Whole names are compared, without the allowance for a trailing blank that FilterHides makes:
// "Delay" belongs to the add-ons, "Delay " does not.
template <size_t N>
bool InCategory(const CString& name, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

}  // namespace

// The entry "Delay" (5 characters) hides "Delay" and "Delay " (6 = 5 + 1, the last one a blank),
// but neither "Delays" nor the name with two blanks.
bool FilterHides(const CString& name, const CString& entry) {
    if (name == entry) return true;
    // The length test must come first: an empty name is never one longer than an entry, so its
    // last character is not asked for.
    return name.GetLength() == entry.GetLength() + 1 && name[name.GetLength() - 1] == ' ' &&
           std::strncmp(name.c_str(), entry.c_str(), static_cast<size_t>(entry.GetLength())) == 0;
}

bool FilterHidesAny(const CString& name, const CStringArray& filter) {
    for (int i = 0; i < filter.GetSize(); ++i)
        if (FilterHides(name, filter[i])) return true;
    return false;
}

FilterTestsDialog::FilterTestsDialog() : platform::Dialog(platform::AppInstance(), IDD_FILTER_TESTS) {}

bool FilterTestsDialog::OnInitDialog() {
    // A cancelled run leaves its edits in the working list, so a dialog object shown again has to
    // start empty.
    m_saInactive.RemoveAll();
    if (m_pTestItemFilter)
        for (int i = 0; i < m_pTestItemFilter->GetSize(); ++i) m_saInactive.Add((*m_pTestItemFilter)[i]);
    Refill();
    return platform::Dialog::OnInitDialog();
}

// The Inactive box shows the filter entries themselves, also those that match no installed item.
// An installed "Delay " hidden by the entry "Delay" therefore appears in neither box under its own
// name. Refilling also drops the selection of both boxes.
void FilterTestsDialog::Refill() {
    platform::DialogControls& c = Controls();
    c.ResetContent(IDC_FILTER_ACTIVE);
    c.ResetContent(IDC_FILTER_INACTIVE);
    for (int i = 0; i < m_saInactive.GetSize(); ++i) c.AddString(IDC_FILTER_INACTIVE, m_saInactive[i]);
    // Without a names list the Active box stays empty, while the filter entries can still be seen
    // and removed.
    if (!m_pTestItemNames) return;
    for (int i = 0; i < m_pTestItemNames->GetSize(); ++i)
        if (!FilterHidesAny((*m_pTestItemNames)[i], m_saInactive)) c.AddString(IDC_FILTER_ACTIVE, (*m_pTestItemNames)[i]);
}

void FilterTestsDialog::OnCommand(int id) {
    switch (id) {
        case IDC_FILTER_OUT: MoveOut(); return;
        case IDC_FILTER_BACK: MoveBack(); return;
        case IDC_CATEGORY_AUX:
        case IDC_CATEGORY_AUDIO:
        case IDC_CATEGORY_ADDONS:
        case IDC_CATEGORY_BLUETOOTH: SelectCategories(); return;
        case IDC_FILTER_OK: OnOK(); return;
        default: platform::Dialog::OnCommand(id);
    }
}

void FilterTestsDialog::MoveOut() {
    platform::DialogControls& c = Controls();
    // Only the working list changes inside the loop; the box keeps its rows until Refill, so the
    // row numbers fetched here stay valid.
    for (int row : c.GetSelItems(IDC_FILTER_ACTIVE)) {
        const CString name = c.GetRowText(IDC_FILTER_ACTIVE, row);
        bool held = false;
        // The same name may be installed twice and both rows selected; the second one finds the
        // first already held and is not added again.
        for (int i = 0; i < m_saInactive.GetSize() && !held; ++i) held = m_saInactive[i] == name;
        if (!held) m_saInactive.Add(name);
    }
    Refill();
    ReleaseCategories();
}

void FilterTestsDialog::MoveBack() {
    platform::DialogControls& c = Controls();
    const std::vector<int> rows = c.GetSelItems(IDC_FILTER_INACTIVE);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const CString name = c.GetRowText(IDC_FILTER_INACTIVE, *it);
        // The row's text is looked up because the box is sorted and the array is not. One entry
        // goes per selected row, so a name that stands twice in the filter stays hidden until both
        // are moved.
        for (int i = 0; i < m_saInactive.GetSize(); ++i)
            if (m_saInactive[i] == name) {
                m_saInactive.RemoveAt(i);
                break;
            }
    }
    Refill();
    ReleaseCategories();
}

// After a move the pressed categories no longer describe the selection, so the flags and the
// buttons are cleared together.
void FilterTestsDialog::ReleaseCategories() {
    m_bAddons = m_bAudio = m_bAux = m_bBluetooth = 0;
    for (int id : {IDC_CATEGORY_AUX, IDC_CATEGORY_AUDIO, IDC_CATEGORY_ADDONS, IDC_CATEGORY_BLUETOOTH})
        Controls().SetCheck(id, 0);
    Refill();
}

void FilterTestsDialog::SelectCategories() {
    platform::DialogControls& c = Controls();
    m_bAux = c.GetCheck(IDC_CATEGORY_AUX);
    m_bAudio = c.GetCheck(IDC_CATEGORY_AUDIO);
    m_bAddons = c.GetCheck(IDC_CATEGORY_ADDONS);
    m_bBluetooth = c.GetCheck(IDC_CATEGORY_BLUETOOTH);
    // The pressed categories add up: with AUX and Audio both down, a name of either group is
    // chosen.
    const auto chosen = [this](const CString& name) {
        return (m_bAddons && InCategory(name, kAddons)) || (m_bAudio && InCategory(name, kAudio)) ||
               (m_bAux && InCategory(name, kAux)) || (m_bBluetooth && InCategory(name, kBluetooth));
    };
    // Every row of both boxes is set or cleared, so a selection made by hand is lost. With only
    // Audio pressed, "Audio Test" becomes selected and "Delay" deselected, whichever box they are
    // in.
    for (int id : {IDC_FILTER_ACTIVE, IDC_FILTER_INACTIVE})
        for (int row = 0; row < c.GetCount(id); ++row) c.SetSel(id, row, chosen(c.GetRowText(id, row)));
}

// Unchanged (same entries in the same order): ends as cancelled.
void FilterTestsDialog::OnOK() {
    // Equal sizes are required first, which keeps the index below valid for both lists. Order
    // counts: with the filter {A, B}, moving A back and out again gives {B, A}, which is taken as
    // a change.
    bool same = m_pTestItemFilter && m_pTestItemFilter->GetSize() == m_saInactive.GetSize();
    for (int i = 0; same && i < m_saInactive.GetSize(); ++i) same = (*m_pTestItemFilter)[i] == m_saInactive[i];
    if (same || !m_pTestItemFilter) {
        EndDialog(IDCANCEL);
        return;
    }
    // The caller's own array is refilled in place, so it must be emptied first or the new entries
    // would follow the old ones.
    m_pTestItemFilter->RemoveAll();
    for (int i = 0; i < m_saInactive.GetSize(); ++i) m_pTestItemFilter->Add(m_saInactive[i]);
    m_saInactive.RemoveAll();
    EndDialog(IDOK);
}
