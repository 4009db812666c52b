// The two ways the harness reaches a tester: a simulated instrument in this
// process on the virtual clock, or an instrument on the GPIB bus through a
// GPIB adapter module, as the program reaches the Mestor.
#pragma once

#include <string>

#include "busadapt/GpibAdapter.h"
#include "platform/clock.h"
#include "platform/module.h"
#include "sim/instrument/Instrument.h"
#include "tests/itemharness/ItemHarness.h"

namespace itemharness {

// A reply as read from GPIB: a final line feed (or form feed) is not part of it.
std::string StripGpibLineEnd(std::string reply);

class SimulatedTester : public TesterLink {
public:
    SimulatedTester(sim::Profile profile, platform::VirtualClock& clock);
    void Send(const std::string& command) override;
    std::optional<std::string> Read(DWORD timeoutMs, DWORD exchangeMs) override;
    sim::Instrument& Instrument() { return m_instrument; }

private:
    sim::Instrument::Clock::time_point Now() const;
    sim::Instrument m_instrument;
    platform::VirtualClock& m_clock;
    sim::Instrument::Clock::time_point m_epoch = sim::Instrument::Clock::now();
};

class GpibTester : public TesterLink {
public:
    // Throws std::runtime_error when the adapter cannot be loaded or the
    // device not opened.
    GpibTester(const std::string& adapterPath, int primaryAddress, int timeoutSeconds, platform::VirtualClock& clock);
    ~GpibTester() override;
    void Send(const std::string& command) override;
    std::optional<std::string> Read(DWORD timeoutMs, DWORD exchangeMs) override;

private:
    platform::VirtualClock& m_clock;
    GPIB_ibdev_t m_ibdev = nullptr;
    GPIB_ibwrt_t m_ibwrt = nullptr;
    GPIB_ibrd_t m_ibrd = nullptr;
    GPIB_ibonl_t m_ibonl = nullptr;
    GPIB_ThreadIbsta_t m_ibsta = nullptr;
    GPIB_ThreadIbcntl_t m_ibcntl = nullptr;
    int32_t m_device = -1;
};

}  // namespace itemharness
