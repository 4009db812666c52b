#include "items/combined/ScanCurves/CombinedFrame.h"

namespace combined {
namespace {

// By "Data Pattern Type": all zeros, all ones, 1010, 11110000, static and
// dynamic PRBS.
constexpr const char* kPatternWords[] = {"ALL0", "ALL1", "P11", "P44", "SPRS", "DPRS"};

}  // namespace

void CombinedFrame::QueueTestPattern(int32_t testModeType, int32_t dataPatternType) {
    const bool loopback = testModeType == 0;
    const char* pattern = Entry(kPatternWords, dataPatternType);
    if (pattern && (loopback || dataPatternType != kDynamicPrbs))
        QueueTesterF("PROC:SSIG:TMOD:%s:PATT %s", loopback ? "LBT" : "TXT", pattern);
    QueueTester(loopback ? "PROC:SSIG:TMOD:TMTY LBT;*OPC?" : "PROC:SSIG:TMOD:TMTY TXT;*OPC?");
}

bool CombinedFrame::TraceReply(CStringArray& parts, int points, UINT tooFewMessageId) {
    const CString reply(LastReply() ? LastReply() : "");
    SeparateParts(&parts, &reply);
    if (parts.GetSize() >= points) return points > 0;
    Refuse(tooFewMessageId);
    return false;
}

}  // namespace combined
