// The per-channel result group the combined test sets keep for each of
// their quantities: over the 79 RF channels, the Average, Minimum and
// Maximum with a verdict byte and an execution byte each. The group is part
// of the stored measurement blocks, so its layout is fixed; in the keyed
// (XML) form each statistic's values, verdicts and execution states go out
// as three arrays of 79 elements, channel 0 first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/combined/ScanCurves/ScanCurves.h"

class SubModuleLink;

namespace scancurves {

constexpr int kChannels = 79;            // Bluetooth RF channels 0..78
constexpr uint32_t kLastChannel = 78;

// Value, Passed (1/0) and Executed (0 not measured, 1 measured, 0xFF "NAN")
// of channel c, statistic s.
struct ResultGroup {
    double adValue[kChannels][kStatistics];
    uint8_t abPassed[kChannels][kStatistics];
    uint8_t abExecuted[kChannels][kStatistics];
};
static_assert(offsetof(ResultGroup, abPassed) == 1896);
static_assert(offsetof(ResultGroup, abExecuted) == 2133);
static_assert(sizeof(ResultGroup) == 2376);   // 2370 and the padding up to the next double

// A result group at a byte offset of a measurement block.
class GroupView {
public:
    GroupView(void* meas, uint32_t offset) : m_base(static_cast<uint8_t*>(meas) + offset) {}
    double& Value(uint32_t c, int s) const { return reinterpret_cast<double*>(m_base)[c * kStatistics + s]; }
    uint8_t& Passed(uint32_t c, int s) const { return m_base[offsetof(ResultGroup, abPassed) + c * kStatistics + s]; }
    uint8_t& Executed(uint32_t c, int s) const { return m_base[offsetof(ResultGroup, abExecuted) + c * kStatistics + s]; }

private:
    uint8_t* m_base;
};

// One statistic of a result group gathered from its strided places into
// plain arrays of the channels in use (at most N), as the store takes them,
// and scattered back; View gives Value, Passed and Executed of (c, s).
template <class View, int N>
struct StoredColumns {
    double values[N];
    uint8_t passed[N];
    uint8_t executed[N];
    uint32_t count;

    StoredColumns(const View& g, int s, uint32_t channels = N) : count(channels < static_cast<uint32_t>(N) ? channels : static_cast<uint32_t>(N)) {
        for (uint32_t c = 0; c < count; ++c) {
            values[c] = g.Value(c, s);
            passed[c] = g.Passed(c, s);
            executed[c] = g.Executed(c, s);
        }
    }
    void ScatterTo(const View& g, int s) const {
        for (uint32_t c = 0; c < count; ++c) {
            g.Value(c, s) = values[c];
            g.Passed(c, s) = passed[c];
            g.Executed(c, s) = executed[c];
        }
    }
};

// A demo run's verdict on one channel of a selected quantity: every
// statistic the report shows (included(s)) passed and measured, as a run
// judges those only. Gives the number of results passed, for the link's
// count. View gives Passed and Executed of (c, s).
template <class View, class Included>
int PassIncludedStatistics(const View& g, uint32_t c, Included included) {
    int passed = 0;
    for (int s = 0; s < kStatistics; ++s) {
        if (!included(s)) continue;
        g.Passed(c, s) = 1;
        g.Executed(c, s) = 1;
        ++passed;
    }
    return passed;
}

// A 4-byte reference to an array inside the same measurement block, kept
// as the array's offset from the block start (0: no array), so a block read
// raw from a file or moved in memory never holds an address. The layout
// rule of the block rewrites it before any use.
struct ArrayReference {
    uint32_t dwOffset;
    uint8_t bExecuted;
    uint8_t reserved[3];
};
static_assert(sizeof(ArrayReference) == 8);

// The extremes of one scan curve as the block stores them.
struct ExtremesRecord {
    double dMaximum;
    uint32_t dwMaximumChannel;
    uint8_t reserved1[4];
    double dMinimum;
    uint32_t dwMinimumChannel;
    uint8_t reserved2[4];
};
static_assert(sizeof(ExtremesRecord) == 32);
static_assert(offsetof(ExtremesRecord, dwMaximumChannel) == 8);
static_assert(offsetof(ExtremesRecord, dMinimum) == 16);
static_assert(offsetof(ExtremesRecord, dwMinimumChannel) == 24);

// The extremes record at a byte offset of a block, field by field.
void StoreExtremes(void* meas, uint32_t recordOffset, const Extremes& e);
Extremes StoredExtremes(const void* meas, uint32_t recordOffset);

// The reference word at a byte offset of a block: set, and followed (null
// for 0).
void SetReference(void* meas, uint32_t referenceOffset, uint32_t arrayOffset);
double* ArrayAt(void* meas, uint32_t referenceOffset);

// The three keys of each statistic of a group, "<statistic> <quantity>
// versus Channel" and that key with " Passed" and " Executed", Average
// first. Reading fills as many channels as the stored text has parts; a
// missing key leaves its channels as they are unless the link asks for
// defaults.
void SaveGroupColumns(SubModuleLink& link, const GroupView& g, const char* quantityWord);
void LoadGroupColumns(SubModuleLink& link, const GroupView& g, const char* quantityWord);

// "Average", "Minimum", "Maximum".
const char* StatisticWord(int s);

}  // namespace scancurves
