// What the configuration dialogs of the bit error rate items do alike: the
// controls of a single frequency pair and of a channel scan follow the
// hopping scheme and the scan box, the editor buttons the impairment mode,
// the number of bits the length and the packets as typed, and choosing a
// packet type sets its maximum payload length. Each item's dialog adds its
// fields, its exchange and its checks.
#pragma once

#include <cstdint>
#include <optional>

#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"
#include "platform/dialog.h"

namespace dirtytx {

struct LoopbackDialogIds {
    int hopping;
    int packetType;
    int length;
    int packets;
    int numberOfBit;
    int txFrequency;
    int rxFrequency;
    int scan;
    int detailedValues;
    int startLabel;
    int startChannel;
    int stopLabel;
    int stopChannel;
    int mode;          // the impairment mode list
    int editTable;
    int editSingle;
};

class LoopbackDialog : public platform::Dialog {
public:
    LoopbackDialog(HINSTANCE module, UINT templateId, const LoopbackDialogIds& ids, const EditorIds& editors);

    int m_nPacketType = 0;
    double m_dNumberOfBit = 0.0;
    Editors m_editors;

protected:
    // A stored list value the list does not offer stays until the operator
    // chooses an entry.
    void ExchangeList(platform::DataExchange& dx, int id, int& value);
    // On OK, last: the payload length within the chosen packet type's maximum.
    void CheckLength(platform::DataExchange& dx, UINT length);

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;

private:
    void OnPacketTypeChosen();
    // The packet type the list shows, or the stored one while it shows none.
    int ChosenPacketType();

    LoopbackDialogIds m_ids;
};

// A number typed into an edit, read without the exchange's message (as a
// repaint reads it): false, the value unchanged, for a text that is none (or
// for a whole number, one below 0 or past 32 bits).
bool ReadQuietly(const platform::DialogControls& c, int id, UINT& value);
bool ReadQuietly(const platform::DialogControls& c, int id, double& value);

// The number of bits a test sequence sends: length × 8 × packets in 32 bits,
// as the tester counts.
inline double NumberOfBits(uint32_t length, uint32_t packets) {
    return static_cast<double>(static_cast<uint32_t>(length * packets * 8u));
}

}  // namespace dirtytx
