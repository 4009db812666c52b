// The controls of the four impaired-transmitter editors, laid out once for
// every bit error rate item: each item registers its own templates (ids,
// captions) with these tables, built from its control ids and, where the
// items differ, its label of the basic-rate frequency offset.
#pragma once

#include <array>
#include <cstddef>

#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"
#include "platform/dlgtemplate.h"

namespace dirtytx::templates {

using platform::ControlKind;
using platform::DialogControl;
using platform::kNoControlId;

constexpr const char* kDriftEntries = "Off\nOn";
constexpr const char* kSetLabels[kBasicRateSets] = {"Set 1:", "Set 2:", "Set 3:", "Set 4:", "Set 5:",
                                                    "Set 6:", "Set 7:", "Set 8:", "Set 9:", "Set 10:"};

constexpr DialogControl Picture(int id) { return {id, ControlKind::Picture, 7, 7, 100, 62, "9001", nullptr, 0}; }
constexpr DialogControl Label(short x, short y, short cx, const char* english, const char* german = nullptr) {
    return {kNoControlId, ControlKind::Label, x, y, cx, 8, english, german, 0};
}
constexpr DialogControl EditAt(int id, short x, short y, short cx) {
    return {id, ControlKind::Edit, x, y, cx, 12, "", nullptr, 0};
}
// The drift list heads each editor, as high as the toolkit draws a drop-down
// list: the rows below it keep clear of it.
constexpr DialogControl Drift(int id, short x) {
    return {id, ControlKind::DropDownList, x, 7, 60, 40, kDriftEntries, nullptr, 0};
}
constexpr DialogControl Ok(short x, short y) { return {IDOK, ControlKind::DefaultPushButton, x, y, 50, 14, "OK", "OK", 0}; }

// Single values of the basic-rate packet types (with the modulation index).
constexpr std::array<DialogControl, 10> BasicSingleControls(int picture, const SingleValuesIds& ids,
                                                            const char* frequencyOffsetLabel,
                                                            const char* frequencyOffsetLabelGerman) {
    return {{
        Picture(picture),
        Label(120, 9, 100, "Drift:"),
        Drift(ids.drift, 230),
        Label(120, 28, 100, "Symb Time Error ( ppm ):"),
        EditAt(ids.symbolError, 230, 26, 60),
        Label(120, 44, 100, "Modulation Index:"),
        EditAt(ids.modulationIndex, 230, 42, 60),
        Label(120, 60, 100, frequencyOffsetLabel, frequencyOffsetLabelGerman),
        EditAt(ids.frequencyOffset, 230, 58, 60),
        Ok(240, 80),
    }};
}

// Single values of the enhanced-data-rate packet types.
constexpr std::array<DialogControl, 8> EdrSingleControls(int picture, const SingleValuesIds& ids) {
    return {{
        Picture(picture),
        Label(120, 9, 100, "Drift:"),
        Drift(ids.drift, 230),
        Label(120, 28, 100, "Symb Time Error ( ppm ):"),
        EditAt(ids.symbolError, 230, 26, 60),
        Label(120, 44, 100, "Frequency Offset (kHz):"),
        EditAt(ids.frequencyOffset, 230, 42, 60),
        Ok(240, 80),
    }};
}

// A user table: the drift list, the column heads, one row per set (its
// label and an edit per column) and OK.
constexpr short TableRow(int set) { return static_cast<short>(40 + 17 * (set - 1)); }

template <int Sets, bool ModulationIndex>
constexpr auto TableControls(int picture, const UserTableIds& ids, const char* frequencyHead, short okX, short okY) {
    constexpr int kColumns = ModulationIndex ? 3 : 2;
    constexpr size_t kCount = 3 + kColumns + Sets * (1 + kColumns) + 1;
    std::array<DialogControl, kCount> c{};
    size_t n = 0;
    c[n++] = Picture(picture);
    c[n++] = Label(120, 9, 40, "Drift:");
    c[n++] = Drift(ids.drift, 170);
    c[n++] = Label(170, 28, 80, frequencyHead);
    if constexpr (ModulationIndex) c[n++] = Label(260, 28, 80, "Modulation Index");
    c[n++] = Label(ModulationIndex ? 350 : 260, 28, 80, "Symb Time Error");
    for (int set = 1; set <= Sets; ++set) {
        const short y = TableRow(set);
        c[n++] = Label(120, static_cast<short>(y + 2), 40, kSetLabels[set - 1]);
        c[n++] = EditAt(ids.frequencyOffset[set - 1], 170, y, 80);
        if constexpr (ModulationIndex) c[n++] = EditAt(ids.modulationIndex[set - 1], 260, y, 80);
        c[n++] = EditAt(ids.symbolError[set - 1], ModulationIndex ? 350 : 260, y, 80);
    }
    c[n++] = Ok(okX, okY);
    return c;
}

// The basic-rate table keeps the column head as stored templates spell it.
constexpr auto BasicTableControls(int picture, const UserTableIds& ids) {
    return TableControls<kBasicRateSets, true>(picture, ids, "Freqeuncey Offset", 380, 222);
}
constexpr auto EdrTableControls(int picture, const UserTableIds& ids) {
    return TableControls<kEdrSets, false>(picture, ids, "Frequency Offset", 296, 120);
}

}  // namespace dirtytx::templates
