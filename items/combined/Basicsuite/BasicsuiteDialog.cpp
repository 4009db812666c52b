/*
 * Moves the test set's settings between a parameter block and two dialogs' members, and ties those
 * members to the controls. From fills the members from a block and To writes them back, while
 * DoDataExchange links each member to its control in a chosen order. The configuration dialog owns
 * the limit dialog and passes its own From and To on to it, so one call carries both sets of
 * settings. Arrays are indexed by quantity throughout, whatever order the controls are visited in.
 */
#include "items/combined/Basicsuite/BasicsuiteDialog.h"

#include <iterator>

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"

using namespace basicsuite;

namespace {

// The largest payload of each packet type, which becomes the length.
constexpr UINT kMaximumPayload[] = {27, 183, 339};

// The order in which the dialogs take their entries at OK, which is the
// order in which a wrong entry is reported.
constexpr Quantity kBoxOrder[] = {AvgFrequencyDeviation, FrequencyAccuracy, FrequencyDrift, LeakagePower, MaxDriftRate,
                                  MaxFrequencyDeviation, MinFrequencyDeviation, NominalPower, PacketTiming, PeakPower};
// Differs from kBoxOrder only at the end: here peak power comes before packet timing.
constexpr Quantity kLimitOrder[] = {AvgFrequencyDeviation, FrequencyAccuracy, FrequencyDrift, LeakagePower,
                                    MaxDriftRate, MaxFrequencyDeviation, MinFrequencyDeviation, NominalPower,
                                    PeakPower, PacketTiming};
// Only the lengths are compared, so each quantity must still be listed exactly once: a repeated
// one would leave another without its controls.
static_assert(std::size(kBoxOrder) == kQuantities && std::size(kLimitOrder) == kQuantities);

}  // namespace

PatternDialog::PatternDialog(HINSTANCE module) : Dialog(module, IDD_PATTERN) {}

// ---- limits ----

BTTestLimit::BTTestLimit(HINSTANCE module) : Dialog(module, IDD_LIMITS) {
    // These are the same two functions the configuration dialog calls, so a new member has to be
    // added to both From and To.
    KeepUnlessOkThrough<BasicsuiteParams>([this](BasicsuiteParams& p) { To(p); },
                                          [this](const BasicsuiteParams& p) { From(p); });
}

void BTTestLimit::From(const BasicsuiteParams& p) {
    for (int q = 0; q < kQuantities; ++q) {
        m_dLow[q] = p.*kLimitFields[q].low;
        m_dHigh[q] = p.*kLimitFields[q].high;
    }
    m_dStartPointPower = p.dStartPointPower;
    m_dStartPointModulation = p.dStartPointModulation;
    m_nSpanPower = p.nSpanPower;
    m_nSpanModulation = p.nSpanModulation;
}

void BTTestLimit::To(BasicsuiteParams& p) const {
    for (int q = 0; q < kQuantities; ++q) {
        p.*kLimitFields[q].low = m_dLow[q];
        p.*kLimitFields[q].high = m_dHigh[q];
    }
    p.dStartPointPower = m_dStartPointPower;
    p.dStartPointModulation = m_dStartPointModulation;
    p.nSpanPower = m_nSpanPower;
    p.nSpanModulation = m_nSpanModulation;
}

void BTTestLimit::DoDataExchange(platform::DataExchange& dx) {
    // The order affects only the sequence of the entries; q still picks the matching control and
    // array element.
    for (Quantity q : kLimitOrder) {
        dx.Text(IDC_LIMIT_LOW[q], m_dLow[q]);
        dx.Text(IDC_LIMIT_HIGH[q], m_dHigh[q]);
    }
    dx.Text(IDC_MODULATION_START, m_dStartPointModulation);
    dx.Text(IDC_POWER_START, m_dStartPointPower);
    // The stored number is the list position, which the chart code turns into a span in bits and a
    // number of points. Reordering the list would change what existing blocks mean.
    dx.ListIndex(IDC_MODULATION_SPAN, m_nSpanModulation);
    dx.ListIndex(IDC_POWER_SPAN, m_nSpanPower);
}

// ---- configuration ----

BasicsuiteDialog::BasicsuiteDialog(HINSTANCE module)
    : TestSetDialog(module, IDD_CONFIGURATION, {IDC_START_LABEL, IDC_STOP_LABEL, kMaximumPayload}, m_limits, m_pattern),
      m_limits(module),
      m_pattern(module) {}

void BasicsuiteDialog::From(const BasicsuiteParams& p) {
    FromShared(p);
    for (int q = 0; q < kQuantities; ++q) m_bTest[q] = Selected(p, static_cast<Quantity>(q)) ? 1 : 0;
    // Replaces whatever the limit dialog still held from an earlier configuration.
    m_limits.From(p);
}

// "Selected Tests" holds the checked boxes' bits alone, and the run's
// channel starts at the new start channel; the measurement switches, the
// kept settings and the graphics flags stay as they are.
void BasicsuiteDialog::To(BasicsuiteParams& p) const {
    ToShared(p);
    // Cleared first because the loop only sets bits. With boxes 0 and 3 checked, the result is 1 |
    // 8 = 9.
    p.dwSelectedTests = 0;
    for (int q = 0; q < kQuantities; ++q)
        if (m_bTest[q]) p.dwSelectedTests |= 1u << q;
    // Measurement stores its values at this channel index and, in a scan, raises it by one until
    // it passes the stop channel.
    p.dwChannelCount = m_dwStartChannel;
    m_limits.To(p);
}

void BasicsuiteDialog::DoDataExchange(platform::DataExchange& dx) {
    for (Quantity q : kBoxOrder) dx.Check(IDC_TESTS[q], m_bTest[q]);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_DISPLAY_CHANNEL, m_dwDisplayChannel);
    dx.Text(IDC_RX_FREQUENCY, m_dwRxFrequency);
    dx.Text(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.ListIndex(IDC_MEASURE_MODE, m_nMeasureMode);
    dx.Check(IDC_GRAPHICS, m_bIncludingGraphics);
    dx.Check(IDC_CHANNEL_SCAN, m_bChannelScan);
    dx.Text(IDC_START_CHANNEL, m_dwStartChannel);
    dx.Text(IDC_STOP_CHANNEL, m_dwStopChannel);
    dx.Check(IDC_AVERAGE, m_bAverageIncluded);
    dx.Check(IDC_MAXIMUM, m_bMaximumIncluded);
    dx.Check(IDC_MINIMUM, m_bMinimumIncluded);
    dx.Text(IDC_BURSTS, m_dwAveraging);
    dx.ListIndex(IDC_PATTERN, m_nDataPatternType);
    dx.ListIndex(IDC_TEST_MODE, m_nTestModeType);
    dx.Check(IDC_DETAILED_VALUES, m_bShowDetailedValues);
    dx.Text(IDC_SEQUENCE_LENGTH, m_dwSequenceTestLength);
}
