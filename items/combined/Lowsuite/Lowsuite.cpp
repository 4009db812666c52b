/*
 * Supplies the default settings of the low-energy test item and exports its class as a plugin.
 * LoadDefaults writes straight into the parameter block it is given, field by field, and takes the
 * description from the string table.
 */
#include "items/combined/Lowsuite/Lowsuite.h"

#include "items/combined/Lowsuite/LowsuiteLayout.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteStore.h"
#include "kitbase/PluginExports.h"

using namespace lowsuite;

// The configuration fields; run state, derived fields and gaps keep what
// they hold.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.dwBursts = 10;
    p.bAverage = 1;
    p.bMaximum = 1;
    p.bMinimum = 1;
    p.bNominalPower = 1;
    p.bLeakagePower = 1;
    p.bPeakPower = 1;
    p.bPeakAvgDiff = 1;
    p.bFrequencyAccuracy = 1;
    p.bFrequencyOffset = 1;
    p.bFrequencyDrift = 1;
    p.bFrequencyDeviation = 1;
    p.nPacketType = 3;
    p.nPayloadPattern = lowenergy::PATTERN_10101010;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.dwTxChannel = 0;
    // The scan is off, but its range already spans all channels, so switching it on needs no
    // further input.
    p.bChannelScan = 0;
    p.dwChannelStart = 0;
    p.dwChannelStop = kLastChannel;
    p.bDetailedValues = 0;
    p.bGraphics = 0;
    p.bTcName = 0;
    // The size of the destination field is passed along, so the copy follows if the field is
    // resized.
    kitbase::CopyToField(p.szSyncWord, sizeof p.szSyncWord, "71764129");
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.bSkipTest = 0;
    p.dAvgFreqLow = 185.0;
    p.dAvgFreqUpp = 275.0;
    p.dFreqAccLow = -150.0;
    p.dFreqAccUpp = 150.0;
    p.dFreqOffLow = -150.0;
    p.dFreqOffUpp = 150.0;
    p.dFreqDriftLow = -50.0;
    p.dFreqDriftUpp = 50.0;
    p.dInitFreqDriftLow = -20.0;
    p.dInitFreqDriftUpp = 20.0;
    p.dLeakPowLow = -100.0;
    p.dLeakPowUpp = 100.0;
    p.dMaxDriftLow = -20.0;
    p.dMaxDriftUpp = 20.0;
    p.dMaxFreqLow = -1000.0;
    p.dMaxFreqUpp = 1000.0;
    p.dMinFreqLow = 185.0;
    p.dMinFreqUpp = 275.0;
    p.dNomPowLow = -20.0;
    p.dNomPowUpp = 10.0;
    p.dPeakPowLow = -100.0;
    p.dPeakPowUpp = 23.0;
    // The only limit here without a lower counterpart.
    p.dDiffUpp = 3.0;
    p.dStartPointMod = -100.0;
    p.dStartPointPow = -100.0;
    p.nLengthPow = 4;
    p.nLengthMod = 4;
    // Both element counts have to match the length of the traces, so they come from the same
    // constant.
    p.nPowerElements = kTracePoints;
    p.nModElements = kTracePoints;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
