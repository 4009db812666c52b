// The relative transmit power item's report: the settings as a header line,
// then per measured channel the lines of the selected packet types, first at
// the DUT's normal power, then, with the minimum-power measurement, at its
// minimum power. The auto-ranging hint follows the link's level mode as it
// is when the report is drawn.
#include "items/edr/HighrateLevelRatio/HighrateLevelRatio.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"

using namespace levelratio;

namespace {

// Section 0 the header, 1..3 the channels at normal power, 4..6 at minimum power.
constexpr int kFirstMinimumSection = 1 + kMeasuredChannels;
constexpr int kLastSection = 2 * kMeasuredChannels;

}  // namespace

void myTestItem::ShowChannel(const Param& p, const Meas& m, int f, int pass) {
    SubModuleLink& link = *m_pLink;
    link.ShowSingleLine();
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        if (!p.abSelected[packet]) continue;
        const char* name = edr::kPacket[packet].name;
        auto line = [&](UINT id, LevelRatioResult result) -> const LevelRatioGroup& {
            link.ShowTestName(m_hInstance, static_cast<int>(id), name, nullptr);
            return m.aGroup[result];
        };
        const LevelRatioGroup& difference = line(IDS_DIFFERENCE, kDifference);
        link.ShowResult(p.dLowLimit, p.dHighLimit, difference.adValue[f][packet][pass], "dB",
                        difference.abPassed[f][packet][pass] != 0, difference.abExecuted[f][packet][pass]);
        for (const auto& [id, result] : {std::pair{IDS_GFSK_POWER, kGfsk}, std::pair{IDS_DPSK_POWER, kDpsk}}) {
            const LevelRatioGroup& power = line(id, result);
            link.ShowResult(false, false, power.adValue[f][packet][pass], "dBm", power.abPassed[f][packet][pass] != 0,
                            power.abExecuted[f][packet][pass]);
        }
        link.ShowSingleLine();
    }
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section < 0) return false;
    if (section > kLastSection) return true;

    const bool singleFrequency = p.nHoppingScheme == kSingleFrequency;
    CString text;
    if (section == 0) {
        const CString hopping = p.nHoppingScheme == 0 ? String(IDS_HOPPING_EUROPE)
                                : singleFrequency     ? String(IDS_HOPPING_SINGLE)
                                                      : CString();
        const CString mode =
            p.nScenario == 0 ? String(IDS_TX_TEST) : p.nScenario == 1 ? String(IDS_LOOPBACK) : CString();
        text.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), mode.c_str(), p.dTxLevel,
                    static_cast<int>(p.dwBursts));
        link.ShowTestSetHeader(text, true);
        return false;
    }
    const bool minimum = section >= kFirstMinimumSection;
    const int f = (section - 1) % kMeasuredChannels;
    if ((minimum && !p.bMinimumPower) || (f > 0 && !singleFrequency)) return section == kLastSection;

    if (!minimum) {
        if (singleFrequency) {
            text.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[f]));
            link.ShowTestSetHeader(text, true);
        }
    } else {
        // The minimum-power part starts after an empty line.
        if (f == 0) ++link.m_Draw.m_nLine;
        const bool hint = link.m_bLevelModeAuto == 0;
        if (singleFrequency) {
            const CString suffix = hint ? String(IDS_AUTORANGING_SUFFIX) : CString();
            text.Format(String(IDS_CHANNEL_MINIMUM_HEADER), static_cast<int>(p.adwTxFrequency[f]), suffix.c_str());
        } else {
            const CString suffix = hint ? String(IDS_AUTORANGING_HINT) : CString();
            text.Format(String(IDS_MINIMUM_HEADER), suffix.c_str());
        }
        link.ShowTestSetHeader(text, true);
    }
    ShowChannel(p, m, f, minimum ? 1 : 0);
    return section == kLastSection;
}
