#include "items/br/DirtyTransmitter/LoopbackDialog.h"

#include <algorithm>
#include <climits>

#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "platform/numbers.h"

namespace dirtytx {
namespace {

// The whole text must be the number, as for the exchange.
std::optional<double> TypedNumber(const platform::DialogControls& c, int id) {
    CString text = c.GetText(id);
    text.Trim();
    const char* end = nullptr;
    const double number = platform::ParseDouble(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return number;
}

// The maximum payload of a packet type (bytes), none outside the list.
std::optional<uint32_t> MaxLength(int packetType) {
    const LoopbackPacket* packet = PacketOf(packetType);
    return packet ? std::optional<uint32_t>(packet->maxLength) : std::nullopt;
}

}  // namespace

bool ReadQuietly(const platform::DialogControls& c, int id, UINT& value) {
    const std::optional<double> number = TypedNumber(c, id);
    if (!number || *number < 0.0 || *number > 4294967295.0) return false;
    value = static_cast<UINT>(*number);
    return true;
}

bool ReadQuietly(const platform::DialogControls& c, int id, double& value) {
    const std::optional<double> number = TypedNumber(c, id);
    if (!number) return false;
    value = *number;
    return true;
}

LoopbackDialog::LoopbackDialog(HINSTANCE module, UINT templateId, const LoopbackDialogIds& ids,
                               const EditorIds& editors)
    : Dialog(module, templateId), m_editors(module, editors), m_ids(ids) {}

int LoopbackDialog::ChosenPacketType() {
    const int chosen = Controls().GetCurSel(m_ids.packetType);
    return chosen >= 0 ? chosen : m_nPacketType;
}

// The enabling rules follow the lists and boxes as they stand; the number
// of bits follows the length and the packets as typed, read without the
// exchange's messages (a number half typed leaves it as it was).
void LoopbackDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const LoopbackDialogIds& ids = m_ids;
    const bool singleFrequency = c.GetCurSel(ids.hopping) >= kSingleFrequency;
    for (int id : {ids.txFrequency, ids.scan, ids.detailedValues, ids.startLabel, ids.stopLabel})
        c.Enable(id, singleFrequency);
    if (!singleFrequency) c.SetCheck(ids.scan, 0);
    const bool scan = c.GetCheck(ids.scan) != 0;
    c.Enable(ids.rxFrequency, singleFrequency && !scan);
    for (int id : {ids.startChannel, ids.startLabel, ids.stopChannel, ids.stopLabel, ids.detailedValues})
        c.Enable(id, scan);
    if (!scan) c.SetCheck(ids.detailedValues, 0);
    const int mode = c.GetCurSel(ids.mode);
    c.Enable(ids.editTable, mode == kUserTable);
    c.Enable(ids.editSingle, mode == kSingleValues);
    UINT length = 0;
    UINT packets = 0;
    if (ReadQuietly(c, ids.length, length) && ReadQuietly(c, ids.packets, packets)) {
        m_dNumberOfBit = NumberOfBits(length, packets);
        c.SetText(ids.numberOfBit, platform::FormatCString("%.15g", m_dNumberOfBit).c_str());
    }
}

void LoopbackDialog::OnCommand(int id) {
    const bool edrPacket = ChosenPacketType() >= kFirstEdrPacket;
    if (id == m_ids.scan) Invalidate();
    else if (id == m_ids.editTable) m_editors.EditTable(edrPacket);
    else if (id == m_ids.editSingle) m_editors.EditSingleValues(edrPacket);
    Dialog::OnCommand(id);
}

void LoopbackDialog::OnSelChange(int id) {
    if (id == m_ids.packetType) OnPacketTypeChosen();
    else if (id == m_ids.hopping || id == m_ids.mode) Invalidate();
}

void LoopbackDialog::OnEditChange(int id) {
    if (id == m_ids.length || id == m_ids.packets) Invalidate();
}

// The length becomes the new packet type's maximum, whatever it was; the
// length is checked only by OK, so no message comes here.
void LoopbackDialog::OnPacketTypeChosen() {
    const std::optional<uint32_t> maximum = MaxLength(Controls().GetCurSel(m_ids.packetType));
    if (!maximum) return;
    Controls().SetText(m_ids.length, platform::FormatCString("%u", *maximum).c_str());
    Invalidate();
}

void LoopbackDialog::ExchangeList(platform::DataExchange& dx, int id, int& value) {
    if (!dx.m_bSaveAndValidate || Controls().GetCurSel(id) >= 0) dx.ListIndex(id, value);
}

void LoopbackDialog::CheckLength(platform::DataExchange& dx, UINT length) {
    if (!dx.m_bSaveAndValidate) return;
    if (const std::optional<uint32_t> maximum = MaxLength(m_nPacketType))
        dx.MinMax(m_ids.length, static_cast<int>(std::min<UINT>(length, INT_MAX)), 0, static_cast<int>(*maximum));
}

}  // namespace dirtytx
