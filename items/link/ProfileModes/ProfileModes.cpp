#include "items/link/ProfileModes/ProfileModes.h"

#include "items/link/ProfileModes/ProfileModesResources.h"
#include "kitbase/PluginExports.h"

using namespace profilemodes;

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
    p.dwSniffInterval = 2048;
    p.dwSniffAttempt = 9;
    p.dwSniffTimeout = 5;
    p.dwBeakon = 1600;
    p.dwHoldSlots = 5000;
}

bool myTestItem::ExecuteTest(void* pLink, void*) {
    UseLink(pLink);
    return true;
}

bool myTestItem::EvaluateResult(void* pLink, void*, void*) {
    UseLink(pLink);
    return true;
}

bool myTestItem::DemoResult(void* pLink, void*, void*) {
    UseLink(pLink);
    return true;
}

bool myTestItem::DisplayResult(void* pLink, void*, void*, int) {
    UseLink(pLink);
    return false;
}

CString myTestItem::strHeader(CString, int) { return CString(); }

TV_TEST_ITEM_EXPORTS(myTestItem)
