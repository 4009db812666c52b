/*
 * Moves the voice settings between the parameter block and three dialog pages: handsfree, headset
 * and audio. One shared page class does the work, and each page hands it a set of control ids in
 * which 0 stands for a control it lacks. From loads the members from the block, the data exchange
 * carries them to and from the controls, and To writes them back. Changes in the controls trigger
 * an exchange at once, so that the echo edit is enabled or disabled to match the chosen bit
 * stream.
 */
#include <algorithm>

#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "items/link/ProfileModes/ProfileModesPages.h"

namespace profilemodes {

namespace {
constexpr int kMaxEchoDelayMs = 2000;
}  // namespace

// Forces a stored index into its list: with a count of 6, -1 becomes 0 and 9 becomes 5. The count
// must be at least 1, since std::clamp needs its lower bound not to exceed its upper.
int ClampIndex(int index, int count) { return std::clamp(index, 0, count - 1); }

// Reads the controls into the members, then writes the members back. If the reading fails, the
// second pass is left out, so the operator's entry is not overwritten.
bool ProfilePage::Exchange() {
    if (!UpdateData(true)) return false;
    UpdateData(false);
    return true;
}

VoicePage::VoicePage(HINSTANCE module, const Ids& ids) : ProfilePage(module, ids.page), m_ids(ids) {}

void VoicePage::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(m_ids.connector, m_nConnector);
    if (m_ids.airCoding) dx.ListIndex(m_ids.airCoding, m_nAirCoding);
    dx.ListIndex(m_ids.bitStream, m_nBitStream);
    dx.Text(m_ids.echo, m_dwEchoDelay);
    // Must follow the Text call, which fetches the value being checked. A delay too large for an
    // int turns negative in the cast and so still falls outside the range.
    dx.MinMax(m_ids.echo, static_cast<int>(m_dwEchoDelay), 0, kMaxEchoDelayMs);
    dx.ListIndex(m_ids.packet, m_nPacket);
    if (m_ids.callActive) dx.Check(m_ids.callActive, m_bCallActive);
    // The echo delay is sent with the echo bit stream only.
    const bool echo = m_nBitStream == kBitStreamEcho;
    // Uses the bit stream exchanged above, so it has to stay below that ListIndex call.
    Controls().Enable(m_ids.echo, echo);
    Controls().Enable(m_ids.echoLabel, echo);
}

// Runs for every list on the page, whichever changed; the bit stream list needs it to switch the
// echo edit.
void VoicePage::OnSelChange(int) { Exchange(); }

void VoicePage::OnKillFocus(int id) {
    if (id == m_ids.echo) Exchange();
}

void VoicePage::OnCommand(int id) {
    if (m_ids.callActive && id == m_ids.callActive) Exchange();
    ProfilePage::OnCommand(id);
}

// The indexes are clamped and any nonzero call flag becomes 1, but the echo delay is taken as it
// is; its range is checked in DoDataExchange.
void VoicePage::FromCall(int32_t connector, int32_t bitStream, uint32_t echoDelay, int32_t packet,
                         int32_t callActive) {
    m_nConnector = ClampIndex(connector, kConnectorConfigurations);
    m_nBitStream = ClampIndex(bitStream, kBitStreams);
    m_dwEchoDelay = echoDelay;
    m_nPacket = ClampIndex(packet, kPacketTypes);
    m_bCallActive = callActive ? 1 : 0;
}

void VoicePage::ToCall(int32_t& connector, int32_t& bitStream, uint32_t& echoDelay, int32_t& packet,
                       int32_t& callActive) const {
    connector = m_nConnector;
    bitStream = m_nBitStream;
    echoDelay = m_dwEchoDelay;
    packet = m_nPacket;
    callActive = m_bCallActive;
}

// The last two ids are the call box and the air coding list; the 0 makes DoDataExchange pass over
// air coding.
Dlg1_Ha::Dlg1_Ha(HINSTANCE module)
    : VoicePage(module, {IDD_PAGE_HANDSFREE, IDC_HA_CONNECTOR, IDC_HA_BIT_STREAM, IDC_HA_ECHO, IDC_HA_ECHO_LABEL,
                         IDC_HA_PACKET, IDC_HA_CALL_ACTIVE, 0}) {}

void Dlg1_Ha::From(const ProfileModesParam& p) { FromCall(p.nHaACC, p.nHaBit, p.dwHaEch, p.nHaPak, p.nHaCal); }

void Dlg1_Ha::To(ProfileModesParam& p) const { ToCall(p.nHaACC, p.nHaBit, p.dwHaEch, p.nHaPak, p.nHaCal); }

Dlg2_He::Dlg2_He(HINSTANCE module)
    : VoicePage(module, {IDD_PAGE_HEADSET, IDC_HE_CONNECTOR, IDC_HE_BIT_STREAM, IDC_HE_ECHO, IDC_HE_ECHO_LABEL,
                         IDC_HE_PACKET, IDC_HE_CALL_ACTIVE, 0}) {}

void Dlg2_He::From(const ProfileModesParam& p) { FromCall(p.nHeACC, p.nHeBit, p.dwHeEch, p.nHePak, p.nHeCal); }

void Dlg2_He::To(ProfileModesParam& p) const { ToCall(p.nHeACC, p.nHeBit, p.dwHeEch, p.nHePak, p.nHeCal); }

// The reverse of the other two pages: no call box, but an air coding list.
Dlg4_Au::Dlg4_Au(HINSTANCE module)
    : VoicePage(module, {IDD_PAGE_AUDIO, IDC_AU_CONNECTOR, IDC_AU_BIT_STREAM, IDC_AU_ECHO, IDC_AU_ECHO_LABEL,
                         IDC_AU_PACKET, 0, IDC_AU_AIR_CODING}) {}

// Sets the members itself, because FromCall knows nothing of air coding and expects a call flag
// that this page does not have.
void Dlg4_Au::From(const ProfileModesParam& p) {
    m_nConnector = ClampIndex(p.nAuACC, kConnectorConfigurations);
    m_nAirCoding = ClampIndex(p.nAuAir, kAirCodings);
    m_nBitStream = ClampIndex(p.nAuBit, kBitStreams);
    m_dwEchoDelay = p.dwAuEch;
    m_nPacket = ClampIndex(p.nAuPak, kPacketTypes);
}

void Dlg4_Au::To(ProfileModesParam& p) const {
    p.nAuACC = m_nConnector;
    p.nAuAir = m_nAirCoding;
    p.nAuBit = m_nBitStream;
    p.dwAuEch = m_dwEchoDelay;
    p.nAuPak = m_nPacket;
}

}  // namespace profilemodes
