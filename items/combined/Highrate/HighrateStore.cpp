/*
 * Moves the measurement block to and from named keys. The per-channel columns go through the
 * shared group functions; everything else is described by a table of key, offset, type and count
 * that OtherFields builds from the settings and the block. Loading and saving use the same table,
 * so a key added there is handled in both directions.
 */
#include "items/combined/Highrate/HighrateStore.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "items/combined/Highrate/HighrateLayout.h"
#include "kitbase/SubModuleLink.h"

namespace highrate {
namespace {

// The stored form keeps only this many modulation values.
constexpr int kStoredModulationPoints = kPowerGraphicPoints;

// The suffix brings its own leading space: Average, DevmRms and " Scan" give "Average DEVM RMS
// Scan".
std::string Key(int s, Quantity q, const char* suffix) {
    return std::string(StatisticWord(s)) + " " + QuantityWord(q) + suffix;
}

void LoadChannelColumns(SubModuleLink& link, void* meas) {
    for (Quantity q : kChannelKeyOrder) scancurves::LoadGroupColumns(link, GroupView(meas, q), QuantityWord(q));
}

void SaveChannelColumns(SubModuleLink& link, void* meas) {
    for (Quantity q : kChannelKeyOrder) scancurves::SaveGroupColumns(link, GroupView(meas, q), QuantityWord(q));
}

// The remaining keys are plain fields of the block once the layout rule
// has placed the arrays: a table of them, built for the block at hand.
struct KeyedFields {
    std::deque<std::string> keys;    // grows without moving the keys the fields point to
    // Each entry points to a string in keys, so the table must live until the load or save is
    // done. A copied KeyedFields would still point to the strings of its source.
    std::vector<kitbase::BlockField> fields;

    void Add(std::string key, size_t offset, kitbase::FieldType type) { Add(std::move(key), offset, type, 1, false); }
    void Add(std::string key, size_t offset, kitbase::FieldType type, int32_t count, bool array) {
        keys.push_back(std::move(key));
        fields.push_back(kitbase::BlockField{keys.back().c_str(), offset, type, count, array, 0.0});
    }
};

uint32_t ReferenceValue(const void* meas, uint32_t slot) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(meas) + slot, sizeof value);
    return value;
}

KeyedFields OtherFields(const HighrateParams& p, const void* meas) {
    using kitbase::FieldType;
    KeyedFields t;
    if (p.bIncludingGraphics) {
        // The graphics have fixed offsets, so their references are not needed here, unlike those
        // of the scan curves.
        t.Add("Power Graphics", kPowerGraphicOffset, FieldType::Double, kPowerGraphicPoints, true);
        t.Add("Power Graphics Executed", offsetof(HighrateResults, powerGraphic.bExecuted), FieldType::Bool);
        t.Add("Modulation Graphics", kModulationGraphicOffset, FieldType::Double, kStoredModulationPoints,
              true);
        t.Add("Modulation Graphics Executed", offsetof(HighrateResults, modulationGraphic.bExecuted), FieldType::Bool);
    }
    const uint32_t n = ScanLength(p);
    if (n == 0) return t;
    for (Quantity q : kScanKeyOrder) {
        // A disabled quantity has the reference 0, which as an offset would name the start of the
        // block; loading a curve there would overwrite the fixed part.
        if (!Enabled(p, q)) continue;
        for (int s = 0; s < kStatistics; ++s) {
            const uint32_t slot = ScanReferenceOffset(q, s);
            // A scan of one channel still stores its curve as an array.
            t.Add(Key(s, q, " Scan"), ReferenceValue(meas, slot), FieldType::Double, static_cast<int32_t>(n), true);
            // Of a reference only the flag is stored. Its offset depends on the settings and comes
            // from the layout rule, not from the file.
            t.Add(Key(s, q, " Scan Executed"), slot + offsetof(HighrateArrayReference, bExecuted), FieldType::Bool);
        }
    }
    // The extremes records belong to the fixed part and exist for every quantity, so disabled ones
    // are included here, in contrast to the curves above.
    for (Quantity q : kScanKeyOrder) {
        for (int s = 0; s < kStatistics; ++s) {
            const uint32_t record = ExtremesOffset(q, s);
            t.Add(Key(s, q, " Curve Maximum Value"), record + offsetof(HighrateCurveExtremes, dMaximum), FieldType::Double);
            t.Add(Key(s, q, " Curve Maximum Channel"), record + offsetof(HighrateCurveExtremes, dwMaximumChannel),
                  FieldType::UInt);
            t.Add(Key(s, q, " Curve Minimum Value"), record + offsetof(HighrateCurveExtremes, dMinimum), FieldType::Double);
            t.Add(Key(s, q, " Curve Minimum Channel"), record + offsetof(HighrateCurveExtremes, dwMinimumChannel),
                  FieldType::UInt);
        }
    }
    return t;
}

}  // namespace

void LoadResults(SubModuleLink& link, const HighrateParams& p, void* meas) {
    LoadChannelColumns(link, meas);
    // The curve offsets are read from the block itself; without the layout rule the values would
    // be loaded to wherever the old references point.
    const KeyedFields t = OtherFields(p, meas);
    kitbase::LoadFields(link, meas, t.fields);
}

void SaveResults(SubModuleLink& link, const HighrateParams& p, void* meas) {
    SaveChannelColumns(link, meas);
    const KeyedFields t = OtherFields(p, meas);
    kitbase::SaveFields(link, meas, t.fields);
}

}  // namespace highrate
