#include "items/link/LinkEstablish/LinkEstablish.h"

#include <cctype>
#include <cstring>

#include "items/link/LinkEstablish/LinkEstablishChecks.h"
#include "items/link/LinkEstablish/LinkEstablishDialog.h"
#include "items/link/LinkEstablish/LinkEstablishResources.h"
#include "kitbase/PluginExports.h"
#include "kitbase/Refusal.h"
#include "kitbase/ReplyValue.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/runhost.h"

using namespace linkestablish;

namespace {

enum Step {
    kStepCheck = 0,
    kStepHciReset = 1,
    kStepHciScanEnable = 2,
    kStepHciTestMode = 3,
    kStepHciReadAddress = 4,
    kStepLevels = 5,
    kStepSignalling = 6,
    kStepTarget = 7,
    kStepInquiryStart = 8,
    kStepInquiryRunning = 9,
    kStepInquiryDone = 10,
    kStepPageFirstFound = 11,
    kStepConnect = 12,
    kStepHciConnectionRequest = 13,
    kStepHciAccept = 14,
    kStepConnected = 15,
    kStepName = 16,
    kStepVersions = 17,
    kStepAddress = 18,
};

// HCI packets of the UART transport, as hexadecimal text.
constexpr char kHciReset[] = "01030C00";
constexpr char kHciWriteScanEnable[] = "011A0C0103";        // inquiry and page scan on
constexpr char kHciEnableDutMode[] = "01031800";
constexpr char kHciReadBdAddr[] = "01091000";
constexpr char kHciAcceptConnection[] = "01090407";        // followed by the address and the role
constexpr char kHciRoleRemainSlave[] = "01";
constexpr char kReadBdAddrComplete[] = "040E0A";            // command complete, 10 parameter bytes
constexpr char kReadBdAddrOpcodeOk[] = "091000";            // opcode Read BD_ADDR, status success
constexpr char kConnectionRequest[] = "04040A";

constexpr DWORD kPollDelayMs = 200;
// An HCI step waits for the one event it needs; a DUT that keeps sending
// other events must not make the step spin.
constexpr DWORD kRepeatDelayMs = 100;
constexpr double kMsPerSlot = 0.625;
constexpr size_t kAddressDigits = 12;
// LMP version, company and device version.
constexpr int kVersionParts = 3;

// The 12 digits of an address taken two at a time from the end: the
// address in the little-endian byte order of HCI packets, and back.
CString ReversePairs(const char* digits) {
    CString out;
    for (int i = static_cast<int>(kAddressDigits) - 2; i >= 0; i -= 2) {
        out += digits[i];
        out += digits[i + 1];
    }
    return out;
}

CString WithoutQuotes(const char* text) {
    CString out(text ? text : "");
    out.Remove('"');
    return out;
}


// The stored start tick as the tick count it was; a value that no tick
// count can be (a damaged block) counts as 0.
DWORD TickFromBlock(double start) {
    return start >= 0.0 && start < 4294967296.0 ? static_cast<DWORD>(start) : 0;
}

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nScenario = 15;
    p.nRepetitionMode = 2;
    p.bDefault = 1;
    p.dwConnectionTimeout = 8096;
    kitbase::CopyToField(p.szDeviceToPage, sizeof p.szDeviceToPage, "123456789012");
    p.dwTestSequenceLength = 27;
    p.dwPagingTimeout = 8192;
    p.dwRxFrequency = 78;
    p.dTxLevel = -40.0;
    p.bLoopbackDelay = 1;
    p.nConnector = 1;
    p.dMaximumLevel = 5.0;
    kitbase::CopyToField(p.szMestorAddress, sizeof p.szMestorAddress, "123456123456");
    p.dwSupervisionTimeout = 8000;
    p.dwRxSettlingTime = 100;
    p.nTestCtrlOnPacketChange = 1;
    kitbase::CopyToField(p.szPinCode, sizeof p.szPinCode, "7291");
    p.bAutoRanging = 1;
    p.bHciReset = 1;
    p.bHciScanEnable = 1;
    p.bHciEnableTestmode = 1;
    p.bHciAcceptConnection = 1;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    LinkEstablishDialog dlg(m_hInstance);
    // The older form of "Inquire" shows as that source; the block itself
    // changes only with OK.
    LinkEstablishParam shown = p;
    if (shown.bInquirySelected) shown.nAddressSource = ADDRESS_INQUIRE;
    dlg.From(shown);
    if (dlg.DoModal() != IDOK) return;
    dlg.To(p);
    p.bInquirySelected = 0;
}

void myTestItem::CommonSettings(void* pParam, void* pCommon) {
    Param& p = ParamOf(pParam);
    const CommonSettingsRecord& common = *static_cast<const CommonSettingsRecord*>(pCommon);
    if (common.m_dwApplyMask & COMMON_APPLY_ATTENUATION) {
        p.dAttenuationIn = common.m_dInputAttenuation;
        p.dAttenuationOut = common.m_dOutputAttenuation;
    }
    if (common.m_dwApplyMask & COMMON_APPLY_CONNECTOR) p.nConnector = common.m_nConnector;
}

CString myTestItem::PagingTarget(const Param& p) const {
    if (p.nAddressSource == ADDRESS_SCANNER && m_pLink->m_bDutAddressGiven) return m_pLink->m_strDutAddress;
    if (p.nAddressSource == ADDRESS_HCI) return kitbase::FieldText(p.szHciAddress, sizeof p.szHciAddress);
    return kitbase::FieldText(p.szDeviceToPage, sizeof p.szDeviceToPage);
}

// The addresses and the PIN code go into the tester's commands inside
// quotes; a quote or ";" in them would end the text and start commands of
// its own, so anything but the plain form is refused before the first
// command of the item is queued.
bool myTestItem::CheckBeforeSending(const Param& p) {
    CString message;
    const CString mestor = kitbase::FieldText(p.szMestorAddress, sizeof p.szMestorAddress);
    const CString pin = kitbase::FieldText(p.szPinCode, sizeof p.szPinCode);
    if (p.nAddressSource == ADDRESS_HCI && !p.bHciActive) {
        message = String(IDS_HCI_SOURCE_WITHOUT_HCI);
    } else if (p.nAddressSource != ADDRESS_HCI && !IsAddress(PagingTarget(p))) {
        message.Format(String(IDS_BAD_PAGING_ADDRESS), PagingTarget(p).c_str());
    } else if (!IsAddress(mestor)) {
        message.Format(String(IDS_BAD_MESTOR_ADDRESS), mestor.c_str());
    } else if (!IsPinCode(pin)) {
        message.Format(String(IDS_BAD_PIN_CODE), pin.c_str());
    } else {
        return true;
    }
    RefuseWithText(message);
    return false;
}

void myTestItem::QueueHci(const char* packet) {
    m_pLink->m_saAuxSerialCommands.Add(CString(packet));
    m_pLink->m_dwAuxSerialMode |= AUX_SERIAL_HCI;
}

// No closing step: what it sets (levels, losses, signalling, the call) is the
// call's set-up, its purpose, which every call setup sets anew.
bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kStepCheck) {
        // This item sets the instrument state number: 0 (nothing selected
        // yet) or the signalling state itself pass.
        if (link.m_nInstrumentState != 0 && link.m_nInstrumentState != link.m_nSignallingState) {
            // After the low-energy setup the call cannot come: the message
            // names the order that works.
            Refuse(link.m_nInstrumentState == link.m_nLeState ? IDS_AFTER_LOW_ENERGY : IDS_STATE_REFUSED);
        } else if (link.m_nSignallingState == -1) {
            Refuse(IDS_NO_SIGNALLING);
        } else if (CheckBeforeSending(p)) {
            link.m_nInstrumentState = link.m_nSignallingState;
            link.m_bFinished = 0;
        }
        return true;
    }
    if (step > kStepAddress) return true;   // the item ends
    link.m_bFinished = 0;
    const bool inquire = p.nAddressSource == ADDRESS_INQUIRE;
    switch (step) {
    case kStepHciReset:
        if (p.bHciActive && p.bHciReset) QueueHci(kHciReset);
        break;
    case kStepHciScanEnable:
        if (p.bHciActive && p.bHciScanEnable) QueueHci(kHciWriteScanEnable);
        break;
    case kStepHciTestMode:
        if (p.bHciActive && p.bHciEnableTestmode) QueueHci(kHciEnableDutMode);
        break;
    case kStepHciReadAddress:
        if (p.bHciActive && p.nAddressSource == ADDRESS_HCI) QueueHci(kHciReadBdAddr);
        break;
    case kStepLevels:
        QueueTester("CONF:MISC:CCD ON");
        if (p.bAutoRanging) {
            QueueTester("LEV:MODE AUT");
            link.m_bLevelModeAuto = 1;
        } else {
            QueueTester("LEV:MODE MAN");
            QueueTesterF("LEV:MAX %3.1f", p.dMaximumLevel);
            link.m_bLevelModeAuto = 0;
        }
        QueueTesterF("SENS:CORR:LOSS %3.1f", p.dAttenuationIn);
        QueueTesterF("SOUR:CORR:LOSS %3.1f", p.dAttenuationOut);
        break;
    case kStepSignalling:
        if (p.nCountry == 0) QueueTester("CONF:MSIG:PAG:HSCH EUSA");
        else if (p.nCountry == 1) QueueTester("CONF:MSIG:PAG:HSCH FRAN");
        if (p.nRepetitionMode >= 0 && p.nRepetitionMode <= 2)
            QueueTesterF("CONF:MSIG:PAG:PSRM R%i", static_cast<int>(p.nRepetitionMode));
        QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        QueueTesterF("CONF:MSIG:PAG:TOUT %i", static_cast<int>(p.dwPagingTimeout));
        QueueTesterF("CONF:MSIG:SVT %i", static_cast<int>(p.dwSupervisionTimeout));
        QueueTester("CONF:MSIG:INQ:NOR 1");
        QueueTesterF("CONF:MSIG:BDAD '%s'", kitbase::FieldText(p.szMestorAddress, sizeof p.szMestorAddress).c_str());
        p.dPageTimeoutMs = p.dwPagingTimeout * kMsPerSlot;
        break;
    case kStepTarget:
        QueueTesterF("CONF:MSIG:PAG:TARG '%s'", PagingTarget(p).c_str());
        QueueTesterF("CONF:NETW:TEST:RLS %i", static_cast<int>(p.dwRxSettlingTime));
        QueueTester(p.nTestCtrlOnPacketChange != 0 ? "CONF:NETW:TEST:TCPC ON" : "CONF:NETW:TEST:TCPC OFF");
        QueueTester(p.nSeqnBehaviour == 1 ? "CONF:NETW:TEST:SNB NORM" : "CONF:NETW:TEST:SNB TEST");
        QueueTester(p.nOverridePowerControl != 0 ? "CONF:NETW:TEST:PCTM ON" : "CONF:NETW:TEST:PCTM OFF");
        QueueTesterF("CONF:DUT:PINC '%s'", kitbase::FieldText(p.szPinCode, sizeof p.szPinCode).c_str());
        break;
    case kStepInquiryStart:
        if (inquire) QueueTester("PROC:SIGN:ACT INQ");
        break;
    case kStepInquiryRunning:
    case kStepInquiryDone:
        if (inquire) QueueTester("SIGN:XST?;:FETC:SIGN:PTAR?");
        break;
    case kStepPageFirstFound:
        if (inquire) QueueTester("CONF:SIGN:PTAR BD01");
        break;
    case kStepConnect:
        QueueTester(p.nConnectionMode == 1 ? "PROC:SIGN:ACT PAGE" : "PROC:SIGN:ACT TEST");
        p.dStartTime = platform::GetTickCount();
        break;
    case kStepHciConnectionRequest:
        // Nothing is sent: the host reads the DUT's next event.
        if (p.bHciActive) QueueHci("");
        break;
    case kStepHciAccept:
        if (p.bHciActive) {
            const CString packet = CString(kHciAcceptConnection) +
                                   ReversePairs(kitbase::FieldText(p.szMestorAddress, sizeof p.szMestorAddress)) +
                                   kHciRoleRemainSlave;
            QueueHci(packet);
        }
        break;
    case kStepConnected:
        QueueTester("SIGN:XST?");
        break;
    case kStepName:
        if (p.bCallPassed) QueueTester("SINF:NAME?");
        break;
    case kStepVersions:
        if (p.bCallPassed) QueueTester("SINF:VERS?");
        break;
    case kStepAddress:
        if (p.bCallPassed) QueueTester("SINFo:BDAD?");
        break;
    default:
        break;
    }
    return true;
}

void myTestItem::SetCallVerdict(Param& p, Meas& m, bool passed) {
    p.bCallPassed = passed ? 1 : 0;
    m.bCallPassed = passed ? 1 : 0;
    m.bCallExecuted = 1;
    m.nDutUnread = DUT_ALL;
}

void myTestItem::Judge(Param& p, Meas& m, bool passed) {
    SetCallVerdict(p, m, passed);
    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
}

// The call has failed, and the item refuses: the refusal is its one failed
// result, which the connection line shows; the message says why.
void myTestItem::RefuseFailedCall(Param& p, Meas& m, UINT messageId) {
    SetCallVerdict(p, m, false);
    RefuseMarkedRow(String(messageId));
}

// The number of devices an inquiry has found so far ("NAN" as none); none
// after a refusal for a part the item cannot use.
std::optional<double> myTestItem::FoundCount(const char* part) {
    const kitbase::ReplyValue found = ReadPart(part);
    if (found.IsUnusable()) return std::nullopt;
    return found.number;
}

void myTestItem::TakeVersions(Meas& m) {
    auto part = [&](int i) { return CString(ReplyPart(i) ? ReplyPart(i) : ""); };
    // A field that is one number is a number; any other is shown as text.
    const auto isNumber = [](const CString& field) {
        return std::isdigit(static_cast<unsigned char>(field.c_str()[0])) && kitbase::ClassifyReplyPart(field).IsNumber();
    };
    const CString lmp = part(0);
    if (isNumber(lmp)) {
        m.nLmpVersion = platform::ParseInt(lmp);
    } else {
        kitbase::CopyToField(m.szLmpVersionText, sizeof m.szLmpVersionText, WithoutQuotes(lmp));
        m.nLmpVersion = -1;
    }
    const CString company = part(1);
    if (isNumber(company)) {
        m.nCompanyId = platform::ParseInt(company);
    } else {
        kitbase::CopyToField(m.szCompanyText, sizeof m.szCompanyText, WithoutQuotes(company));
        m.nCompanyId = -1;
    }
    kitbase::CopyToField(m.szDeviceVersion, sizeof m.szDeviceVersion, WithoutQuotes(part(2)));
    m.nDutUnread &= static_cast<uint8_t>(~DUT_VERSIONS);
}

// The tester gives LAP, NAP and UAP each behind a two-character prefix
// ("#H"); the address is NAP, UAP, LAP with leading zeros.
// A reply without the three fields, or a field whose digits after the
// prefix are no hexadecimal address digits, is one the item cannot use; a
// field that is there is named for what it holds.
void myTestItem::TakeDeviceAddress(Meas& m) {
    SplitLastReply();
    const auto usable = [&](int i, size_t width) {
        const char* part = ReplyPart(i);
        const size_t length = part ? std::strlen(part) : 0;
        if (length <= 2 || length - 2 > width) return false;
        for (const char* p = part + 2; *p; ++p)
            if (!std::isxdigit(static_cast<unsigned char>(*p))) return false;
        return true;
    };
    constexpr size_t kWidths[] = {6, 4, 2};
    for (int i = 0; i < 3; ++i) {
        if (usable(i, kWidths[i])) continue;
        RefuseUnusablePart(ReplyPart(i), kitbase::ExpectedPart::HexAddress);
        return;
    }
    auto field = [&](int i, int width) {
        const char* part = ReplyPart(i);
        CString digits = part && std::strlen(part) > 2 ? CString(part + 2) : CString();
        while (digits.GetLength() < width) digits = "0" + digits;
        return digits;
    };
    const CString lap = field(0, 6);
    const CString nap = field(1, 4);
    const CString uap = field(2, 2);
    const CString address = nap + uap + lap;
    kitbase::CopyToField(m.szBdAddress, sizeof m.szBdAddress, address);
    m.nDutUnread &= static_cast<uint8_t>(~DUT_ADDRESS);
    m_pLink->m_strDutSerial = kitbase::FieldText(m.szBdAddress, sizeof m.szBdAddress);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const bool inquire = p.nAddressSource == ADDRESS_INQUIRE;
    // The HCI steps and the inquiry's polls are walks: a DUT or tester
    // that never gives the answer awaited ends the walk as a reply time-out.
    bool walking = false;
    auto again = [&](DWORD delayMs, UINT awaitedId) {
        walking = true;
        if (!WalkOn(awaitedId)) return;
        link.m_nStepAction = STEP_REPEAT;
        link.m_dwStepDelay = delayMs;
    };
    auto poll = [&](UINT awaitedId) { again(kPollDelayMs, awaitedId); };
    auto repeat = [&](UINT awaitedId) { again(kRepeatDelayMs, awaitedId); };
    auto lastEvent = [&]() -> CString {
        const int count = link.m_nAuxSerialReplyCount;
        if (count < 1 || count > link.m_saAuxSerialReplies.GetSize()) return CString();
        return link.m_saAuxSerialReplies[count - 1];
    };
    switch (link.m_nStep) {
    case kStepHciReadAddress: {
        if (p.nAddressSource != ADDRESS_HCI) break;
        const CString event = lastEvent();
        const CString address = event.GetLength() >= 26 ? event.Mid(14, 12) : CString();
        if (event.Left(6) == kReadBdAddrComplete && event.Mid(8, 6) == kReadBdAddrOpcodeOk && IsAddress(address))
            kitbase::CopyToField(p.szHciAddress, sizeof p.szHciAddress, ReversePairs(address));
        else
            repeat(IDS_WALK_HCI_ADDRESS);
        break;
    }
    case kStepInquiryRunning:
        if (inquire) {
            if (LastReplyPartIsWholeWord(0, "INQ")) break;
            SplitLastReply();
            const char* found = ReplyPart(1);
            if (const std::optional<double> count = FoundCount(found); count && *count < 1) poll(IDS_WALK_INQUIRY_STARTED);
        }
        break;
    case kStepInquiryDone:
        if (inquire) {
            SplitLastReply();
            const char* found = ReplyPart(1);
            if (!LastReplyPartIsWholeWord(0, "SBY")) {
                poll(IDS_WALK_INQUIRY_OVER);
            } else if (const std::optional<double> count = FoundCount(found); count && *count == 0) {
                RefuseFailedCall(p, m, IDS_INQUIRY_FAILED);
            }
        }
        break;
    case kStepHciConnectionRequest:
        if (p.bHciActive && p.bHciAcceptConnection) {
            const CString event = lastEvent();
            const CString expected =
                ReversePairs(kitbase::FieldText(p.szMestorAddress, sizeof p.szMestorAddress));
            // Hex digits compare without regard to case: the host writes
            // events in upper case, the block may hold the address in lower.
            if (event.Left(6) != kConnectionRequest || event.Mid(6, 12).CompareNoCase(expected) != 0)
                repeat(IDS_WALK_CONNECTION_REQUEST);
        }
        break;
    case kStepConnected: {
        if (LastReplyIsWholeWord("CONN") || LastReplyIsWholeWord("TEST")) {
            if (p.nConnectionMode == 0 && !LastReplyIsWholeWord("TEST")) {
                RefuseFailedCall(p, m, IDS_NO_TEST_MODE);
            } else {
                Judge(p, m, true);
            }
        } else {
            // Unsigned 32-bit difference: right across the tick count's wrap.
            const DWORD elapsed = platform::GetTickCount() - TickFromBlock(p.dStartTime);
            // Bounded by the page time-out, not as a walk.
            if (elapsed <= p.dPageTimeoutMs) {
                link.m_nStepAction = STEP_REPEAT;
                link.m_dwStepDelay = kPollDelayMs;
            } else {
                Judge(p, m, false);
                // The connection line says only Failed: the report adds why.
                const char* reply = LastReply();
                CString reason;
                reason.Format(String(IDS_NOT_CONNECTED), p.dPageTimeoutMs, reply ? reply : "");
                kitbase::NoteFailure(link, reason);
            }
        }
        break;
    }
    case kStepName:
        if (p.bCallPassed) {
            const CString name = WithoutQuotes(LastReply());
            kitbase::CopyToField(m.szDeviceName, sizeof m.szDeviceName, name);
            m.nDutUnread &= static_cast<uint8_t>(~DUT_NAME);
            link.m_strDutName = kitbase::FieldText(m.szDeviceName, sizeof m.szDeviceName);
        }
        break;
    case kStepVersions:
        // A reply without the three fields is one the item cannot use.
        if (p.bCallPassed && SplitReplyOfAtLeast(kVersionParts)) TakeVersions(m);
        break;
    case kStepAddress:
        if (p.bCallPassed) {
            TakeDeviceAddress(m);
            link.m_bFinished = 1;
        }
        break;
    default:
        break;
    }
    if (!walking) WalkDone();
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (link.m_nStep) {
    case 13:
        Judge(p, m, true);
        break;
    case 14:
        kitbase::CopyToField(m.szDeviceName, sizeof m.szDeviceName, "Demo");
        m.nDutUnread &= static_cast<uint8_t>(~DUT_NAME);
        link.m_strDutName = "Demo";
        break;
    case 15: {
        // A company number that names no company: a demo report never
        // claims a maker for the device.
        const CString versions("6,65535,123");
        SeparateParts(&link.m_saParts, &versions);
        TakeVersions(m);
        break;
    }
    case 16:
        kitbase::CopyToField(m.szBdAddress, sizeof m.szBdAddress, "1234567890");
        m.nDutUnread &= static_cast<uint8_t>(~DUT_ADDRESS);
        link.m_strDutSerial = "1234567890";
        break;
    default:
        break;
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
