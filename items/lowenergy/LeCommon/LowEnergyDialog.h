// The dialog base of the low-energy items' configuration dialogs: the
// tester picture, the "Show name of test item " box and the skip box. The
// skip box is hidden when the dialog opens; a repaint shows it while it is
// ticked, and Ctrl+Tab shows or hides it (the key goes no further), so that
// an item is skipped only by an operator who knows of the box.
#pragma once

#include "platform/dialog.h"
#include "platform/dlgtemplate.h"

namespace lowenergy {

constexpr int IDC_TESTER_PICTURE = 9002;
constexpr char kTesterPicture[] = "9001";

// The controls every low-energy dialog carries, for its template.
constexpr platform::DialogControl TesterPicture() {
    return {IDC_TESTER_PICTURE, platform::ControlKind::Picture, 7, 7, 100, 62, kTesterPicture, nullptr, 0};
}
constexpr platform::DialogControl ShowNameBox(int id, short x, short y) {
    return {id, platform::ControlKind::CheckBox, x, y, 100, 10, "Show name of test item ", "Testname anzeigen ", 0};
}
constexpr platform::DialogControl SkipBox(int id, short x, short y) {
    return {id,   platform::ControlKind::CheckBox, x, y, 100, 10, "Skip this test item", "Testpunkt überspringen",
            platform::DCS_HIDDEN};
}

// The label of the edit of the n-th channel (n = 1 to 3) in an item's
// "Frequencies (Channels)" group.
constexpr platform::DialogControl ChannelLabel(int n, short x, short y, short width) {
    return {platform::kNoControlId,
            platform::ControlKind::Label,
            x,
            y,
            width,
            8,
            n == 1 ? "1. Frequency (channel):" : n == 2 ? "2. Frequency (channel):" : "3. Frequency (channel):",
            n == 1 ? "1. Frequenz (Kanal):" : n == 2 ? "2. Frequenz (Kanal):" : "3. Frequenz (Kanal):",
            0};
}

// The receiver items' list of the generator's payload patterns (index =
// "Payload Pattern"), the same in both languages.
constexpr platform::DialogControl GeneratorPatternList(int id, short x, short y) {
    return {id, platform::ControlKind::DropDownList, x, y, 48, 60, "11110000\n10101010\nAll0\nAll1\nPRBS9", nullptr, 0};
}

class LowEnergyDialog : public platform::Dialog {
public:
    // skipBoxId: the skip box's control id, 0 for a dialog without one.
    LowEnergyDialog(HINSTANCE module, UINT templateId, int skipBoxId = 0);

    void OnPaint() override;
    // A click on a check box repaints, so what depends on it follows.
    void OnCommand(int id) override;
    bool OnKeyDown(int key, UINT modifiers) override;

protected:
    // The channel edits (each 0..39) and the payload length edit (1..255)
    // of the items that measure on channels, checked at OK.
    static void ExchangeChannels(platform::DataExchange& dx, const int* ids, UINT* channels, int count);
    static void ExchangePayloadLength(platform::DataExchange& dx, int id, UINT& length);

private:
    int m_nSkipBox;
};

}  // namespace lowenergy
