/*
 * Carries the call setup settings between a parameter block and two dialogs. From fills the
 * members, DoDataExchange ties them to the controls, and To writes them back into a block. The
 * members of m_slave travel in the same From and To, although a dialog of its own edits them. OK
 * first moves the controls into the members and only then checks the texts, because the checks
 * read members. The enabling of controls works the other way: it reads the controls directly and
 * leaves the members alone.
 */
#include "items/link/LinkEstablish/LinkEstablishDialog.h"

#include "items/link/LinkEstablish/LinkEstablishChecks.h"
#include "items/link/LinkEstablish/LinkEstablishResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

using namespace linkestablish;

namespace {
// Equal to the length limit in IsPinCode; change the two together, or the dialog lets in codes
// that the check at OK refuses, or stops short of codes it would take.
constexpr int kPinCodeChars = 12;
constexpr int kMaxPagingTimeout = 65535;
constexpr int kMaxRxSettlingMs = 200;
constexpr int kTestMode = 0;
}  // namespace

// ---- DUT characteristics ----

BTCallSlaveDialog::BTCallSlaveDialog(HINSTANCE module) : Dialog(module, IDD_DUT_CHARACTERISTICS) {
    // These are the same four fields that DoDataExchange below fills. The dialog object is reused
    // from one opening to the next, so a field added to the exchange belongs in this list too.
    KeepUnlessOk(m_dwRxSettlingTime, m_nTestCtrlOnPacketChange, m_nSeqnBehaviour, m_nOverridePowerControl);
}

void BTCallSlaveDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SEQN_BEHAVIOUR, m_nSeqnBehaviour);
    dx.ListIndex(IDC_TEST_CTRL, m_nTestCtrlOnPacketChange);
    dx.ListIndex(IDC_OVERRIDE_POWER_CONTROL, m_nOverridePowerControl);
    dx.Text(IDC_RX_SETTLING, m_dwRxSettlingTime);
    // Has to follow the Text line, which supplies the value to be checked. The cast does not let
    // huge numbers through: 4294967295 becomes -1, which is below the minimum of 0.
    dx.MinMax(IDC_RX_SETTLING, static_cast<int>(m_dwRxSettlingTime), 0, kMaxRxSettlingMs);
}

// ---- configuration ----

LinkEstablishDialog::LinkEstablishDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION), m_slave(module) {}

void LinkEstablishDialog::From(const LinkEstablishParam& p) {
    m_nCountry = p.nCountry;
    m_dwPagingTimeout = p.dwPagingTimeout;
    m_nRepetitionMode = p.nRepetitionMode;
    m_strDeviceToPage = kitbase::FieldText(p.szDeviceToPage, sizeof p.szDeviceToPage);
    m_strMestorAddress = kitbase::FieldText(p.szMestorAddress, sizeof p.szMestorAddress);
    m_dAttenuationIn = p.dAttenuationIn;
    m_dTxLevel = p.dTxLevel;
    m_dwSupervisionTimeout = p.dwSupervisionTimeout;
    m_nConnectionMode = p.nConnectionMode;
    m_dMaximumLevel = p.dMaximumLevel;
    m_dAttenuationOut = p.dAttenuationOut;
    m_strPinCode = kitbase::FieldText(p.szPinCode, sizeof p.szPinCode);
    // The block may hold any non-zero number for "on"; the boxes work with 0 and 1, so a stored 5
    // becomes 1 here, and To writes back 1.
    m_bAutoRanging = p.bAutoRanging ? 1 : 0;
    m_bHciAcceptConnection = p.bHciAcceptConnection ? 1 : 0;
    m_bHciActive = p.bHciActive ? 1 : 0;
    m_bHciEnableTestmode = p.bHciEnableTestmode ? 1 : 0;
    m_bHciReset = p.bHciReset ? 1 : 0;
    m_bHciScanEnable = p.bHciScanEnable ? 1 : 0;
    m_nAddressSource = p.nAddressSource;
    // Loaded here and not when the characteristics are opened, so the sub-dialog shows the block's
    // values at its first opening and keeps accepted changes at a second one.
    m_slave.m_dwRxSettlingTime = p.dwRxSettlingTime;
    m_slave.m_nTestCtrlOnPacketChange = p.nTestCtrlOnPacketChange;
    m_slave.m_nSeqnBehaviour = p.nSeqnBehaviour;
    m_slave.m_nOverridePowerControl = p.nOverridePowerControl;
}

void LinkEstablishDialog::To(LinkEstablishParam& p) const {
    p.nCountry = m_nCountry;
    p.dwPagingTimeout = m_dwPagingTimeout;
    p.nRepetitionMode = m_nRepetitionMode;
    kitbase::CopyToField(p.szDeviceToPage, sizeof p.szDeviceToPage, m_strDeviceToPage);
    kitbase::CopyToField(p.szMestorAddress, sizeof p.szMestorAddress, m_strMestorAddress);
    p.dAttenuationIn = m_dAttenuationIn;
    p.dTxLevel = m_dTxLevel;
    p.dwSupervisionTimeout = m_dwSupervisionTimeout;
    p.nConnectionMode = m_nConnectionMode;
    p.dMaximumLevel = m_dMaximumLevel;
    p.dAttenuationOut = m_dAttenuationOut;
    kitbase::CopyToField(p.szPinCode, sizeof p.szPinCode, m_strPinCode);
    p.bAutoRanging = m_bAutoRanging ? 1 : 0;
    p.bHciAcceptConnection = m_bHciAcceptConnection ? 1 : 0;
    p.bHciActive = m_bHciActive ? 1 : 0;
    p.bHciEnableTestmode = m_bHciEnableTestmode ? 1 : 0;
    p.bHciReset = m_bHciReset ? 1 : 0;
    p.bHciScanEnable = m_bHciScanEnable ? 1 : 0;
    p.nAddressSource = m_nAddressSource;
    // Written even when the operator never opened the characteristics. From must therefore have
    // run on this object before, or the members' zero defaults replace the block's values.
    p.dwRxSettlingTime = m_slave.m_dwRxSettlingTime;
    p.nTestCtrlOnPacketChange = m_slave.m_nTestCtrlOnPacketChange;
    p.nSeqnBehaviour = m_slave.m_nSeqnBehaviour;
    p.nOverridePowerControl = m_slave.m_nOverridePowerControl;
}

void LinkEstablishDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_HOP_SCHEME, m_nCountry);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_PAGE_TIMEOUT, m_dwPagingTimeout);
    dx.MinMax(IDC_PAGE_TIMEOUT, static_cast<int>(m_dwPagingTimeout), 0, kMaxPagingTimeout);
    dx.Text(IDC_SUPERVISION_TIMEOUT, m_dwSupervisionTimeout);
    dx.ListIndex(IDC_REPETITION_MODE, m_nRepetitionMode);
    dx.Text(IDC_MESTOR_ADDRESS, m_strMestorAddress);
    dx.Text(IDC_ATTENUATION_IN, m_dAttenuationIn);
    dx.Text(IDC_ATTENUATION_OUT, m_dAttenuationOut);
    dx.Check(IDC_AUTO_RANGING, m_bAutoRanging);
    dx.Text(IDC_MAXIMUM_LEVEL, m_dMaximumLevel);
    // Only the first button of a group is named, so the number in the member depends on the order
    // of the buttons in the dialog template. RunWouldAccept compares the second group's number
    // with the ADDRESS_ constants, which must keep that order.
    dx.Radio(IDC_CONNECT_TESTMODE, m_nConnectionMode);
    dx.Radio(IDC_SOURCE_INQUIRE, m_nAddressSource);
    dx.Text(IDC_DEVICE_TO_PAGE, m_strDeviceToPage);
    dx.Text(IDC_PIN_CODE, m_strPinCode);
    dx.MaxChars(IDC_PIN_CODE, m_strPinCode, kPinCodeChars);
    dx.Check(IDC_HCI_ENABLE, m_bHciActive);
    dx.Check(IDC_HCI_RESET, m_bHciReset);
    dx.Check(IDC_HCI_SCAN_ENABLE, m_bHciScanEnable);
    dx.Check(IDC_HCI_TESTMODE, m_bHciEnableTestmode);
    dx.Check(IDC_HCI_ACCEPT, m_bHciAcceptConnection);
}

// The enabling rules follow the radios and boxes as they stand; the checks
// of the fields run at OK, so a repaint never shows a message.
void LinkEstablishDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    // Asks the control and not m_nAddressSource: the members catch up with the controls through
    // UpdateData, which this code calls at OK.
    c.Enable(IDC_DEVICE_TO_PAGE, c.GetCheck(IDC_SOURCE_FIXED) != 0);
    const bool hci = c.GetCheck(IDC_HCI_ENABLE) != 0;
    for (int id : {IDC_HCI_RESET, IDC_HCI_SCAN_ENABLE, IDC_HCI_TESTMODE, IDC_HCI_ACCEPT}) c.Enable(id, hci);
    // The reverse of the other rules: a ticked box greys its field, since autoranging takes the
    // place of a typed maximum level.
    c.Enable(IDC_MAXIMUM_LEVEL, c.GetCheck(IDC_AUTO_RANGING) == 0);
    c.Enable(IDC_DUT_CHARACTERISTICS, c.GetCheck(IDC_CONNECT_TESTMODE) != 0);
}

void LinkEstablishDialog::OnCommand(int id) {
    switch (id) {
    case IDC_CONNECT_TESTMODE:
    case IDC_CONNECT_NORMAL:
    case IDC_HCI_ENABLE:
    case IDC_AUTO_RANGING:
    case IDC_SOURCE_INQUIRE:
    case IDC_SOURCE_FIXED:
    case IDC_SOURCE_SCANNER:
    case IDC_SOURCE_HCI:
        // A click on one of these changes what OnPaint bases its enabling on, and the repaint
        // applies the rules again. A new control that the rules read needs a case here.
        Invalidate();
        break;
    case IDC_DUT_CHARACTERISTICS:
        // The result can be ignored, because the fields named to KeepUnlessOk settle what a
        // closing without OK leaves behind.
        m_slave.DoModal();
        break;
    default:
        break;
    }
    Dialog::OnCommand(id);
}

void LinkEstablishDialog::OnOK() {
    // The order counts: RunWouldAccept would otherwise judge the texts from before the operator's
    // edits. If either step fails, EndDialog is not reached and the dialog stays open.
    if (UpdateData(true) && RunWouldAccept()) EndDialog(IDOK);
}

// The same texts the run refuses before its first command, with the run's
// messages. The run pages the device typed here for every source but HCI
// (a scanned address, when one comes, takes its place), so that field must
// be an address for each of them; while it is greyed out, the way to it is
// the "Fixed" source.
bool LinkEstablishDialog::RunWouldAccept() {
    const auto text = [this](UINT id) { return platform::LoadString(Module(), id, TemplateLanguage()); };
    CString message;
    int field = 0;
    // The first check that fails decides the message and the field, so several bad texts are
    // reported one per OK. With the source HCI the text of the device field is not looked at.
    if (m_nAddressSource == ADDRESS_HCI && !m_bHciActive) {
        message = text(IDS_HCI_SOURCE_WITHOUT_HCI);
        field = IDC_HCI_ENABLE;
    } else if (m_nAddressSource != ADDRESS_HCI && !IsAddress(m_strDeviceToPage.c_str())) {
        message.Format(text(IDS_BAD_PAGING_ADDRESS), m_strDeviceToPage.c_str());
        // With the source Scanner and "12345" typed, for example, the message quotes "12345" and
        // the focus goes to the Fixed button.
        field = m_nAddressSource == ADDRESS_FIXED ? IDC_DEVICE_TO_PAGE : IDC_SOURCE_FIXED;
    } else if (!IsAddress(m_strMestorAddress.c_str())) {
        message.Format(text(IDS_BAD_MESTOR_ADDRESS), m_strMestorAddress.c_str());
        field = IDC_MESTOR_ADDRESS;
    } else if (!IsPinCode(m_strPinCode.c_str())) {
        message.Format(text(IDS_BAD_PIN_CODE), m_strPinCode.c_str());
        field = IDC_PIN_CODE;
    } else {
        return true;
    }
    platform::MessageBox(message.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
    GotoDlgCtrl(field);
    return false;
}
