// The carrier frequency stability and modulation accuracy item's report: the
// settings as two header lines, then per measured channel the lines of the
// selected Pi/4-DQPSK packet types and those of the 8DPSK ones, each closed
// by a separator. The DEVM values and limits show in %.
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracy.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyResources.h"

using namespace carrieraccuracy;

namespace {

// Two sections per measured channel after the header's.
constexpr int kLastSection = 2 * kMeasuredChannels;
// RMS and peak DEVM are kept as fractions, so 0.2 shows as 20 %. The 99 % share and its threshold
// are percentages already and are not scaled.
constexpr double kPercent = 100.0;

}  // namespace

void myTestItem::ShowPacket(const Param& p, const Meas& m, int f, int packet) {
    SubModuleLink& link = *m_pLink;
    const char* name = edr::kPacket[packet].name;
    // The same choice as DevmOf makes when the value is judged; if the two differed, a line would
    // show a limit its verdict was not based on.
    const DevmLimits& devm = edr::IsEightDpsk(packet) ? p.eightDpsk : p.dqpsk;
    // Prints the name part of a line and hands back the group for the ShowResult call that must
    // follow. The explicit reference return type avoids copying the group.
    auto line = [&](UINT id, const char* second, CarrierAccuracyResult result) -> const CarrierAccuracyGroup& {
        link.ShowTestName(m_hInstance, static_cast<int>(id), second, nullptr);
        return m.aGroup[result];
    };
    auto verdict = [&](const CarrierAccuracyGroup& g) { return g.abPassed[f][packet] != 0; };

    const CarrierAccuracyGroup& omegaI = line(IDS_OMEGA_I, name, kOmegaI);
    link.ShowResult(p.dOmegaILow, p.dOmegaIHigh, omegaI.adValue[f][packet], "kHz", verdict(omegaI),
                    omegaI.abExecuted[f][packet]);
    const CarrierAccuracyGroup& omegaIO = line(IDS_OMEGA_IO, name, kOmegaIO);
    link.ShowResult(p.dOmegaIOLow, p.dOmegaIOHigh, omegaIO.adValue[f][packet], "kHz", verdict(omegaIO),
                    omegaIO.abExecuted[f][packet]);
    const CarrierAccuracyGroup& omegaO = line(IDS_OMEGA_O, name, kOmegaO);
    link.ShowResult(p.dOmegaOLow, p.dOmegaOHigh, omegaO.adValue[f][packet], "kHz", verdict(omegaO),
                    omegaO.abExecuted[f][packet]);
    const CarrierAccuracyGroup& rms = line(IDS_DEVM_RMS, name, kDevmRms);
    // false takes the place of the lower limit, as RMS and peak DEVM are judged against an upper
    // limit alone.
    link.ShowResult(false, devm.dRms * kPercent, rms.adValue[f][packet] * kPercent, "%", verdict(rms),
                    rms.abExecuted[f][packet]);
    const CarrierAccuracyGroup& peak = line(IDS_DEVM_PEAK, name, kDevmPeak);
    link.ShowResult(false, devm.dPeak * kPercent, peak.adValue[f][packet] * kPercent, "%", verdict(peak),
                    peak.abExecuted[f][packet]);
    CString caption;
    // The DEVM bound goes into the caption unscaled: 0.3 reads "Threshold: 0.30".
    caption.Format(String(IDS_DEVM_99_CAPTION), name, devm.d99Devm);
    const CarrierAccuracyGroup& share = line(IDS_DEVM_99, caption, kDevm99);
    // Here the limit is a lower one, the share of symbols that must be reached, and the upper
    // place holds false.
    link.ShowResult(devm.d99Threshold, false, share.adValue[f][packet], "%", verdict(share),
                    share.abExecuted[f][packet]);
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    // A stored value other than 0 or 1 leaves the text empty instead of naming a wrong scheme; the
    // mode below does the same.
    const CString hopping = p.nHoppingScheme == 0   ? String(IDS_HOPPING_EUROPE)
                            : p.nHoppingScheme == 1 ? String(IDS_HOPPING_SINGLE)
                                                    : CString();
    const CString mode = p.nScenario == 0 ? String(IDS_TX_TEST) : p.nScenario == 1 ? String(IDS_LOOPBACK) : CString();

    // Keeps f within 0 to 2 for the array accesses below.
    if (section < 0 || section > kLastSection) return false;
    if (section == 0) {
        CString text;
        text.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), mode.c_str(), p.dTxLevel);
        link.ShowTestSetHeader(text, true);
        text.Format(String(IDS_HEADER_BURSTS), static_cast<int>(p.dwBursts));
        link.ShowTestSetHeader(text, true);
        return false;
    }
    // Sections 1 to 6 run through the channels in pairs, Pi/4-DQPSK first: section 4 gives (4 - 1)
    // / 2 = 1, the second channel, and remainder 1, its 8DPSK packets.
    const int f = (section - 1) / 2;
    const bool eightDpsk = (section - 1) % 2 == 1;
    const bool singleFrequency = p.nHoppingScheme == kSingleFrequency;
    // Without the single frequency, sections 3 to 6 print nothing, but the last one still returns
    // true.
    if (f == 0 || singleFrequency) {
        if (!eightDpsk && singleFrequency) {
            CString text;
            text.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[f]));
            link.ShowTestSetHeader(text, true);
        }
        const int first = eightDpsk ? edr::kFirstEightDpsk : 0;
        // kFirstEightDpsk serves as the count too, which works because both modulations have the
        // same number of packet types.
        for (int packet = first; packet < first + edr::kFirstEightDpsk; ++packet)
            if (p.abSelected[packet]) ShowPacket(p, m, f, packet);
        // Printed even when no packet type of this modulation is selected.
        link.ShowSingleLine();
    }
    return section == kLastSection;
}
