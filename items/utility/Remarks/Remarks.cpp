/*
 * The test step sends nothing, so the work lies in EvaluateResult, which in mode 0 asks the
 * operator and stores the answer in the measurement block, and in DisplayResult, which prints that
 * answer or the fixed description, depending on the mode. Both read the parameter block that
 * LoadDefaults and ConfigureTest fill. A description that still equals the default text counts as
 * not entered: in mode 0 it serves neither as prompt nor as header.
 */
#include "items/utility/Remarks/Remarks.h"

#include "items/utility/Remarks/RemarksDialog.h"
#include "items/utility/Remarks/RemarksResources.h"
#include "items/utility/Remarks/UConfRemarksDialog.h"
#include "kitbase/PluginExports.h"
#include "kitbase/ReportText.h"

using namespace remarks;

namespace {
// The default description is compared as loaded into a 40-character buffer.
constexpr size_t kDefaultBuffer = 40;
// Mode 1 leaves this many empty lines above its text.
constexpr int kHeaderGap = 3;
}  // namespace

// Goes through the same copy with the same limit of 40 as LoadDefaults, so an untouched
// description compares equal even if the default text had to be cut.
CString myTestItem::DefaultDescription() const {
    char text[kDefaultBuffer];
    kitbase::CopyToField(text, sizeof text, String(IDS_DEFAULT_DESCRIPTION));
    return CString(text);
}

bool myTestItem::HasOwnDescription(const Param& p) const {
    return kitbase::FieldText(p.szDescription, sizeof p.szDescription) != DefaultDescription();
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

// Anything but OK leaves the block as it was.
void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    UConfRemarksDialog dlg(m_hInstance);
    dlg.m_strDescription =
        kitbase::ShownDescription(m_hInstance, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    dlg.m_nMode = p.nMode;
    if (dlg.DoModal() != IDOK) return;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, dlg.m_strDescription);
    p.nMode = dlg.m_nMode;
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    // The limit is the 40 of DefaultDescription, not the 80 of the field; with the full width a
    // longer default would no longer compare equal.
    kitbase::CopyToField(p.szDescription, kDefaultBuffer, String(IDS_DEFAULT_DESCRIPTION));
    p.nMode = REMARK_ASK_OPERATOR;
}

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// One step, with nothing to send (so no closing step).
bool myTestItem::ExecuteTest(void* pLink, void*) {
    UseLink(pLink);
    return true;
}

// Asks on step 0 only, so the operator sees one dialog a run. It returns true on every path, after
// "Skip" too, and then szRemark keeps what the block already held.
bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    if (link.m_nStep != 0 || p.nMode != REMARK_ASK_OPERATOR) return true;
    RemarksDialog dlg(m_hInstance, link.m_strLanguage);
    if (HasOwnDescription(p)) dlg.m_strPrompt = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
    if (dlg.DoModal() == IDOK) {
        Meas& m = MeasOf(pMeas);
        // One byte for each character that has one, as the report readers
        // take it, so a remark of 254 characters with umlauts fits.
        kitbase::CopyToField(m.szRemark, sizeof m.szRemark, kitbase::ReportFieldText(dlg.m_strRemark.str()).c_str());
    }
    return true;
}

// The operator is asked in a demo run as well.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    return EvaluateResult(pLink, pParam, pMeas);
}

// The report has the single section 0. Any other number draws nothing and gives false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    if (section != 0) return false;
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    const CString description = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
    switch (p.nMode) {
    case REMARK_ASK_OPERATOR:
        if (HasOwnDescription(p)) link.ShowTestSetHeader(description, true);
        link.ShowHeaderEntry(m_hInstance, IDS_REMARK_CAPTION, kitbase::FieldText(m.szRemark, sizeof m.szRemark));
        break;
    case REMARK_AS_HEADER:
        // Moves the line counter directly, which sets the text off from what stands above it.
        link.m_Draw.m_nLine += kHeaderGap;
        link.ShowTestName(description, nullptr, nullptr);
        ++link.m_Draw.m_nLine;
        break;
    // Takes mode 2 and also any unknown value read from a stored block.
    default:
        link.ShowHeaderEntry(m_hInstance, IDS_REMARK_CAPTION, description);
        break;
    }
    link.ShowSingleLine();
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
