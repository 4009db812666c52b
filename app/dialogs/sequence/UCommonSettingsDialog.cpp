/*
 * Edits one CommonSettingsRecord: the caller loads it with FromRecord, shows the dialog and, after
 * IDOK, takes it back with ToRecord. In between, DoDataExchange moves the values between members
 * and controls. The record says which parts apply, the dialog which are skipped, so both
 * conversions turn the meaning round. Which fields are enabled is worked out in OnPaint from the
 * check boxes as they stand, and a click on a Skip box only asks for a repaint.
 */
#include "app/dialogs/sequence/UCommonSettingsDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

// DCS_GROUP on RF1 opens the radio group and on the connector's Skip box closes it, so RF1 and RF2
// exclude each other. The two must stay adjacent and in this order, as m_nConnector is the
// position within the group.
const platform::DialogControl kCommonSettings[] = {
    {IDC_COMMON_PICTURE, ControlKind::Picture, 7, 7, 40, 40, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 55, 4, 190, 28, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 62, 15, 70, 8, "Channel:", "Kanal:", 0},
    {IDC_COMMON_CHANNEL, ControlKind::Edit, 135, 13, 50, 12, "", nullptr, 0},
    {IDC_COMMON_SKIP_CHANNEL, ControlKind::CheckBox, 192, 14, 50, 10, "Skip", "Überspringen", 0},
    {kNoControlId, ControlKind::GroupBox, 55, 34, 190, 44, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 62, 45, 70, 8, "Input Attenuation:", "Eingangsdämpfung:", 0},
    {IDC_COMMON_INPUT_ATT, ControlKind::Edit, 135, 43, 50, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 62, 61, 70, 8, "Output Attenuation:", "Ausgangsdämpfung:", 0},
    {IDC_COMMON_OUTPUT_ATT, ControlKind::Edit, 135, 59, 50, 12, "", nullptr, 0},
    {IDC_COMMON_SKIP_ATT, ControlKind::CheckBox, 192, 52, 50, 10, "Skip", "Überspringen", 0},
    {kNoControlId, ControlKind::GroupBox, 55, 80, 190, 28, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 62, 91, 70, 8, "Mestor Connector:", "Mestor Anschluss:", 0},
    {IDC_COMMON_RF1, ControlKind::RadioButton, 135, 90, 25, 10, "RF1", nullptr, platform::DCS_GROUP},
    {IDC_COMMON_RF2, ControlKind::RadioButton, 162, 90, 25, 10, "RF2", nullptr, 0},
    {IDC_COMMON_SKIP_CONNECTOR, ControlKind::CheckBox, 192, 90, 50, 10, "Skip", "Überspringen", platform::DCS_GROUP},
    {IDOK, ControlKind::DefaultPushButton, 140, 114, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 195, 114, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_COMMON_SETTINGS, "Common Settings", "Allgemeine Einstellungen", 252, 134, TV_CONTROLS(kCommonSettings)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UCommonSettingsDialog::UCommonSettingsDialog() : platform::Dialog(platform::AppInstance(), IDD_COMMON_SETTINGS) {}

// A mask holding only COMMON_APPLY_ATTENUATION gives m_bSkipAttenuation 0 and sets the other two
// Skip flags to 1. The values of skipped parts are copied as well, so their disabled fields still
// show them.
void UCommonSettingsDialog::FromRecord(const CommonSettingsRecord& record) {
    m_dInputAttenuation = record.m_dInputAttenuation;
    m_dOutputAttenuation = record.m_dOutputAttenuation;
    m_nConnector = record.m_nConnector;
    m_nChannel = record.m_nChannel;
    m_bSkipAttenuation = (record.m_dwApplyMask & COMMON_APPLY_ATTENUATION) ? 0 : 1;
    m_bSkipConnector = (record.m_dwApplyMask & COMMON_APPLY_CONNECTOR) ? 0 : 1;
    m_bSkipChannel = (record.m_dwApplyMask & COMMON_APPLY_CHANNEL) ? 0 : 1;
}

// Values of skipped parts are written too; only the mask tells the receiver to leave them alone.
void UCommonSettingsDialog::ToRecord(CommonSettingsRecord& record) const {
    record.m_dInputAttenuation = m_dInputAttenuation;
    record.m_dOutputAttenuation = m_dOutputAttenuation;
    record.m_nConnector = m_nConnector;
    record.m_nChannel = m_nChannel;
    // Starting from zero drops every bit the record had before, so a part skipped now cannot stay
    // applied from earlier.
    record.m_dwApplyMask = 0;
    if (!m_bSkipAttenuation) record.m_dwApplyMask |= COMMON_APPLY_ATTENUATION;
    if (!m_bSkipConnector) record.m_dwApplyMask |= COMMON_APPLY_CONNECTOR;
    if (!m_bSkipChannel) record.m_dwApplyMask |= COMMON_APPLY_CHANNEL;
}

void UCommonSettingsDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_COMMON_INPUT_ATT, m_dInputAttenuation);
    dx.Text(IDC_COMMON_OUTPUT_ATT, m_dOutputAttenuation);
    // The group is named by its first button: 0 stands for RF1, 1 for RF2 and -1 for neither.
    dx.Radio(IDC_COMMON_RF1, m_nConnector);
    dx.Check(IDC_COMMON_SKIP_ATT, m_bSkipAttenuation);
    dx.Check(IDC_COMMON_SKIP_CONNECTOR, m_bSkipConnector);
    dx.Check(IDC_COMMON_SKIP_CHANNEL, m_bSkipChannel);
    dx.Text(IDC_COMMON_CHANNEL, m_nChannel);
}

void UCommonSettingsDialog::OnCommand(int id) {
    // The repaint is what updates the enabled fields; without it they would keep their old state
    // after the click.
    if (id == IDC_COMMON_SKIP_ATT || id == IDC_COMMON_SKIP_CONNECTOR || id == IDC_COMMON_SKIP_CHANNEL) Invalidate();
    platform::Dialog::OnCommand(id);
}

// The fields of a checked Skip box are disabled, the others enabled.
void UCommonSettingsDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    // The controls are asked, not the m_bSkip members, since a click reaches those only with the
    // next data exchange.
    const bool attenuation = c.GetCheck(IDC_COMMON_SKIP_ATT) == 0;
    const bool connector = c.GetCheck(IDC_COMMON_SKIP_CONNECTOR) == 0;
    const bool channel = c.GetCheck(IDC_COMMON_SKIP_CHANNEL) == 0;
    // One Skip box governs both attenuations, so the two fields are switched together.
    c.Enable(IDC_COMMON_INPUT_ATT, attenuation);
    c.Enable(IDC_COMMON_OUTPUT_ATT, attenuation);
    c.Enable(IDC_COMMON_RF1, connector);
    c.Enable(IDC_COMMON_RF2, connector);
    c.Enable(IDC_COMMON_CHANNEL, channel);
}
