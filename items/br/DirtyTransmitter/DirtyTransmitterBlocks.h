// The tester's impaired-transmitter settings as the bit error rate items
// keep them in their parameter blocks. Each item embeds the mode and the two
// groups at offsets of its own; the layouts here are stored file formats.
// Element 0 of every table is unused (set k is element k) and travels with
// its table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

namespace dirtytx {

constexpr int kBasicRateSets = 10;
constexpr int kEdrSets = 3;

// The modes of "Dirty Transmitter (Mestor)": off, the tester's own table of
// impairments, the user's table, one set of single values.
enum Mode : int32_t { kOff = 0, kTesterTable = 1, kUserTable = 2, kSingleValues = 3 };

// Drift switches: 1 on, anything else off.
constexpr bool DriftOn(int32_t drift) { return drift == 1; }

// The basic-rate packet types' settings: one set of single values and the
// user table of ten sets.
struct BasicRateGroup {
    int32_t nSingleDrift;
    uint8_t reserved1[4];
    double dSingleFrequencyOffset;                       // kHz
    double dSingleModulationIndex;
    double dSingleSymbolError;                           // ppm
    int32_t nTableDrift;
    uint8_t reserved2[4];
    double adTableFrequencyOffset[kBasicRateSets + 1];   // kHz
    double adTableModulationIndex[kBasicRateSets + 1];
    double adTableSymbolError[kBasicRateSets + 1];       // ppm
};
static_assert(sizeof(BasicRateGroup) == 304);
static_assert(offsetof(BasicRateGroup, dSingleFrequencyOffset) == 8);
static_assert(offsetof(BasicRateGroup, dSingleModulationIndex) == 16);
static_assert(offsetof(BasicRateGroup, dSingleSymbolError) == 24);
static_assert(offsetof(BasicRateGroup, nTableDrift) == 32);
static_assert(offsetof(BasicRateGroup, adTableFrequencyOffset) == 40);
static_assert(offsetof(BasicRateGroup, adTableModulationIndex) == 128);
static_assert(offsetof(BasicRateGroup, adTableSymbolError) == 216);

// The enhanced-data-rate packet types' settings: no modulation index, a
// user table of three sets.
struct EdrGroup {
    int32_t nSingleDrift;
    uint8_t reserved1[4];
    double dSingleFrequencyOffset;                 // kHz
    double dSingleSymbolError;                     // ppm
    int32_t nTableDrift;
    uint8_t reserved2[4];
    double adTableFrequencyOffset[kEdrSets + 1];   // kHz
    double adTableSymbolError[kEdrSets + 1];       // ppm
};
static_assert(sizeof(EdrGroup) == 96);
static_assert(offsetof(EdrGroup, dSingleFrequencyOffset) == 8);
static_assert(offsetof(EdrGroup, dSingleSymbolError) == 16);
static_assert(offsetof(EdrGroup, nTableDrift) == 24);
static_assert(offsetof(EdrGroup, adTableFrequencyOffset) == 32);
static_assert(offsetof(EdrGroup, adTableSymbolError) == 64);

}  // namespace dirtytx

// The EDR group's keys, its fields at offset base of the block, each key
// behind prefix (the items that keep both groups mark the EDR group's keys).
#define TV_DIRTYTX_EDR_FIELDS(base, prefix)                                                                       \
    ::kitbase::MakeField<int32_t>(prefix "DT Drift Single", (base) + offsetof(::dirtytx::EdrGroup, nSingleDrift)), \
        ::kitbase::MakeField<double>(prefix "DT Frequency Offset Single",                                          \
                                     (base) + offsetof(::dirtytx::EdrGroup, dSingleFrequencyOffset)),              \
        ::kitbase::MakeField<double>(prefix "DT Symbol Error Single",                                              \
                                     (base) + offsetof(::dirtytx::EdrGroup, dSingleSymbolError)),                  \
        ::kitbase::MakeField<int32_t>(prefix "DT Drift Table", (base) + offsetof(::dirtytx::EdrGroup, nTableDrift)), \
        ::kitbase::MakeField<decltype(::dirtytx::EdrGroup::adTableFrequencyOffset)>(                               \
            prefix "DT Frequency Offset Table", (base) + offsetof(::dirtytx::EdrGroup, adTableFrequencyOffset)),   \
        ::kitbase::MakeField<decltype(::dirtytx::EdrGroup::adTableSymbolError)>(                                   \
            prefix "DT Symbol Error Table", (base) + offsetof(::dirtytx::EdrGroup, adTableSymbolError))
