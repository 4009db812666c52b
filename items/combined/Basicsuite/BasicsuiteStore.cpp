/*
 * Saves and loads the measurement block key by key through one Walk, where KeyWalk's save flag
 * picks writing or reading at each key. Result columns and burst counts come first, then the
 * traces if graphics are included, then the scan curves and last their extremes if the scan has a
 * length. Fields go straight between store and block at fixed offsets, but scan curves are found
 * through the reference slots in the block, so those must be valid in both directions.
 */
#include "items/combined/Basicsuite/BasicsuiteStore.h"

#include <cstring>
#include <string>

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "kitbase/SubModuleLink.h"

namespace basicsuite {
namespace {

// Walks the keys in their stored order, writing each field into the store
// or reading it back; one walk for both keeps the two orders the same.
class KeyWalk {
public:
    KeyWalk(SubModuleLink& link, bool save, void* meas) : m_link(link), m_save(save), m_meas(static_cast<uint8_t*>(meas)) {}

    void Double(const std::string& key, uint32_t offset) {
        double value;
        std::memcpy(&value, m_meas + offset, sizeof value);
        if (m_save) m_link.WriteParam(key.c_str(), value);
        else m_link.ReadParam(key.c_str(), value, 0.0);
        // When saving, this puts the same bytes back and the block stays as it was.
        std::memcpy(m_meas + offset, &value, sizeof value);
    }
    void Channel(const std::string& key, uint32_t offset) {
        uint32_t value;
        std::memcpy(&value, m_meas + offset, sizeof value);
        if (m_save) m_link.WriteParam(key.c_str(), value);
        else m_link.ReadParam(key.c_str(), value, uint32_t{0});
        std::memcpy(m_meas + offset, &value, sizeof value);
    }
    void Flag(const std::string& key, uint32_t offset) {
        bool value = m_meas[offset] != 0;
        if (m_save) m_link.WriteParam(key.c_str(), value);
        else m_link.ReadParam(key.c_str(), value, false);
        // This runs when saving too, so a nonzero byte such as 0xFF becomes 1 in the block as well
        // as true in the store.
        m_meas[offset] = value ? 1 : 0;
    }
    // An array of the block; none (offset 0) keeps the key's place with an
    // empty text, and reading passes it by.
    void Array(const std::string& key, uint32_t offset, uint32_t count) {
        // The link works on the array in place, without the memcpy used for single fields, so the
        // offset must be aligned for a double and count values must fit behind it.
        double* values = offset ? reinterpret_cast<double*>(m_meas + offset) : nullptr;
        if (m_save) {
            if (values) m_link.WriteParam(key.c_str(), values, static_cast<LONG>(count));
            else m_link.WriteParam(key.c_str(), "");
        } else if (values) {
            m_link.ReadParam(key.c_str(), values, static_cast<LONG>(count), 0.0);
        }
    }
    void Columns(Quantity q) {
        const scancurves::GroupView g = Group(m_meas, q);
        if (m_save) scancurves::SaveGroupColumns(m_link, g, ChannelWord(q));
        else scancurves::LoadGroupColumns(m_link, g, ChannelWord(q));
    }
    // Gives the array's offset from the block start as held in its slot, 0 for none, which Array
    // then handles.
    uint32_t Reference(uint32_t referenceOffset) const {
        uint32_t value;
        std::memcpy(&value, m_meas + referenceOffset, sizeof value);
        return value;
    }

private:
    SubModuleLink& m_link;
    bool m_save;
    uint8_t* m_meas;
};

// Only the first space is added here, so a suffix must bring its own, as " Scan" does.
std::string Key(int s, const char* word, const char* suffix) {
    return std::string(scancurves::StatisticWord(s)) + " " + word + suffix;
}

void Walk(KeyWalk& w, const BasicsuiteParams& p) {
    for (int q = 0; q < kQuantities; ++q) w.Columns(static_cast<Quantity>(q));
    w.Double("Bursts out of Tolerance (Power)", offsetof(BasicsuiteResults, dBurstsPower));
    w.Double("Bursts out of Tolerance (Timing)", offsetof(BasicsuiteResults, dBurstsTiming));
    w.Double("Bursts out of Tolerance (Modulation)", offsetof(BasicsuiteResults, dBurstsModulation));
    // This setting and the scan length decide which keys are walked, so a load needs the same
    // parameters as the save.
    if (p.bIncludingGraphics) {
        w.Array("Power Graphics", kPowerTraceOffset, kTracePoints);
        w.Flag("Power Graphics Executed", offsetof(BasicsuiteResults, powerGraphic.bExecuted));
        w.Array("Modulation Graphics", kModulationTraceOffset, kTracePoints);
        w.Flag("Modulation Graphics Executed", offsetof(BasicsuiteResults, modulationGraphic.bExecuted));
    }
    const uint32_t n = ScanLength(p);
    // Without a scan neither the curves nor the extremes get keys.
    if (n == 0) return;
    for (int f = 0; f < kScanQuantities; ++f) {
        for (int s = 0; s < kStatistics; ++s) {
            const uint32_t slot = ScanReferenceOffset(f, s);
            w.Array(Key(s, ScanWord(f), " Scan"), w.Reference(slot), n);
            w.Flag(Key(s, ScanWord(f), " Scan Executed"), slot + offsetof(scancurves::ArrayReference, bExecuted));
        }
    }
    // A second pass over the same quantities, because every curve key comes before the first
    // extremes key; merging the loops would change the stored order.
    for (int f = 0; f < kScanQuantities; ++f) {
        for (int s = 0; s < kStatistics; ++s) {
            using scancurves::ExtremesRecord;
            const uint32_t record = ExtremesOffset(f, s);
            w.Double(Key(s, CurveWord(f), " Curve Maximum Value"), record + offsetof(ExtremesRecord, dMaximum));
            w.Channel(Key(s, CurveWord(f), " Curve Maximum Channel"), record + offsetof(ExtremesRecord, dwMaximumChannel));
            w.Double(Key(s, CurveWord(f), " Curve Minimum Value"), record + offsetof(ExtremesRecord, dMinimum));
            w.Channel(Key(s, CurveWord(f), " Curve Minimum Channel"), record + offsetof(ExtremesRecord, dwMinimumChannel));
        }
    }
}

}  // namespace

void LoadResults(SubModuleLink& link, const BasicsuiteParams& p, void* meas) {
    KeyWalk w(link, false, meas);
    Walk(w, p);
}

void SaveResults(SubModuleLink& link, const BasicsuiteParams& p, void* meas) {
    KeyWalk w(link, true, meas);
    Walk(w, p);
}

}  // namespace basicsuite
