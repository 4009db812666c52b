// The plug-in entry points every combined test set has alike: a measurement
// block whose size follows the settings (its fixed part when no settings are
// given), the name and description from the item's own strings, and the
// measurement keys, read and written only once the layout rule has set the
// block's slots.
#pragma once

#include <cstdint>

#include "kitbase/ItemFrame.h"

class SubModuleLink;

namespace combined {

// Suite: the block layout kitbase::ItemFrame takes, and besides
//   static constexpr uint32_t kFixedSize;      the block without its arrays
//   static constexpr UINT kNameId, kDescriptionId;
//   static uint32_t MeasDataSize(const Param&);
//   static void ApplyLayout(const Param&, void* meas);
//   static void LoadResults(SubModuleLink&, const Param&, void* meas);
//   static void SaveResults(SubModuleLink&, const Param&, void* meas);
// Base: the family's frame the item's steps and report build on.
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
};

}  // namespace combined
