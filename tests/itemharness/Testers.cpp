/*
 * Reaches a tester in two ways behind a like pair of Send and Read: an instrument simulated in the
 * process, and a device on a GPIB adapter loaded at run time. Both account for time on the shared
 * virtual clock, moving it by the exchange time after a reply and to just past the time-out when
 * none comes, which they report as nullopt. A Send has to come before the Read that fetches its
 * answer.
 */
#include "tests/itemharness/Testers.h"

#include <stdexcept>
#include <vector>

namespace itemharness {
namespace {

// The reply buffer of the bus exchange.
constexpr int32_t kReplyBuffer = 65535;

template <class Function>
Function Bind(platform::Module* module, const char* name) {
    auto function = reinterpret_cast<Function>(module->Symbol(name));
    // A missing entry point is reported by name while the tester is being built, rather than met
    // later as a call through a null pointer.
    if (!function) throw std::runtime_error(std::string("the GPIB adapter lacks ") + name);
    return function;
}

}  // namespace

std::string StripGpibLineEnd(std::string reply) {
    // Removes at most one character, so "1,0\n" becomes "1,0" and a second line feed would stay. A
    // reply that is a line feed alone is kept, as the size must be above 1.
    if (reply.size() > 1 && (reply.back() == '\n' || reply.back() == '\f')) reply.pop_back();
    return reply;
}

// ---- SimulatedTester ----

SimulatedTester::SimulatedTester(sim::Profile profile, platform::VirtualClock& clock)
    : m_instrument(std::move(profile)), m_clock(clock) {}

sim::Instrument::Clock::time_point SimulatedTester::Now() const {
    // The simulator thinks in time points, the clock in elapsed milliseconds; m_epoch is the fixed
    // zero that joins the two, and Read subtracts it again.
    return m_epoch + std::chrono::milliseconds(m_clock.Elapsed());
}

// The line end is added here, so callers pass the bare command.
void SimulatedTester::Send(const std::string& command) { m_instrument.Receive(command + "\n", Now()); }

std::optional<std::string> SimulatedTester::Read(DWORD timeoutMs, DWORD exchangeMs) {
    const uint64_t deadline = m_clock.Elapsed() + timeoutMs;
    // Waits on the virtual clock until the reply is ready, or the time is up.
    while (!m_instrument.ReplyReady(Now())) {
        std::optional<sim::Instrument::Clock::time_point> next = m_instrument.NextReadyTime();
        // With no reply on its way the ready time is put just past the deadline, which leads
        // straight into the time-out branch.
        const uint64_t readyAt =
            next ? static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(*next - m_epoch).count())
                 : deadline + 1;
        // A reply due exactly at the deadline is still in time. A read begun at 1000 with 500 ms
        // to wait has its deadline at 1500, and a time-out leaves the clock at 1501.
        if (readyAt > deadline) {
            m_clock.Advance(static_cast<DWORD>(deadline + 1 - m_clock.Elapsed()));
            return std::nullopt;
        }
        if (readyAt > m_clock.Elapsed()) m_clock.Advance(static_cast<DWORD>(readyAt - m_clock.Elapsed()));
    }
    std::string reply;
    bool end = false;
    while (!end) {
        // A reply longer than the buffer comes in several pieces, which are joined until the
        // instrument marks the end.
        std::optional<std::string> part = m_instrument.TakeReply(kReplyBuffer, &end, Now());
        if (!part) break;
        reply += *part;
    }
    // The exchange time comes on top of any wait for the reply.
    m_clock.Advance(exchangeMs);
    return reply;
}

// ---- GpibTester ----

GpibTester::GpibTester(const std::string& adapterPath, int primaryAddress, int timeoutSeconds,
                       platform::VirtualClock& clock)
    : m_clock(clock) {
    std::string error;
    // The adapter stays loaded, as in the program.
    platform::Module* module = platform::Module::Open(adapterPath, &error);
    if (!module) throw std::runtime_error("cannot load " + adapterPath + ": " + error);
    m_ibdev = Bind<GPIB_ibdev_t>(module, "GPIB_ibdev");
    m_ibwrt = Bind<GPIB_ibwrt_t>(module, "GPIB_ibwrt");
    m_ibrd = Bind<GPIB_ibrd_t>(module, "GPIB_ibrd");
    m_ibonl = Bind<GPIB_ibonl_t>(module, "GPIB_ibonl");
    m_ibsta = Bind<GPIB_ThreadIbsta_t>(module, "GPIB_ThreadIbsta");
    m_ibcntl = Bind<GPIB_ThreadIbcntl_t>(module, "GPIB_ThreadIbcntl");
    m_device = m_ibdev(0, primaryAddress, 0, timeoutSeconds, 1, 0, nullptr);
    if (m_device < 0 || (m_ibsta() & kGpibErr)) throw std::runtime_error("the GPIB device does not open");
}

GpibTester::~GpibTester() {
    if (m_device >= 0) m_ibonl(m_device, 0);
}

void GpibTester::Send(const std::string& command) {
    m_ibwrt(m_device, command.data(), static_cast<int32_t>(command.size()));
}

// The read waits inside the driver up to the device's time-out; on the
// virtual clock the exchange takes exchangeMs, a time-out timeoutMs.
std::optional<std::string> GpibTester::Read(DWORD timeoutMs, DWORD exchangeMs) {
    std::vector<char> buffer(kReplyBuffer + 1, '\0');
    m_ibrd(m_device, buffer.data(), kReplyBuffer);
    // Status and count describe this thread's latest driver call, so both must be read before
    // another one is made.
    if (m_ibsta() & kGpibErr) {
        // One millisecond past the time-out, as in the simulated tester.
        m_clock.Advance(timeoutMs + 1);
        return std::nullopt;
    }
    // The length comes from the driver's count and not from a closing zero, so zero bytes inside a
    // reply survive. A negative count gives an empty reply.
    const int32_t count = m_ibcntl();
    m_clock.Advance(exchangeMs);
    return std::string(buffer.data(), static_cast<size_t>(count < 0 ? 0 : count));
}

}  // namespace itemharness
