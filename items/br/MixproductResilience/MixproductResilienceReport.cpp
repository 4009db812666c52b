// The intermodulation test item's report: four header lines with the test
// mode, the levels and the two generators, then per channel pair a header
// and the BER with the interferers below and above the RX channel. One
// section a line of headers or a pair; no chart.
#include "items/br/MixproductResilience/MixproductResilience.h"
#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "items/br/MixproductResilience/MixproductResilienceRules.h"

using namespace mixproductresilience;

namespace {
constexpr int kFirstPairSection = 4;
// With three pairs the sections run from 0 to 6: the header lines are 0 to 3, the pairs 4 to 6.
constexpr int kLastSection = kFirstPairSection + kMixproductPairs - 1;
}  // namespace

// The interferer frequencies are worked out again from the parameters by the rule the steps use,
// not read from the results. RX channel 39 is 2441 MHz; with n = 3 the line shows 2435 and 2438
// below it, 2447 and 2444 above it.
void myTestItem::ShowMeasurement(const Param& p, const MixproductBer& ber, int pair, bool up) {
    const Interferers f = InterferersOf(p, pair, up);
    CString text;
    text.Format(String(IDS_INTERFERERS), static_cast<int>(f.modulated), static_cast<int>(f.cw));
    m_pLink->ShowTestName(m_hInstance, IDS_BER, text, nullptr);
    m_pLink->ShowResult(false, p.dBerLimit, ber.dBer, "%", ber.bPassed != 0, ber.bExecuted);
}

void myTestItem::ShowPair(const Param& p, const Meas& m, int pair) {
    CString header;
    header.Format(String(IDS_CHANNEL), static_cast<int>(p.adwRxFrequency[pair]), static_cast<int>(RxMhz(p, pair)));
    m_pLink->ShowTestSetHeader(header, true);
    ShowMeasurement(p, m.aPair[pair].low, pair, false);
    ShowMeasurement(p, m.aPair[pair].up, pair, true);
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    // Either name is read with the width of szDeviceName1, so the two name fields must stay
    // equally wide.
    const auto name = [](const char* field) { return kitbase::FieldText(field, sizeof p.szDeviceName1); };
    CString line;
    switch (section) {
    case 0: {
        // Settings outside the lists show no text.
        const CString packet = p.nPacketType >= 0 && p.nPacketType <= 2
                                   ? String(IDS_PACKET_FIRST + static_cast<UINT>(p.nPacketType))
                                   : CString();
        const CString pattern = p.nPatternType == 0 ? String(IDS_SPRS) : p.nPatternType == 1 ? String(IDS_DPRS) : CString();
        const auto onOff = [this](uint8_t flag) { return String(flag ? IDS_ON : IDS_OFF); };
        // The order of the arguments is that of the placeholders in both languages. The temporary
        // strings behind c_str() live until the call has returned.
        line.Format(String(IDS_HEADER_TEST_MODE), packet.c_str(), pattern.c_str(), onOff(p.bWhitening).c_str(),
                    onOff(p.bLoopbackDelay).c_str());
        break;
    }
    case 1:
        line.Format(String(IDS_HEADER_LEVELS), p.dRefSensitivity, static_cast<int>(p.dwPackets),
                    static_cast<int>(p.dwBits));
        break;
    case 2:
        line.Format(String(IDS_HEADER_GENERATOR_1), name(p.szDeviceName1).c_str(), p.dGeneratorLevel1, p.dPathloss1,
                    static_cast<int>(Distance(p)));
        break;
    case 3:
        // Without the second device the CW comes from generator 1's second source, as in QueueCw,
        // so the first name is shown. Level and path loss remain the CW's own.
        line.Format(String(IDS_HEADER_GENERATOR_2),
                    name(p.bEnableDevice2 ? p.szDeviceName2 : p.szDeviceName1).c_str(), p.dGeneratorLevel2,
                    p.dPathloss2);
        break;
    default:
        // Keeps the pair index within the arrays: a section outside the range shows nothing and
        // returns false.
        if (section < kFirstPairSection || section > kLastSection) return false;
        ShowPair(p, m, section - kFirstPairSection);
        // True only after the last pair; the header sections return false below.
        return section == kLastSection;
    }
    link.ShowTestSetHeader(line, true);
    return false;
}
