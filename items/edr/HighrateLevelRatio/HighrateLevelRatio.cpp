#include "items/edr/HighrateLevelRatio/HighrateLevelRatio.h"

#include <algorithm>
#include <cmath>

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioDialog.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioSteps.h"
#include "kitbase/PluginExports.h"

using namespace levelratio;
using namespace levelratio::steps;

namespace {

constexpr uint32_t kDefaultRxChannels[kMeasuredChannels] = {78, 0, 0};
constexpr uint32_t kDefaultTxChannels[kMeasuredChannels] = {0, 39, 78};

// The row of the stored keys that holds a group's results at measured
// channel f and pass.
int KeyRow(int groupIndex, int pass, int f) { return (groupIndex * kPasses + pass) * kMeasuredChannels + f; }

void Gather(const HighrateLevelRatioMeas& m, LevelRatioKeys& keys) {
    for (int g = 0; g < kResults; ++g) {
        const LevelRatioGroup& group = m.aGroup[kKeyGroupOrder[g]];
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int f = 0; f < kMeasuredChannels; ++f) {
                LevelRatioKeyRow& row = keys.aRow[KeyRow(g, pass, f)];
                for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
                    row.adValue[packet] = group.adValue[f][packet][pass];
                    row.abExecuted[packet] = group.abExecuted[f][packet][pass];
                    row.abPassed[packet] = group.abPassed[f][packet][pass];
                }
            }
        }
    }
}

void Scatter(const LevelRatioKeys& keys, HighrateLevelRatioMeas& m) {
    for (int g = 0; g < kResults; ++g) {
        LevelRatioGroup& group = m.aGroup[kKeyGroupOrder[g]];
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int f = 0; f < kMeasuredChannels; ++f) {
                const LevelRatioKeyRow& row = keys.aRow[KeyRow(g, pass, f)];
                for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
                    group.adValue[f][packet][pass] = row.adValue[packet];
                    group.abExecuted[f][packet][pass] = row.abExecuted[packet];
                    group.abPassed[f][packet][pass] = row.abPassed[packet];
                }
            }
        }
    }
}

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The run state and the padding are left as they are.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet)
        p.abSelected[packet] = packet == 2 || packet == 5 ? 1 : 0;
    p.nHoppingScheme = kSingleFrequency;
    p.nScenario = 1;
    p.dwBursts = 10;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLowLimit = -4.0;
    p.dHighLimit = 1.0;
    for (int f = 0; f < kMeasuredChannels; ++f) {
        p.adwRxFrequency[f] = kDefaultRxChannels[f];
        p.adwTxFrequency[f] = kDefaultTxChannels[f];
    }
    p.dTxLevel = -40.0;
    p.bMinimumPower = 0;
    p.nStepDelay = 300;
    p.bMaxLevelControl = 0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    HighrateLevelRatioDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// Stored results in the keyed form: a key the store lacks leaves its entries
// as the block holds them.
void myTestItem::LoadMeasdata(void* pLink, void*, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    LevelRatioKeys keys{};
    Gather(MeasOf(pMeas), keys);
    kitbase::LoadFields(link, &keys, HighrateLevelRatioLayout::kMeasFields);
    Scatter(keys, MeasOf(pMeas));
}

void myTestItem::SaveMeasdata(void* pLink, void*, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    LevelRatioKeys keys{};
    Gather(MeasOf(pMeas), keys);
    kitbase::SaveFields(link, &keys, HighrateLevelRatioLayout::kMeasFields);
}

void myTestItem::QueueChannel(const Param& p, int f) {
    const int tx = static_cast<int>(p.adwTxFrequency[f]);
    QueueTesterF("CONF:POW:REL:MFR %i", tx);
    if (p.nScenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (p.nScenario == 1)
        QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i;*OPC?", tx, static_cast<int>(p.adwRxFrequency[f]));
}

void myTestItem::QueuePowerSteps(Param& p, int step) {
    SubModuleLink& link = *m_pLink;
    if (!p.bMinimumPower) return;
    const bool down = step < kUpLevel;
    // The way down runs before the minimum-power pass, the way up after it.
    if (down && p.nMinimumPowerPass != 0) return;
    const DWORD stepDelay = static_cast<DWORD>(std::max<int32_t>(p.nStepDelay, 0));
    switch (step) {
    case kDownLevel:
        // The level mode stays automatic until step 51 puts it back.
        if (!link.m_bLevelModeAuto) {
            QueueTester("LEV:MODE AUT");
            m_bLevelModeSwitched = true;
        }
        [[fallthrough]];
    case kUpLevel:
        if (p.bMaxLevelControl) {
            m_bPowerTimeStarted = true;
            QueueTester("INIT:POW:TIME");
            QueueTester("FETC:POW:TIME?");
        }
        break;
    case kDownStep:
    case kUpStep:
        QueueTester(down ? "PROC:PCON:STEP DOWN" : "PROC:PCON:STEP UP");
        link.m_dwStepDelay = stepDelay;
        if (p.bMaxLevelControl) QueueTesterF("LEV:MAX %3.1f", p.dTempMaxLevel);
        break;
    case kDownState:
    case kUpState:
        QueueTester("PCON:STAT?");
        link.m_dwStepDelay = kStateQueryDelayMs;
        break;
    case kMinimumPass:
        // All channels again, at the DUT's minimum power.
        p.nMinimumPowerPass = 1;
        link.m_nStep = kTestMode;
        break;
    default:
        break;
    }
}

// Also the closing step after a fault (or a stop): it puts back only what
// this pass read or changed.
void myTestItem::QueueRestore(const Param& p) {
    if (m_bPowerTimeStarted) QueueTester("ABOR:POW:TIME");
    if (m_bLevelModeSwitched) QueueTester("LEV:MODE MAN");
    // The maximum level is read before the first change (one that cannot
    // be read refuses there); one that could not be read is not sent back.
    if (p.bMaxLevelControl && std::isfinite(p.dSavedMaxLevel)) QueueTesterF("LEV:MAX %3.1f", p.dSavedMaxLevel);
    if (p.bEnhancedWasAuto) QueueTester("PROC:SSIG:PCTR:ENH AUT");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kCheck) {
        // What the closing step puts back is what this pass reads or changes.
        m_bLevelModeSwitched = false;
        m_bPowerTimeStarted = false;
        p.bEnhancedWasAuto = 0;
        // The max-level control flag stays as the block holds it: the
        // dialog's choice reaches the run.
        if (CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED) && CheckOption("J83", IDS_OPTION_MISSING))
            p.nMinimumPowerPass = 0;
        return true;
    }
    if (step > kRestore) return true;   // the finished flag stays set: the item ends
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        return true;
    case kMeasurementSetup:
        QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        QueueTester("CONF:POW:REL:CONT:REP SING,NONE,NONE");
        QueueTester("CONF:POW:REL:CONT:RMOD SCAL");
        QueueTester(p.nHoppingScheme == kSingleFrequency ? "CONF:POW:REL:MMOD SING" : "CONF:POW:REL:MMOD ALL");
        QueueTester("CONF:POW:REL:MFR:UNIT CH");
        QueueTesterF("CONF:POW:REL:CONT:STAT %i", static_cast<int>(p.dwBursts));
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        if (p.bMaxLevelControl) QueueTester("LEV:MAX?");
        return true;
    case kHopping:
        if (p.nHoppingScheme == 0) QueueTester("PROC:SIGN:HSCH EUSA");
        else if (p.nHoppingScheme == kSingleFrequency) QueueTester("PROC:SIGN:HSCH RXTX");
        QueueTester("PROC:SSIG:PCTR:ENH?");
        return true;
    case kTestMode:
        // The first change of the tester. What the item changes and where it
        // puts it back, all in its closing step kRestore:
        // - the enhanced power control, read at kHopping and switched off
        //   here when it was "AUT": switched back on;
        // - the maximum input level (LEV:MAX, with the item's control of it),
        //   read at kMeasurementSetup and stepped with the DUT's power in the
        //   minimum-power walk: restored to what was read;
        // - the power-versus-time measurement the minimum-power walk starts
        //   to follow the DUT's level: aborted;
        // - the level mode, switched to automatic at kDownLevel unless the
        //   call's set-up had done so: back to manual.
        // The call's transmit level, the measurement's configuration, packet
        // type and length, hopping scheme, test mode and channels are the
        // test's own set-up, which every item sets as it needs; the DUT's
        // power is the DUT's. No generator is used.
        ClosingStepFrom(kRestore);
        if (p.bEnhancedWasAuto) QueueTester("PROC:SSIG:PCTR:ENH OFF");
        QueueDutTestMode(p.nScenario);
        return true;
    case kRestore:
        QueueRestore(p);
        link.m_bFinished = 1;
        return true;
    default:
        break;
    }
    if (!IsChannelPart(step)) {
        QueuePowerSteps(p, step);
        return true;
    }

    // The second and third channel are measured with the single frequency only.
    const int f = ChannelOf(step);
    if (f > 0 && p.nHoppingScheme != kSingleFrequency) return true;
    if (OffsetOf(step) == 0) {
        QueueChannel(p, f);
        return true;
    }
    const int packet = PacketOf(step);
    if (!p.abSelected[packet]) return true;
    if (IsPacketSetup(step)) {
        if (const char* mode = edr::TestModeWord(p.nScenario)) {
            QueueTester(edr::PacketTypeCommand(mode, packet));
            QueueTester(edr::PacketLengthCommand(mode, packet, edr::kPacket[packet].maxPayload));
        }
    } else {
        QueueTester("INIT:POW:REL");
        QueueTester("FETC:POW:REL?");
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
