/*
 * Plays the device under test for the low-energy items. Serve reads the request code from the
 * link, updates a small record of what the device is doing and, depending on the control mode,
 * adds tester commands or a reply to the same link.
 */
#include "tests/itemharness/LeDevice.h"

#include <cstdlib>
#include <cstring>

namespace itemharness {
namespace {

// The port set-up of the program's default LE configuration: HCI, 9600
// baud, 8 bits, 1 stop bit, no parity, no pacing, the DUT reset kept.
constexpr const char* kPortSetup[] = {
    "%i;CONF:COMM:SER:DUTP HCI", "%i;CONF:COMM:SER:BAUD 9600", "%i;CONF:COMM:SER:BITS 8",
    "%i;CONF:COMM:SER:STOP 1",   "%i;CONF:COMM:SER:PAR NONE",  "%i;CONF:COMM:SER:TRAN:PACE NONE",
    "%i;PROC:SIGN:ACT TEST;*OPC?",
};

// Writes a decimal count as bare hexadecimal digits: "1500" becomes "5dc". Text that does not
// start with a number becomes "0".
CString CountText(const char* count) {
    if (std::strncmp(count, "0x", 2) == 0) return CString(count);
    CString text;
    text.Format("%x", static_cast<unsigned>(std::strtol(count, nullptr, 10)));
    return text;
}

}  // namespace

RunOptions LowEnergyRun(int leState, bool selected) {
    RunOptions o;
    o.leState = leState;
    o.leEnabled = true;
    o.instrumentId = "Telvano Simulation,Mestor,000001,V6.00";
    if (selected) o.instrumentState = leState;
    return o;
}

bool SimulatedLeDevice::Serve(SubModuleLink& link) {
    switch (link.m_nLeRequest) {
    case LE_REQ_OPEN_DEVICE:
        m_opened = true;
        if (m_control == LeControl::MestorPort)
            for (const char* format : kPortSetup) {
                CString command;
                // The state number is the one in force when the device is opened: state 1 gives
                // "1;CONF:COMM:SER:BAUD 9600".
                command.Format(format, link.m_nInstrumentState);
                link.m_saTesterCommands.Add(command);
            }
        return true;
    case LE_REQ_CLOSE_DEVICE:
        m_opened = false;
        return true;
    case LE_REQ_TRANSMITTER_TEST:
        m_state = State::Transmitting;
        m_channel = link.m_nLeChannel;
        m_pattern = link.m_nLePattern;
        m_length = link.m_nLeLength;
        return true;
    case LE_REQ_RECEIVER_TEST:
        m_state = State::Receiving;
        m_channel = link.m_nLeChannel;
        return true;
    case LE_REQ_TEST_END:
        // Only the state goes back; channel, pattern and length keep the values of the last test.
        m_state = State::Idle;
        // A count is used up by every test end, that of a transmitter test too, so a script needs
        // one count for each test end up to the last one it cares about.
        if (m_control == LeControl::ExternalProgram && !m_counts.empty()) {
            link.m_saLeReplies.Add(CountText(m_counts.front()));
            ++link.m_nLeReplyCount;
            m_counts.pop_front();
        }
        return true;
    default:
        return false;
    }
}

}  // namespace itemharness
