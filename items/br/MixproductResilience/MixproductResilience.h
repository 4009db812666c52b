// The intermodulation test item: the DUT receives in loopback on three
// channel pairs in turn while a Bluetooth-modulated interferer (generator 1)
// and a continuous wave (generator 1's second source, or a second device)
// stand 2n and n MHz below, then above the RX channel; each of the six bit
// error rates is judged against one upper limit.
#pragma once

#include <string>
#include <vector>

#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<MixproductResilienceLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // ---- steps ----
    void QueueAll(const std::vector<std::string>& commands);
    void QueueGenerator1(const Param& p, const char* command);
    // The CW: generator 1's second source ("SOUR2:"/"OUTP2:" before the
    // command), or the second device with the command as it stands.
    void QueueCw(const Param& p, const char* command);
    void QueueDevice2(const Param& p, const char* command);
    void QueueReset(const Param& p, void (myTestItem::*queue)(const Param&, const char*));
    void QueueTestSetSetup(const Param& p);
    void QueueGenerator1On(const Param& p);
    // A BER measurement this pass started whose result it has not read (a
    // reply it could use): the closing aborts it.
    bool m_bMeasurementRunning = false;

    // ---- report ----
    void ShowPair(const Param& p, const Meas& m, int pair);
    void ShowMeasurement(const Param& p, const MixproductBer& ber, int pair, bool up);
};
