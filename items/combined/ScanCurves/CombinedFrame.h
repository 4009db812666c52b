// What the combined test sets share beyond the item frame: the lookup in
// their command tables, the DUT's test pattern and test mode, the array
// reply of a trace, and the texts of the settings both blocks have, as the
// report header and the trace charts show them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/combined/ScanCurves/TestSetIds.h"
#include "kitbase/ItemFrame.h"

namespace scancurves {
class GroupView;
}

namespace combined {

// A report line shown without a verdict.
constexpr BYTE kNoVerdict = 0xFF;

// "Data Pattern Type": the static and the dynamic PRBS, which the
// transmitter test cannot send.
constexpr int32_t kStaticPrbs = 4;
constexpr int32_t kDynamicPrbs = 5;

// The table entry of a setting, or null for an index outside the table
// (such a setting sends no command).
template <size_t N>
const char* Entry(const char* const (&table)[N], int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(N) ? table[index] : nullptr;
}

class CombinedFrame : public kitbase::ItemFrameBase {
protected:
    // The pattern of the DUT's test packets, then its test mode, awaiting
    // completion. Any "Test Mode Type" but loopback (0) is the transmitter
    // test, which cannot send the dynamic PRBS; a pattern outside the list
    // sends no pattern command.
    void QueueTestPattern(int32_t testModeType, int32_t dataPatternType);
    // The combined measurement's settings before the first channel: single
    // shot over `averaging` bursts, channels given as channel numbers, all
    // channels measured. `measurement` is its name in the tester's commands
    // ("POW:MPR").
    void QueueMeasurementSetup(const char* measurement, uint32_t averaging);
    // The combined measurement narrowed to one channel; `suffix` ends the
    // last command (";*OPC?" where the item awaits completion, else "").
    void QueueSingleChannel(const char* measurement, int channel, const char* suffix);
    // A trace read as one array over all channels, with the single-shot
    // setting where `singleShot`, then its range from `start` over `span`
    // slots (a null span sends no range). `trace` is its name in the
    // tester's commands ("POW:TIME").
    void QueueTraceSetup(const char* trace, bool singleShot, double start, const char* span);
    // Splits the step's reply into parts. False, after a refusal with the
    // message, when it holds fewer than `points` parts; false without a
    // refusal when the settings give no point count (0).
    bool TraceReply(CStringArray& parts, int points, UINT tooFewMessageId);

    // One statistic of a quantity over the scan, a line per channel named by
    // `detailFormat` with the channel number, without a verdict. A scan of
    // more than 40 channels is listed in two sections split at its middle
    // channel; `secondHalf` lists the channels after it.
    template <class Params>
    void ShowChannelRows(const Params& p, const scancurves::GroupView& g, int s, bool secondHalf,
                         const CString& detailFormat, UINT labelId, const char* unit) {
        ShowChannelLines(g, s, p.dwStartChannel, p.dwStopChannel, secondHalf, detailFormat, labelId, unit);
    }

    // ---- texts ----
    // A string of the item's table; empty for id 0, the text of a setting
    // outside its list.
    CString TextOf(UINT id) const;
    CString HoppingText(int32_t hoppingScheme) const;
    // Whatever is not loopback is the TX test, as the steps treat it.
    CString TestModeText(int32_t testModeType) const;
    CString PatternText(int32_t dataPatternType) const;
    CString MeasureModeText(int32_t measureMode) const;

    // The header's level line (string levelId, or with the measured channel
    // in single-channel mode) and its test-mode line, then the separator;
    // mode is what the level line says of the measure mode.
    template <class Params>
    void ShowHeaderTail(const Params& p, UINT levelId, const CString& mode);
    // A trace chart's caption with the operator's description, and the
    // line below it that names the measure mode and the display channel.
    template <class Params>
    CString ChartCaption(Params& p, UINT id) const {
        return CaptionWithDescription(id, p.szDescription, sizeof p.szDescription, testsetids::IDS_DEFAULT_DESCRIPTION);
    }
    template <class Params>
    CString ChartMode(const Params& p) const {
        return ChartModeLine(p.nMeasureMode, p.dwDisplayChannel);
    }

private:
    void ShowChannelLines(const scancurves::GroupView& g, int s, uint32_t startChannel, uint32_t stopChannel,
                          bool secondHalf, const CString& detailFormat, UINT labelId, const char* unit);
    void ShowHeaderTailLines(double txLevel, uint32_t averaging, int32_t measureMode, uint32_t displayChannel,
                             UINT levelId, const CString& mode, int32_t testModeType, int32_t dataPatternType,
                             uint32_t length);
    CString ChartModeLine(int32_t measureMode, uint32_t displayChannel) const;
};

template <class Params>
void CombinedFrame::ShowHeaderTail(const Params& p, UINT levelId, const CString& mode) {
    ShowHeaderTailLines(p.dTxLevel, p.dwAveraging, p.nMeasureMode, p.dwDisplayChannel, levelId, mode,
                        p.nTestModeType, p.nDataPatternType, p.dwSequenceTestLength);
}

}  // namespace combined
