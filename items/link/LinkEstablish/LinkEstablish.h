// The call setup item: selects the signalling state, configures the tester's
// signalling, finds the DUT (inquiry, a fixed address, the host's address or
// the DUT's own controller over HCI), pages it in test mode or as a normal
// connection, and reads its name, versions and address into the report.
#pragma once

#include <optional>

#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<LinkEstablishLayout> {
public:
    void GetName(char* buffer, int length) override;
    void LoadDefaults(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void CommonSettings(void* pParam, void* pCommon) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Step 0: the checks before anything is sent. False after a refusal.
    bool CheckBeforeSending(const Param& p);
    void QueueHci(const char* packet);
    // The address paged at step 7 (and named in the report, source Inquire
    // aside).
    CString PagingTarget(const Param& p) const;
    // Call Passed in both blocks and Call Executed; nothing read from the
    // DUT yet.
    static void SetCallVerdict(Param& p, Meas& m, bool passed);
    // The call judged and counted.
    void Judge(Param& p, Meas& m, bool passed);
    void RefuseFailedCall(Param& p, Meas& m, UINT messageId);
    std::optional<double> FoundCount(const char* part);
    // The split reply of the version query ("6,25,\"123\"") into the block.
    void TakeVersions(Meas& m);
    void TakeDeviceAddress(Meas& m);
    // A field of the DUT as the report shows it: empty when it was not read.
    static CString DutText(const Meas& m, DutField field, const CString& text);
    CString LmpVersionName(const Meas& m) const;
    CString CompanyName(const Meas& m) const;
};
