/*
 * Takes the tester through a change of sub mode, one host step per call of ExecuteTest: the step
 * number selects the action and the chosen sub mode decides whether it applies. Run state is kept
 * in the parameter block, so the exit word, its pending flag, the last command's tick and the
 * supervision timeout carry over from step to step. The page steps turn stored list indexes into
 * command words before the sub mode is entered. After a refusal ExecuteTest returns before it
 * clears the finished flag.
 */
#include "items/link/ProfileModes/ProfileModes.h"

#include <cstring>

#include "items/link/ProfileModes/ProfileModesResources.h"
#include "items/link/ProfileModes/ProfileModesSteps.h"
#include "items/link/ProfileModes/ProfileModesWords.h"
#include "kitbase/PluginExports.h"
#include "platform/clock.h"
#include "platform/runhost.h"

using namespace profilemodes;
using namespace profilemodes::steps;

namespace {

// The default description is compared and copied as loaded into a
// 40-character buffer.
constexpr size_t kDefaultBuffer = 40;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Offsets 48 to 63 (the run state and the supervision timeout read from the
// tester) keep the host's zero fill.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nSubMode = SUBMODE_HANDSFREE;
    p.dwProfEndDelay = 2000;
    kitbase::CopyToField(p.szDescription, kDefaultBuffer, String(IDS_DEFAULT_DESCRIPTION));
    p.nHaACC = 0;
    p.nHaBit = 0;
    p.dwHaEch = 1000;
    p.nHaPak = 0;
    p.nHaCal = 1;
    p.nHeACC = 0;
    p.nHeBit = 0;
    p.dwHeEch = 1000;
    p.nHePak = 0;
    p.nHeCal = 1;
    p.nA2ACC = 0;
    // Dual, so the configuration page caps the maximum bitpool at 128, not at the 250 of the
    // stereo modes.
    p.nA2ChM = 2;
    p.nA2BlL = 0;
    p.nA2SuB = 0;
    p.nA2AlM = 0;
    p.dwA2MiB = 8;
    p.dwA2MaB = 18;
    p.nAuACC = 0;
    p.nAuAir = 0;
    p.nAuBit = 0;
    p.dwAuEch = 1000;
    p.nAuPak = 0;
    // In Bluetooth slots of 0.625 ms: 2048 is 1.28 s, the beacon's 1600 is 1 s and the hold's 5000
    // is 3.125 s.
    p.dwSniffInterval = 2048;
    p.dwSniffAttempt = 9;
    p.dwSniffTimeout = 5;
    p.dwBeakon = 1600;
    p.dwHoldSlots = 5000;
}

namespace profilemodes {

// The sum is formed in 64 bits because an interval near the 32-bit maximum would wrap to a small
// number and seem covered. Equality counts as long enough: interval 2048 needs 2548, so a timeout
// of 2548 stays and 2547 is raised.
bool NeedsLongerSupervision(uint32_t intervalSlots, uint32_t supervisionSlots) {
    return uint64_t{intervalSlots} + kSupervisionMarginSlots > supervisionSlots;
}

// Callers that only ask whether the rule applies test the optional for presence, so a stored
// interval of 0 still counts as supervised.
std::optional<uint32_t> SupervisedInterval(const ProfileModesParam& p) {
    switch (p.nSubMode) {
    case SUBMODE_SNIFF:
        return p.dwSniffInterval;
    case SUBMODE_PARK:
        return p.dwBeakon;
    case SUBMODE_HOLD:
        return p.dwHoldSlots;
    default:
        return std::nullopt;
    }
}

}  // namespace profilemodes

void myTestItem::RefuseInLinkLanguage(UINT messageId) {
    RefuseWithText(m_pLink->LoadStringLang(m_hInstance, messageId, m_pLink->m_strLanguage));
}

// Searches for the code anywhere in the option text; a null text counts as having no options. The
// refusal is already issued here, so callers only have to stop.
bool myTestItem::HasOption(const char* code) {
    const char* options = m_pLink->m_pszInstrumentOptions;
    if (options && std::strstr(options, code)) return true;
    RefuseInLinkLanguage(IDS_NO_OPTION);
    return false;
}

// Connector 0 needs nothing, 1 needs V23 alone, and 2 needs V23 and then V26. The first missing
// option ends the check, so one call gives at most one refusal.
bool myTestItem::HasConnectorOptions(int32_t connector) {
    if (connector > 0 && !HasOption("V23")) return false;
    return connector != 2 || HasOption("V26");
}

// A setting whose index lies outside its list sends nothing.
void myTestItem::QueueWord(const char* prefix, const char* word) {
    if (word) QueueTesterF("%s%s", prefix, word);
}

// The tick is taken anew for each command, so the time spent waiting is counted from the latest
// one, whether it leaves or enters a sub mode. The appended *OPC? gives the command a reply to
// read.
void myTestItem::QueueSubModeCommand(Param& p, const char* word) {
    p.dwCommandTick = platform::GetTickCount();
    QueueTesterF("PROC:SIGN:ACT %s;*OPC?", word);
}

// The echo delay goes out only for the echo bit stream (index 2); for the others the stored delay
// has no effect.
void myTestItem::QueueVoicePage(int32_t connector, int32_t bitStream, uint32_t echoDelay, int32_t packet) {
    QueueWord("CONF:AFRF:CCON ", WordAt(kConnectorWords, connector));
    QueueWord("CONF:NETW:AUD:BITS ", WordAt(kBitStreamWords, bitStream));
    if (bitStream == kBitStreamEcho) QueueTesterF("CONF:NETW:AUD:DELT %u", echoDelay);
    QueueWord("CONF:NETW:AUD:PTYP ", WordAt(kPacketWords, packet));
}

void myTestItem::QueueCallActive(int32_t callActive) {
    QueueTester(callActive ? "CONF:NETW:HFPR:CAST ON" : "CONF:NETW:HFPR:CAST OFF");
}

// The list settings can drop out singly when an index is outside its list; both bitpool limits are
// sent regardless.
void myTestItem::QueueA2dpPage(const Param& p) {
    QueueWord("CONF:AFRF:CCON ", WordAt(kConnectorWords, p.nA2ACC));
    QueueWord("CONF:NETW:AUD:A2DP:SBC:CMOD ", WordAt(kChannelModeWords, p.nA2ChM));
    QueueWord("CONF:NETW:AUD:A2DP:SBC:BLEN ", WordAt(kBlockLengthWords, p.nA2BlL));
    QueueWord("CONF:NETW:AUD:A2DP:SBC:SBAN ", WordAt(kSubBandWords, p.nA2SuB));
    QueueWord("CONF:NETW:AUD:A2DP:SBC:AMET ", WordAt(kAllocationWords, p.nA2AlM));
    QueueTesterF("CONF:NETW:AUD:A2DP:SBC:BITP:MIN %u", p.dwA2MiB);
    QueueTesterF("CONF:NETW:AUD:A2DP:SBC:BITP:MAX %u", p.dwA2MaB);
}

void myTestItem::QueueAudioPage(const Param& p) {
    QueueWord("CONF:AFRF:CCON ", WordAt(kConnectorWords, p.nAuACC));
    QueueWord("CONF:NETW:AUD:AIRC ", WordAt(kAirCodingWords, p.nAuAir));
    QueueWord("CONF:NETW:AUD:BITS ", WordAt(kBitStreamWords, p.nAuBit));
    if (p.nAuBit == kBitStreamEcho) QueueTesterF("CONF:NETW:AUD:DELT %u", p.dwAuEch);
    QueueWord("CONF:NETW:AUD:PTYP ", WordAt(kPacketWords, p.nAuPak));
}

// Compares with the timeout held in dwSVT, so the tester's value must have been read before a page
// step gets here. The timeout is only ever raised, never shortened.
void myTestItem::QueueSupervisionFor(const Param& p, uint32_t intervalSlots) {
    if (NeedsLongerSupervision(intervalSlots, p.dwSVT))
        QueueTesterF("CONF:MSIG:SVT %llu", static_cast<unsigned long long>(intervalSlots) + kSupervisionMarginSlots);
}

// No closing step: the sub mode, its settings and the supervision timeout raised
// for it are the call's state the item is for, kept after a pass as well.
bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    const int32_t mode = p.nSubMode;

    if (step == kCheck) {
        // Marked before the state check, so that even a refused run does not keep the timeout of
        // an earlier one.
        if (SupervisedInterval(p)) p.dwSVT = kSupervisionNotRead;
        if (link.m_nInstrumentState == link.m_nSignallingState) link.m_bFinished = 0;
        else RefuseInLinkLanguage(IDS_STATE_REFUSED);
        return true;
    }
    if (step >= kEnd) return true;   // the finished flag stays as the host set it

    switch (step) {
    case kOptions:
        // Relies on the enum order: sub modes 0 to 3 are the handsfree and headset pairs.
        if (mode >= SUBMODE_HANDSFREE && mode <= SUBMODE_HEADSET_GATEWAY && !HasOption("J74")) return true;
        if (mode == SUBMODE_A2DP_SINK && !HasOption("J61")) return true;
        if (SupervisedInterval(p)) QueueTester("CONF:MSIG:SVT?");
        // The block outlives a run, so an exit word left by an earlier one is emptied before the
        // current sub mode is looked up.
        kitbase::CopyToField(p.szExitCommand, sizeof p.szExitCommand, "");
        break;
    case kCall:
        QueueTester("SIGN:STAT?");
        break;
    case kCurrentSubMode:
        QueueTester("SIGN:XST?");
        break;
    case kLeave:
        if (p.bExitPending == 1) {
            QueueSubModeCommand(p, kitbase::FieldText(p.szExitCommand, sizeof p.szExitCommand));
        } else if (mode == SUBMODE_EXIT_PREVIOUS) {
            // Nothing to leave: the plain call is watched for from now on,
            // not from a command of an earlier entry or run.
            p.dwCommandTick = platform::GetTickCount();
        }
        break;
    case kLeft:
        // Asked only if an exit was sent or leaving is the whole purpose; otherwise there is no
        // change to watch for.
        if (p.bExitPending == 1 || mode == SUBMODE_EXIT_PREVIOUS) QueueTester("SIGN:XST?");
        break;
    // Both voice pages share this body. The step selects the field set, and the sub mode must
    // belong to that page, or nothing is queued.
    case kHandsfreePage:
    case kHeadsetPage: {
        const bool handsfree = step == kHandsfreePage;
        const bool applies = handsfree ? (mode == SUBMODE_HANDSFREE || mode == SUBMODE_HANDSFREE_GATEWAY)
                                       : (mode == SUBMODE_HEADSET || mode == SUBMODE_HEADSET_GATEWAY);
        if (!applies) break;
        const int32_t connector = handsfree ? p.nHaACC : p.nHeACC;
        if (!HasConnectorOptions(connector)) return true;
        if (handsfree) QueueVoicePage(p.nHaACC, p.nHaBit, p.dwHaEch, p.nHaPak);
        else QueueVoicePage(p.nHeACC, p.nHeBit, p.dwHeEch, p.nHePak);
        // Call active is sent for the two gateway sub modes only, though both pages store it.
        if (mode == SUBMODE_HANDSFREE_GATEWAY) QueueCallActive(p.nHaCal);
        if (mode == SUBMODE_HEADSET_GATEWAY) QueueCallActive(p.nHeCal);
        break;
    }
    case kA2dpPage:
        if (mode != SUBMODE_A2DP_SINK) break;
        if (!HasConnectorOptions(p.nA2ACC)) return true;
        QueueA2dpPage(p);
        break;
    case kAudioPage:
        if (mode != SUBMODE_AUDIO) break;
        if (!HasConnectorOptions(p.nAuACC)) return true;
        QueueAudioPage(p);
        break;
    case kSniffPage:
        if (mode != SUBMODE_SNIFF) break;
        // Queued ahead of the interval, so the link's timeout already covers the longer silence
        // when the interval is set. Park and hold keep the same order.
        QueueSupervisionFor(p, p.dwSniffInterval);
        QueueTesterF("CONF:NETW:SNIF:INT %u", p.dwSniffInterval);
        QueueTesterF("CONF:NETW:SNIF:ATT %u", p.dwSniffAttempt);
        QueueTesterF("CONF:NETW:SNIF:TOUT %u", p.dwSniffTimeout);
        break;
    case kParkPage:
        if (mode != SUBMODE_PARK) break;
        QueueSupervisionFor(p, p.dwBeakon);
        QueueTesterF("CONF:NETW:PARK:BINT %u", p.dwBeakon);
        break;
    case kHoldPage:
        if (mode != SUBMODE_HOLD) break;
        QueueSupervisionFor(p, p.dwHoldSlots);
        QueueTesterF("CONF:NETW:HOLD:INT %u", p.dwHoldSlots);
        break;
    case kEnter: {
        const SubModeWords* words = SubModeWordsOf(mode);
        // A sub mode without an entry or without a command word queues nothing and leaves the
        // command tick alone.
        if (words && words->command) QueueSubModeCommand(p, words->command);
        break;
    }
    case kEntered:
        if (mode != SUBMODE_EXIT_PREVIOUS) QueueTester("SIGN:XST?");
        break;
    default:
        break;
    }
    // Reached also by steps that do not apply to the chosen sub mode, so they pass through without
    // ending the item.
    link.m_bFinished = 0;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
