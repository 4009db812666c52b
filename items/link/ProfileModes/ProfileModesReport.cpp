// The sub mode item's report: a header of the chosen settings and one
// pass/fail line for the sub mode.
#include "items/link/ProfileModes/ProfileModes.h"
#include "items/link/ProfileModes/ProfileModesResources.h"
#include "items/link/ProfileModes/ProfileModesWords.h"

using namespace profilemodes;

namespace {

// Stands in the header where a sub mode has no settings of its own to print, so the first header
// line is not left blank.
constexpr char kNoSettings[] = "no settings available for this submode";
constexpr char kLongerSupervision[] = " (SupervisionTimeout increased)";

// The text at index, or that of index 0 outside the table.
template <size_t N>
const char* TextOrFirst(const char* const (&table)[N], int index) {
    // WordAt gives null for an index below 0 or past the end, and entry 0 replaces it. With the
    // six connector texts, index 6 or -1 reads "Analog Mono Audio", so the callers never hand a
    // null text to Format.
    const char* text = WordAt(table, index);
    return text ? text : table[0];
}

// An index outside its list counts as index 0 in the report.
int32_t IndexOrFirst(int32_t index, int count) { return index >= 0 && index < count ? index : 0; }

}  // namespace

// Gives the report text of one page setting, chosen by a short key. The handsfree, headset, A2DP
// and audio headers share it, so a setting reads the same in each of them. A key that is not
// listed gives an empty text.
CString myTestItem::strHeader(CString key, int index) {
    if (key == "ACC") return TextOrFirst(kConnectorTexts, index);
    if (key == "Bit") return TextOrFirst(kBitStreamTexts, index);
    if (key == "ChM") return TextOrFirst(kChannelModeTexts, index);
    if (key == "Air") return TextOrFirst(kAirCodingTexts, index);
    // Any index other than 0 counts as SNR, so no table lookup is needed.
    if (key == "AlM") return index != 0 ? "SNR" : "Loudness";
    if (key == "Pak") {
        CString text;
        // The packet name is computed, not looked up: index 0 gives "HV1" and index 2 gives "HV3".
        text.Format("HV%i", index + 1);
        return text;
    }
    return CString();
}

// The echo stream's text names its delay.
CString myTestItem::BitText(int32_t bitStream, uint32_t echoDelay) {
    const CString text = strHeader("Bit", bitStream);
    // Only the echo text holds a %i; the others are finished texts and go back unchanged.
    if (bitStream != kBitStreamEcho) return text;
    CString withDelay;
    // The looked-up text is itself the format: a delay of 20 gives "Echo (Delay Time: 20 ms)".
    withDelay.Format(text, static_cast<int>(echoDelay));
    return withDelay;
}

// Builds the line that the handsfree and headset sub modes share. The arguments must keep the
// order of the %s in IDS_HEADER_VOICE: connector, bit stream, packet type.
CString myTestItem::VoiceHeader(int32_t connector, int32_t bitStream, uint32_t echoDelay, int32_t packet) {
    CString line;
    line.Format(String(IDS_HEADER_VOICE), strHeader("ACC", connector).c_str(), BitText(bitStream, echoDelay).c_str(),
                strHeader("Pak", packet).c_str());
    return line;
}

// Fills the one or two header lines of the sub mode in p. Both are cleared first, so a sub mode
// that sets only line1 leaves line2 empty, and DisplayResult takes that as the sign to draw one
// header line.
void myTestItem::HeaderLines(const Param& p, CString& line1, CString& line2) {
    line1 = CString();
    line2 = CString();
    switch (p.nSubMode) {
    case SUBMODE_HANDSFREE:
    case SUBMODE_HANDSFREE_GATEWAY:
        line1 = VoiceHeader(p.nHaACC, p.nHaBit, p.dwHaEch, p.nHaPak);
        // The call setting is reported for the gateway side only; plain handsfree keeps a single
        // line.
        if (p.nSubMode == SUBMODE_HANDSFREE_GATEWAY) line2 = String(p.nHaCal ? IDS_CALL_ACTIVE_ON : IDS_CALL_ACTIVE_OFF);
        break;
    case SUBMODE_HEADSET:
    case SUBMODE_HEADSET_GATEWAY:
        line1 = VoiceHeader(p.nHeACC, p.nHeBit, p.dwHeEch, p.nHePak);
        if (p.nSubMode == SUBMODE_HEADSET_GATEWAY) line2 = String(p.nHeCal ? IDS_CALL_ACTIVE_ON : IDS_CALL_ACTIVE_OFF);
        break;
    case SUBMODE_A2DP_SINK:
        // Block length and sub bands are worked out from their list indexes: 0 to 3 give 16, 12, 8
        // and 4, and 0 and 1 give 8 and 4. IndexOrFirst comes before the arithmetic, as an index
        // of 5 would otherwise print a block length of -4.
        line1.Format(String(IDS_HEADER_A2DP), strHeader("ACC", p.nA2ACC).c_str(), strHeader("ChM", p.nA2ChM).c_str(),
                     16 - 4 * IndexOrFirst(p.nA2BlL, kBlockLengths), 8 - 4 * IndexOrFirst(p.nA2SuB, kSubBandCounts));
        line2.Format(String(IDS_HEADER_A2DP_BITPOOL), strHeader("AlM", p.nA2AlM).c_str(), static_cast<int>(p.dwA2MaB));
        break;
    case SUBMODE_AUDIO:
        line1.Format(String(IDS_HEADER_AUDIO), strHeader("ACC", p.nAuACC).c_str(), strHeader("Air", p.nAuAir).c_str());
        line2.Format(String(IDS_HEADER_AUDIO_STREAM), BitText(p.nAuBit, p.dwAuEch).c_str(), strHeader("Pak", p.nAuPak).c_str());
        break;
    case SUBMODE_SNIFF:
        line1.Format(String(IDS_HEADER_SNIFF), static_cast<int>(p.dwSniffInterval), static_cast<int>(p.dwSniffAttempt),
                     static_cast<int>(p.dwSniffTimeout));
        break;
    case SUBMODE_PARK:
        line1.Format(String(IDS_HEADER_PARK), static_cast<int>(p.dwBeakon));
        break;
    case SUBMODE_HOLD:
        line1.Format(String(IDS_HEADER_HOLD), static_cast<int>(p.dwHoldSlots));
        break;
    default:   // test mode, exit only, and a sub mode from a damaged block
        line1 = kNoSettings;
        break;
    }
}

CString myTestItem::ReportName(const Param& p) {
    const SubModeWords* words = SubModeWordsOf(p.nSubMode);
    // A sub mode outside the table has no words and gets an empty name instead of a null one.
    CString name = words ? words->reportName : "";
    const std::optional<uint32_t> interval = SupervisedInterval(p);
    // The note is added only when the sub mode has a supervised interval and the timeout was read.
    // The marker for a timeout not read is ruled out first, so it is never compared as if it were
    // a real time.
    if (interval && p.dwSVT != kSupervisionNotRead && NeedsLongerSupervision(*interval, p.dwSVT))
        name += kLongerSupervision;
    return name;
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    // Only section 0 has a report; for any other section nothing is drawn and false is returned.
    if (section != 0) return false;
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    CString line1;
    CString line2;
    HeaderLines(p, line1, line2);
    ++link.m_Draw.m_nLine;
    link.ShowTestSetHeader(line1, true);
    if (!line2.IsEmpty()) link.ShowTestSetHeader(line2, true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_RESULT_LABEL, ReportName(p), nullptr);
    link.ShowResult(false, false, false, "", m.bPassed, m.bExecuted);
    link.ShowSingleLine();
    return true;
}
