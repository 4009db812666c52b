/*
 * Lets the operator edit the blocking item's settings. From copies the parameter block into the
 * members, DoDataExchange moves them to and from the controls, and To writes them back once the
 * dialog has closed with OK. Derived values, the wanted level and the bit counts, are computed in
 * OnPaint, so the handlers that change their sources only request a repaint. OnOK holds the checks
 * that decide whether the dialog may close.
 */
#include "items/br/JammerResilience/JammerResilienceDialog.h"

#include "items/br/JammerResilience/JammerResilienceResources.h"
#include "items/br/JammerResilience/JammerResilienceRules.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

using namespace jammerresilience;

namespace {

// Payload bits of one packet: DH1, DH3, and DH5 for any other index.
UINT BitsPerPacket(int packetType) { return packetType == 0 ? 216u : packetType == 1 ? 1464u : 2712u; }

struct PacketCounts {
    UINT first;
    UINT later;
};
// Each count is the smallest that reaches 100000 bits in the first run and 1600000 in the later
// ones. For DH3, 69 packets of 1464 bits give 101016, while 68 would give only 99552. A change to
// BitsPerPacket calls for new counts here.
PacketCounts CountsFor(int packetType) {
    if (packetType == 0) return {463, 7408};
    if (packetType == 1) return {69, 1093};
    return {37, 590};
}

bool Checked(int check) { return check != 0; }

}  // namespace

BlockPerformDialog::BlockPerformDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

// Flags become exactly 0 or 1 whatever nonzero byte the block holds. The wanted level is not set
// here, since it follows from the reference sensitivity at the next paint.
void BlockPerformDialog::From(const JammerResilienceParam& p) {
    m_nPacketType = p.nPacketType;
    m_nPatternType = p.nPatternType;
    m_bLoopbackDelay = p.bLoopbackDelay ? 1 : 0;
    m_bWhitening = p.bWhitening ? 1 : 0;
    m_dRefSensitivity = p.dRefSensitivity;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dwRxFrequency = p.dwRxFrequency;
    m_dwPackets1st = p.dwPackets1st;
    m_dwBits1st = p.dwBits1st;
    m_dwPackets2nd = p.dwPackets2nd;
    m_dwBits2nd = p.dwBits2nd;
    m_dBerLimit = p.dBerLimit;
    // A negative stored count turns into a very large unsigned one: -1 becomes 4294967295, which
    // OnOK then refuses.
    m_dwExceptions2nd = static_cast<UINT>(p.nExceptions2nd);
    m_dwExceptions3rd = static_cast<UINT>(p.nExceptions3rd);
    m_bEarlyExit = p.bEarlyExit ? 1 : 0;
    m_strDeviceName = kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName);
    m_bExternalSync = p.bExternalSync ? 1 : 0;
    m_dLevel3rd = p.dLevel3rd;
    for (int r = 0; r < kRanges; ++r) {
        m_abRange[r] = p.aRange[r].bEnabled ? 1 : 0;
        m_adwStart[r] = p.aRange[r].dwStart;
        m_adwStop[r] = p.aRange[r].dwStop;
        m_adLevel1[r] = p.aRange[r].dLevel1;
        m_adLevel2[r] = p.aRange[r].dLevel2;
        m_adPathloss[r] = p.aRange[r].dPathloss;
    }
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Writes the settings only; the counters, flags and lists of the run state stay untouched. The
// casts of the exception counts keep their value because OnOK lets through just 1 to 1500.
void BlockPerformDialog::To(JammerResilienceParam& p) const {
    p.nPacketType = m_nPacketType;
    p.nPatternType = m_nPatternType;
    p.bLoopbackDelay = m_bLoopbackDelay ? 1 : 0;
    p.bWhitening = m_bWhitening ? 1 : 0;
    p.dRefSensitivity = m_dRefSensitivity;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dwRxFrequency = m_dwRxFrequency;
    p.dwPackets1st = m_dwPackets1st;
    p.dwBits1st = m_dwBits1st;
    p.dwPackets2nd = m_dwPackets2nd;
    p.dwBits2nd = m_dwBits2nd;
    p.dBerLimit = m_dBerLimit;
    p.nExceptions2nd = static_cast<int32_t>(m_dwExceptions2nd);
    p.nExceptions3rd = static_cast<int32_t>(m_dwExceptions3rd);
    p.bEarlyExit = m_bEarlyExit ? 1 : 0;
    kitbase::CopyToField(p.szDeviceName, sizeof p.szDeviceName, m_strDeviceName);
    p.bExternalSync = m_bExternalSync ? 1 : 0;
    p.dLevel3rd = m_dLevel3rd;
    for (int r = 0; r < kRanges; ++r) {
        p.aRange[r].bEnabled = m_abRange[r] ? 1 : 0;
        p.aRange[r].dwStart = m_adwStart[r];
        p.aRange[r].dwStop = m_adwStop[r];
        p.aRange[r].dLevel1 = m_adLevel1[r];
        p.aRange[r].dLevel2 = m_adLevel2[r];
        p.aRange[r].dPathloss = m_adPathloss[r];
    }
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void BlockPerformDialog::DoDataExchange(platform::DataExchange& dx) {
    // A stored packet type the list does not offer stays until the operator
    // chooses one.
    if (!dx.m_bSaveAndValidate || Controls().GetCurSel(IDC_PACKET_TYPE) >= 0) dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.ListIndex(IDC_PATTERN_TYPE, m_nPatternType);
    dx.Check(IDC_LOOPBACK_DELAY, m_bLoopbackDelay);
    dx.Check(IDC_WHITENING, m_bWhitening);
    dx.Text(IDC_REF_SENSITIVITY, m_dRefSensitivity);
    // Exchanged for display; To has no field of the block for it.
    dx.Text(IDC_WANTED_LEVEL, m_dWantedLevel);
    dx.Text(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_RX_FREQUENCY, m_dwRxFrequency);
    dx.Text(IDC_PACKETS_1ST, m_dwPackets1st);
    dx.Text(IDC_BITS_1ST, m_dwBits1st);
    dx.Text(IDC_PACKETS_2ND, m_dwPackets2nd);
    dx.Text(IDC_BITS_2ND, m_dwBits2nd);
    dx.Text(IDC_BER_LIMIT, m_dBerLimit);
    dx.Text(IDC_EXCEPTIONS_2ND, m_dwExceptions2nd);
    dx.Text(IDC_EXCEPTIONS_3RD, m_dwExceptions3rd);
    dx.Check(IDC_EARLY_EXIT, m_bEarlyExit);
    dx.Text(IDC_DEVICE_NAME, m_strDeviceName);
    dx.Check(IDC_EXTERNAL_SYNC, m_bExternalSync);
    dx.Text(IDC_LEVEL_3RD, m_dLevel3rd);
    for (int r = 0; r < kRanges; ++r) {
        dx.Check(IDC_RANGE[r], m_abRange[r]);
        dx.Text(IDC_START[r], m_adwStart[r]);
        dx.Text(IDC_STOP[r], m_adwStop[r]);
        dx.Text(IDC_LEVEL_1[r], m_adLevel1[r]);
        dx.Text(IDC_LEVEL_2[r], m_adLevel2[r]);
        dx.Text(IDC_PATHLOSS[r], m_adPathloss[r]);
    }
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The enabling of the ranges' fields and the derived values. The fields
// they come from are read as they stand, without the checks and messages of
// the exchange: a field half typed keeps its derived value as it was.
void BlockPerformDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    for (int r = 0; r < kRanges; ++r) {
        const bool enabled = Checked(c.GetCheck(IDC_RANGE[r]));
        // Each array holds one column of ids, indexed by range, so the inner loop walks the five
        // fields of one range. A disabled field keeps its text and still takes part in the
        // exchange and in the checks of OnOK.
        for (const int* ids : {IDC_START, IDC_STOP, IDC_LEVEL_1, IDC_LEVEL_2, IDC_PATHLOSS}) c.Enable(ids[r], enabled);
    }
    const auto read = [&c](int id, auto& value) {
        CString text = c.GetText(id);
        // Trimmed first, because the whole text must be a number: a trailing blank would otherwise
        // fail the test for the end of the text. An empty field and "12x" both return false and
        // leave the value alone.
        text.Trim();
        const char* end = nullptr;
        const double number = platform::ParseDouble(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0') return false;
        value = static_cast<std::remove_reference_t<decltype(value)>>(number);
        return true;
    };
    if (read(IDC_REF_SENSITIVITY, m_dRefSensitivity)) {
        // A reference sensitivity of -70 dBm gives a wanted level of -67 dBm.
        m_dWantedLevel = m_dRefSensitivity + 3.0;
        c.SetText(IDC_WANTED_LEVEL, platform::FormatCString("%.15g", m_dWantedLevel).c_str());
    }
    const int selected = c.GetCurSel(IDC_PACKET_TYPE);
    // Without a selection the stored type counts, and one outside the list is reckoned as DH5.
    const UINT bits = BitsPerPacket(selected >= 0 ? selected : m_nPacketType);
    double packets = 0.0;
    // The bounds are tested before the cast because converting a double outside the range of UINT
    // is undefined. A fraction is cut off, so 2.7 counts as 2 packets.
    if (read(IDC_PACKETS_1ST, packets) && packets >= 0.0 && packets <= 4294967295.0) {
        m_dwPackets1st = static_cast<UINT>(packets);
        m_dwBits1st = m_dwPackets1st * bits;
        c.SetText(IDC_BITS_1ST, platform::FormatCString("%u", m_dwBits1st).c_str());
    }
    if (read(IDC_PACKETS_2ND, packets) && packets >= 0.0 && packets <= 4294967295.0) {
        m_dwPackets2nd = static_cast<UINT>(packets);
        m_dwBits2nd = m_dwPackets2nd * bits;
        c.SetText(IDC_BITS_2ND, platform::FormatCString("%u", m_dwBits2nd).c_str());
    }
}

void BlockPerformDialog::OnCommand(int id) {
    // Ticking a range changes nothing but which fields are enabled, and OnPaint sees to that. The
    // base class gets the command in either case.
    for (int r = 0; r < kRanges; ++r)
        if (id == IDC_RANGE[r]) Invalidate();
    Dialog::OnCommand(id);
}

void BlockPerformDialog::OnSelChange(int id) {
    if (id == IDC_PACKET_TYPE) OnPacketTypeChosen();
}

void BlockPerformDialog::OnEditChange(int id) {
    // The bit counts follow the packet fields while the operator types, whereas the wanted level
    // waits until the sensitivity field loses the focus.
    if (id == IDC_PACKETS_1ST || id == IDC_PACKETS_2ND) Invalidate();
}

void BlockPerformDialog::OnKillFocus(int id) {
    if (id == IDC_REF_SENSITIVITY) Invalidate();
}

void BlockPerformDialog::OnPacketTypeChosen() {
    // Takes over the chosen type and also everything typed in the other fields; without it,
    // UpdateData(false) below would overwrite those with the members' old values. If the exchange
    // fails, the packet counts stay as they are.
    if (!UpdateData(true)) return;
    const PacketCounts counts = CountsFor(m_nPacketType);
    m_dwPackets1st = counts.first;
    m_dwPackets2nd = counts.later;
    UpdateData(false);
    // The new packet counts are in their controls by now, so the repaint reads them from there and
    // derives the bit counts.
    Invalidate();
}

void BlockPerformDialog::Refuse(const CString& message, int focus) {
    platform::MessageBox(message.str(), "Telvano", platform::MB_OK);
    // A focus of 0 means the message belongs to no single field, as when no range is ticked.
    if (focus != 0) GotoDlgCtrl(focus);
}

// The checks run on the members, so the exchange has to come first. The first one that fails shows
// its message and returns with the dialog still open.
void BlockPerformDialog::OnOK() {
    if (!UpdateData(true)) return;
    const auto exceptionsValid = [](UINT n) { return n >= 1u && n <= static_cast<UINT>(kMaxExceptions); };
    const CString exceptions = platform::LoadString(Module(), IDS_EXCEPTIONS_RANGE);
    if (!exceptionsValid(m_dwExceptions2nd)) return Refuse(exceptions, IDC_EXCEPTIONS_2ND);
    if (!exceptionsValid(m_dwExceptions3rd)) return Refuse(exceptions, IDC_EXCEPTIONS_3RD);
    if (!m_abRange[0] && !m_abRange[1] && !m_abRange[2] && !m_abRange[3])
        return Refuse(platform::LoadString(Module(), IDS_NO_RANGE), 0);
    // The bounds hold for every range, measured or not.
    for (int r = 0; r < kRanges; ++r) {
        // A temporary that carries only the two frequencies, which are what is being checked here;
        // levels and path loss stay zero.
        JammerRange range{};
        range.dwStart = m_adwStart[r];
        range.dwStop = m_adwStop[r];
        if (!InBounds(range, kRangeBounds[r])) {
            CString text;
            text.Format(platform::LoadString(Module(), IDS_FREQUENCY_BOUNDS), static_cast<int>(kRangeBounds[r].low),
                        static_cast<int>(kRangeBounds[r].high));
            // The focus goes to the start field even when the stop frequency is the one out of
            // bounds.
            return Refuse(text, IDC_START[r]);
        }
        // Equal values pass, because the stop is inclusive: such a range holds one frequency.
        if (range.dwStart > range.dwStop)
            return Refuse(platform::LoadString(Module(), IDS_START_ABOVE_STOP), IDC_START[r]);
    }
    EndDialog(IDOK);
}
