/*
 * Lays out the view filter dialog as a table of controls with English and German texts, and ties
 * its three inputs to the members. The control ids are the link between the table and
 * DoDataExchange, so an id changed in one must change in the other.
 */
#include "app/engine/output/ViewFilterDialog.h"

#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kControls[] = {
    {9002, ControlKind::Picture, 7, 7, 40, 72, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 170, 60, "Enter testitems (e.g. 2;7-8)",
     "Geben Sie die Testpunkte an (z.B. 2;7-8)", 0},
    {IDC_FILTER_TEXT, ControlKind::Edit, 62, 20, 154, 12, "", nullptr, 0},
    {IDC_SHOW_BASIC_INIT, ControlKind::CheckBox, 62, 38, 154, 10, "Always show \"Basic Initializing\"",
     "\"Basic Initializing\" immer zeigen", 0},
    {IDC_SHOW_TEST_END, ControlKind::CheckBox, 62, 51, 154, 10, "Always show \"Test End\"",
     "\"Test End\" immer zeigen", 0},
    {IDOK, ControlKind::DefaultPushButton, 118, 72, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 174, 72, 50, 14, "Cancel", "Abbrechen", 0},
};

// The size leaves a margin of 7 around the controls: Cancel ends at 174 + 50 = 224 of 231 across
// and at 72 + 14 = 86 of 93 down.
const platform::DialogTemplate kDialogs[] = {
    {IDD_VIEW_FILTER, "View Filter", "Anzeige Filter", 231, 93, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

ViewFilterDialog::ViewFilterDialog() : platform::Dialog(platform::AppInstance(), IDD_VIEW_FILTER) {}

void ViewFilterDialog::DoDataExchange(platform::DataExchange& dx) {
    // The filter text is passed on as typed, with no check of its syntax here.
    dx.Text(IDC_FILTER_TEXT, m_strFilter);
    dx.Check(IDC_SHOW_BASIC_INIT, m_bShowBasicInit);
    dx.Check(IDC_SHOW_TEST_END, m_bShowTestEnd);
}
