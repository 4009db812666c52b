// A simulated LE device under test with its control connection, for
// Harness::UseLeDevice. It serves the requests of the low-energy items as
// the program's LE dispatch does in one of its control modes and keeps the
// DUT's state, so that a test can hold the tester's commands against what
// the DUT was doing at the time.
//
// - Mestor port: the tester drives the DUT over its serial port; opening the
//   device appends the port set-up of the default LE configuration and
//   "%i;PROC:SIGN:ACT TEST;*OPC?" to the step's tester commands.
// - External program: each test end reports the DUT's count of received
//   test packets (the next scripted count), appended to the link's LE
//   replies as hexadecimal text.
#pragma once

#include <deque>
#include <functional>

#include "kitbase/SubModuleLink.h"
#include "tests/itemharness/ItemHarness.h"

namespace itemharness {

enum class LeControl { MestorPort, ExternalProgram };

// A run with low energy ready: the initialisation item has left the LE
// state number leState, LE is enabled and the tester's firmware is 6.00.
// selected: the connection setup has made the LE state the instrument state
// (otherwise it is still the run start's 0).
RunOptions LowEnergyRun(int leState, bool selected);

class SimulatedLeDevice {
public:
    enum class State { Idle, Receiving, Transmitting };

    explicit SimulatedLeDevice(LeControl control) : m_control(control) {}

    // The server to give Harness::UseLeDevice; the device must outlive it.
    std::function<bool(SubModuleLink&)> Server() {
        return [this](SubModuleLink& link) { return Serve(link); };
    }
    bool Serve(SubModuleLink& link);

    // Packet counts the external program reports after a test end, in
    // order; a count written "0x…" is passed on as it stands. Once they are
    // used up the program reports none.
    void ScriptPacketCounts(std::deque<const char*> counts) { m_counts = std::move(counts); }

    State state() const { return m_state; }
    int channel() const { return m_channel; }   // of the running test
    int pattern() const { return m_pattern; }   // of the running transmitter test
    int length() const { return m_length; }
    bool opened() const { return m_opened; }

private:
    LeControl m_control;
    State m_state = State::Idle;
    int m_channel = -1;
    int m_pattern = -1;
    int m_length = 0;
    bool m_opened = false;
    std::deque<const char*> m_counts;
};

}  // namespace itemharness
