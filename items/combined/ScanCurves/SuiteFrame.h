// The plug-in entry points every combined test set has alike: a measurement
// block whose size follows the settings (its fixed part when no settings are
// given), the name and description from the item's own strings, and the
// measurement keys, read and written only once the layout rule has set the
// block's slots; and the tester's measurements a pass starts, which its
// steps and its closing step abort.
#pragma once

#include <cstdint>
#include <span>

#include "items/combined/ScanCurves/StartedMeasurements.h"
#include "kitbase/ItemFrame.h"

class SubModuleLink;

namespace combined {

// A set's block layout as kitbase::ItemFrame takes it, with what the shared
// entry points need besides: the fixed part of the measurement block, the
// name and default description strings, the block's size and layout rule,
// and the measurement keys, which follow the parameter block and so are no
// field table of their own.
template <class P, class M, const auto& ParamFields, uint32_t FixedSize, UINT NameId, UINT DescriptionId,
          uint32_t (*Size)(const P&), void (*Apply)(const P&, void*),
          void (*Load)(SubModuleLink&, const P&, void*), void (*Save)(SubModuleLink&, const P&, void*)>
struct SuiteLayout {
    using Param = P;
    using Meas = M;
    static constexpr std::span<const kitbase::BlockField> kParamFields{ParamFields};
    static constexpr std::span<const kitbase::BlockField> kMeasFields{};
    static constexpr uint32_t kFixedSize = FixedSize;
    static constexpr UINT kNameId = NameId;
    static constexpr UINT kDescriptionId = DescriptionId;
    static uint32_t MeasDataSize(const Param& p) { return Size(p); }
    static void ApplyLayout(const Param& p, void* meas) { Apply(p, meas); }
    static void LoadResults(SubModuleLink& link, const Param& p, void* meas) { Load(link, p, meas); }
    static void SaveResults(SubModuleLink& link, const Param& p, void* meas) { Save(link, p, meas); }
};

// Suite: a SuiteLayout. Base: the family's frame the item's steps and
// report build on.
template <class Suite, class Base>
class SuiteFrame : public kitbase::ItemFrame<Suite, Base> {
    using Frame = kitbase::ItemFrame<Suite, Base>;

public:
    using typename Frame::Param;

    LONG GetMeasDataSize(void* pParam) override {
        return pParam ? static_cast<LONG>(Suite::MeasDataSize(Frame::ParamOf(pParam)))
                      : static_cast<LONG>(Suite::kFixedSize);
    }
    void GetName(char* buffer, int length) override { this->NameFromString(buffer, length, Suite::kNameId); }
    char* GetDescription(void* pParam) override {
        Param& p = Frame::ParamOf(pParam);
        return this->DescriptionOrNull(p.szDescription, sizeof p.szDescription, Suite::kDescriptionId);
    }
    void LoadMeasdata(void* pLink, void* pParam, void* pMeas) override {
        SubModuleLink& link = this->UseLink(pLink);
        const Param& p = Frame::ParamOf(pParam);
        Suite::ApplyLayout(p, pMeas);
        Suite::LoadResults(link, p, pMeas);
    }
    void SaveMeasdata(void* pLink, void* pParam, void* pMeas) override {
        SubModuleLink& link = this->UseLink(pLink);
        const Param& p = Frame::ParamOf(pParam);
        Suite::ApplyLayout(p, pMeas);
        Suite::SaveResults(link, p, pMeas);
    }

protected:
    // ---- the measurements a pass starts ----
    // Step 0: nothing of an earlier pass is aborted.
    void ForgetStartedMeasurements() { m_started.Clear(); }
    // `command` starts `measurement` (its name in the tester's commands).
    void QueueStart(const char* measurement, const char* command) {
        m_started.Started(measurement);
        this->QueueTester(command);
    }
    // "ABOR:<measurement>", when this pass started it and has not aborted it.
    // The abort counts once the step is taken: the item's evaluation says so
    // (AbortsTaken) first thing.
    void QueueAbort(const char* measurement) {
        if (m_started.Stop(measurement)) this->QueueTesterF("ABOR:%s", measurement);
    }
    // The step whose evaluation this is was taken: the aborts it sent are
    // done. A step whose write failed or whose reply was lost is not
    // evaluated, and its measurement is aborted in the closing.
    void AbortsTaken() { m_started.Taken(); }
    // The same for every measurement still running, in the order started:
    // the closing step. False when none runs.
    bool QueueAbortsOfRunning() {
        const std::vector<const char*> running = m_started.StopAll();
        for (const char* measurement : running) this->QueueTesterF("ABOR:%s", measurement);
        return !running.empty();
    }

private:
    StartedMeasurements m_started;
};

}  // namespace combined
