// What the combined test sets' configuration dialogs share: the settings
// both blocks have, the controls that show them, the enabling rules, the length that follows the packet
// type, the note on a pattern the TX test cannot send, the limit dialog
// opened from its button and the channel checks at OK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "items/combined/ScanCurves/TestSetIds.h"
#include "kitbase/ItemFrame.h"
#include "platform/dialog.h"

namespace combined {


class TestSetDialog : public platform::Dialog {
public:
    int m_nTestModeType = -1;
    int m_nHoppingScheme = -1;
    int m_nPacketType = -1;
    int m_nDataPatternType = -1;
    UINT m_dwSequenceTestLength = 0;
    UINT m_dwTxFrequency = 0;
    UINT m_dwRxFrequency = 0;
    double m_dTxLevel = 0.0;
    int m_bChannelScan = 0;
    UINT m_dwStartChannel = 0;
    UINT m_dwStopChannel = 0;
    int m_bShowDetailedValues = 0;
    UINT m_dwAveraging = 0;
    int m_bAverageIncluded = 0, m_bMinimumIncluded = 0, m_bMaximumIncluded = 0;
    int m_nMeasureMode = -1;
    UINT m_dwDisplayChannel = 0;
    int m_bIncludingGraphics = 0;
    CString m_strDescription;

protected:
    // The start and stop channel's labels, which differ by template; the
    // length each packet type sets; the limit dialog and the pattern note,
    // members of the item's dialog (only kept here, used once it runs).
    struct Shape {
        int startLabel;
        int stopLabel;
        std::span<const UINT> payloads;
    };
    TestSetDialog(HINSTANCE module, UINT templateId, const Shape& shape, platform::Dialog& limits,
                  platform::Dialog& pattern);

    // The settings both blocks have, into the members and back.
    template <class Params>
    void FromShared(const Params& p);
    template <class Params>
    void ToShared(Params& p) const;

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnOK() override;

private:
    void OnPacketType();
    // The channels the result rows have: a message naming the first field
    // that lies outside them, and false.
    bool ChannelsFit();

    Shape m_shape;
    platform::Dialog& m_limits;
    platform::Dialog& m_pattern;
};

namespace dialogfields {
inline int Flag(uint8_t value) { return value ? 1 : 0; }
inline uint8_t Byte(int value) { return value ? 1 : 0; }
}  // namespace dialogfields

template <class Params>
void TestSetDialog::FromShared(const Params& p) {
    using dialogfields::Flag;
    m_nTestModeType = p.nTestModeType;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_nDataPatternType = p.nDataPatternType;
    m_dwSequenceTestLength = p.dwSequenceTestLength;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dwRxFrequency = p.dwRxFrequency;
    m_dTxLevel = p.dTxLevel;
    m_bChannelScan = Flag(p.bChannelScan);
    m_dwStartChannel = p.dwStartChannel;
    m_dwStopChannel = p.dwStopChannel;
    m_bShowDetailedValues = Flag(p.bShowDetailedValues);
    m_dwAveraging = p.dwAveraging;
    m_bAverageIncluded = Flag(p.bAverageIncluded);
    m_bMinimumIncluded = Flag(p.bMinimumIncluded);
    m_bMaximumIncluded = Flag(p.bMaximumIncluded);
    m_nMeasureMode = p.nMeasureMode;
    m_dwDisplayChannel = p.dwDisplayChannel;
    m_bIncludingGraphics = Flag(p.bIncludingGraphics);
    m_strDescription = kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription,
                                                 testsetids::IDS_DEFAULT_DESCRIPTION);
}

// The checked boxes as 1, the description cut to what its field holds.
template <class Params>
void TestSetDialog::ToShared(Params& p) const {
    using dialogfields::Byte;
    p.nTestModeType = m_nTestModeType;
    p.nHoppingScheme = m_nHoppingScheme;
    p.nPacketType = m_nPacketType;
    p.nDataPatternType = m_nDataPatternType;
    p.dwSequenceTestLength = m_dwSequenceTestLength;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dwRxFrequency = m_dwRxFrequency;
    p.dTxLevel = m_dTxLevel;
    p.bChannelScan = Byte(m_bChannelScan);
    p.dwStartChannel = m_dwStartChannel;
    p.dwStopChannel = m_dwStopChannel;
    p.bShowDetailedValues = Byte(m_bShowDetailedValues);
    p.dwAveraging = m_dwAveraging;
    p.bAverageIncluded = Byte(m_bAverageIncluded);
    p.bMinimumIncluded = Byte(m_bMinimumIncluded);
    p.bMaximumIncluded = Byte(m_bMaximumIncluded);
    p.nMeasureMode = m_nMeasureMode;
    p.dwDisplayChannel = m_dwDisplayChannel;
    p.bIncludingGraphics = Byte(m_bIncludingGraphics);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

}  // namespace combined
