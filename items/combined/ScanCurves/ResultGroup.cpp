/*
 * Moves result data between a measurement block and the forms used outside it: extremes records,
 * array references and the keyed columns of the parameter store. The block is addressed by byte
 * offsets from its start, and scalar fields are copied with memcpy. Saving gathers each statistic
 * into plain arrays; loading gathers it first too, lets the link overwrite the arrays and scatters
 * them back.
 */
#include "items/combined/ScanCurves/ResultGroup.h"

#include <cstring>
#include <string>

#include "kitbase/SubModuleLink.h"

namespace scancurves {
namespace {

// Statistic 0 with the suffix " Passed" gives "Average <quantity> versus Channel Passed". Loading
// relies on the same spelling as saving.
std::string ColumnKey(int s, const char* quantityWord, const char* suffix) {
    return std::string(StatisticWord(s)) + " " + quantityWord + " versus Channel" + suffix;
}

using StoredColumn = StoredColumns<GroupView, kChannels>;

// The number of bytes written follows from T, so the argument's type must match the stored field.
// The copy needs no alignment of the offset.
template <class T>
void Put(void* meas, uint32_t offset, T value) {
    std::memcpy(static_cast<uint8_t*>(meas) + offset, &value, sizeof value);
}
template <class T>
T Get(const void* meas, uint32_t offset) {
    T value;
    std::memcpy(&value, static_cast<const uint8_t*>(meas) + offset, sizeof value);
    return value;
}

}  // namespace

// Writing field by field leaves the record's reserved bytes as they are.
void StoreExtremes(void* meas, uint32_t at, const Extremes& e) {
    Put(meas, at + offsetof(ExtremesRecord, dMaximum), e.maximum);
    Put(meas, at + offsetof(ExtremesRecord, dwMaximumChannel), e.maximumChannel);
    Put(meas, at + offsetof(ExtremesRecord, dMinimum), e.minimum);
    Put(meas, at + offsetof(ExtremesRecord, dwMinimumChannel), e.minimumChannel);
}

// The record has no place for the found flag, so it keeps the value Extremes starts with.
Extremes StoredExtremes(const void* meas, uint32_t at) {
    Extremes e;
    e.maximum = Get<double>(meas, at + offsetof(ExtremesRecord, dMaximum));
    e.maximumChannel = Get<uint32_t>(meas, at + offsetof(ExtremesRecord, dwMaximumChannel));
    e.minimum = Get<double>(meas, at + offsetof(ExtremesRecord, dMinimum));
    e.minimumChannel = Get<uint32_t>(meas, at + offsetof(ExtremesRecord, dwMinimumChannel));
    return e;
}

const char* StatisticWord(int s) {
    static constexpr const char* kWords[kStatistics] = {"Average", "Minimum", "Maximum"};
    return s >= 0 && s < kStatistics ? kWords[s] : "";
}

void SetReference(void* meas, uint32_t referenceOffset, uint32_t arrayOffset) {
    std::memcpy(static_cast<uint8_t*>(meas) + referenceOffset, &arrayOffset, sizeof arrayOffset);
}

// The offset is added to the block's present address, so the result holds only until the block
// moves. No bound is checked here: the reference must have been set for this block.
double* ArrayAt(void* meas, uint32_t referenceOffset) {
    uint32_t offset = 0;
    std::memcpy(&offset, static_cast<const uint8_t*>(meas) + referenceOffset, sizeof offset);
    return offset == 0 ? nullptr : reinterpret_cast<double*>(static_cast<uint8_t*>(meas) + offset);
}

void SaveGroupColumns(SubModuleLink& link, const GroupView& g, const char* quantityWord) {
    for (int s = 0; s < kStatistics; ++s) {
        const StoredColumn column(g, s);
        link.WriteParam(ColumnKey(s, quantityWord, "").c_str(), column.values, kChannels);
        link.WriteParam(ColumnKey(s, quantityWord, " Passed").c_str(), column.passed, kChannels);
        link.WriteParam(ColumnKey(s, quantityWord, " Executed").c_str(), column.executed, kChannels);
    }
}

void LoadGroupColumns(SubModuleLink& link, const GroupView& g, const char* quantityWord) {
    for (int s = 0; s < kStatistics; ++s) {
        // The block's present values are the starting content, and all 79 channels are scattered
        // back below, whether read or not.
        StoredColumn column(g, s);   // a key missing from the store leaves its values
        link.ReadParam(ColumnKey(s, quantityWord, "").c_str(), column.values, kChannels, 0.0);
        link.ReadParam(ColumnKey(s, quantityWord, " Passed").c_str(), column.passed, kChannels, uint8_t{0});
        link.ReadParam(ColumnKey(s, quantityWord, " Executed").c_str(), column.executed, kChannels, uint8_t{0});
        column.ScatterTo(g, s);
    }
}

}  // namespace scancurves
