/*
 * Keeps simulated instruments by their primary address and lets callers write to, read from, poll
 * and clear them. Once built, the instruments are used under m_mutex; a Read that has to wait
 * gives it up meanwhile, so that a Write or Clear from another thread can get in and wake it
 * through m_changed. Service requests take a second path: Watch registers a handler, and a single
 * notifier thread sleeps on m_requests until a watched request falls due, then calls the handler
 * with the bus unlocked.
 */
#include "sim/gpib/GpibBus.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "sim/instrument/TrafficLog.h"

namespace sim {

GpibBus& GpibBus::Instance() {
    // Built at the first call, so the environment is read once and later changes to it have no
    // effect. An unset variable gives a bus without instruments.
    static GpibBus bus([] {
        const char* instruments = std::getenv("TELVANO_SIM_GPIB");
        return std::string(instruments ? instruments : "");
    }());
    return bus;
}

GpibBus::GpibBus(const std::string& instruments) {
    size_t start = 0;
    while (start < instruments.size()) {
        // "5=a:12=b" splits into "5=a" and "12=b", so a profile name cannot hold a colon. Empty
        // entries, as from a colon at the end, are skipped.
        size_t end = instruments.find(':', start);
        if (end == std::string::npos) end = instruments.size();
        std::string entry = instruments.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        size_t eq = entry.find('=');
        int pad = -1;
        // Without digits before the sign pad keeps its -1, and the range check below turns the
        // entry down. A bad entry is reported and left out; the others still load.
        if (eq != std::string::npos) std::from_chars(entry.data(), entry.data() + eq, pad);
        if (eq == std::string::npos || pad < 0 || pad > 30) {
            std::fprintf(stderr, "simulated GPIB: '%s' is not ADDRESS=PROFILE with an address 0 to 30\n",
                         entry.c_str());
            continue;
        }
        std::string error;
        auto profile = Profile::Load(entry.substr(eq + 1), &error);
        if (!profile) {
            std::fprintf(stderr, "simulated GPIB: %s\n", error.c_str());
            continue;
        }
        auto instrument = std::make_unique<Instrument>(std::move(*profile));
        instrument->SetLabel("gpib," + std::to_string(pad));
        instrument->SetLog(&TrafficLog::FromEnvironment());
        // When an address comes twice, the later entry replaces the earlier one.
        m_instruments[pad] = std::move(instrument);
    }
}

GpibBus::~GpibBus() {
    {
        // Set under the lock, so that the notifier cannot miss it between its test and its wait.
        // The lock is released before the join, as the notifier needs it to leave its loop.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_requests.notify_all();
    }
    if (m_notifier.joinable()) m_notifier.join();
}

// For callers that hold m_mutex. The map keeps ownership of the instrument.
Instrument* GpibBus::Find(int pad) const {
    auto it = m_instruments.find(pad);
    return it == m_instruments.end() ? nullptr : it->second.get();
}

bool GpibBus::Present(int pad) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return Find(pad) != nullptr;
}

bool GpibBus::Listens(int pad, int sad) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    // A secondary address of 0 in the instrument means that it listens whatever sad is.
    return in && (in->SecondaryListener() == 0 || in->SecondaryListener() == sad);
}

std::optional<uint16_t> GpibBus::ListenerWord(int pad) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    if (!in) return std::nullopt;
    // Primary address in the low byte, secondary in the high one: 5 and 96 give 0x6005.
    return static_cast<uint16_t>(pad | (in->SecondaryListener() << 8));
}

bool GpibBus::OpenFails(int pad) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    return in && in->OpenFails();
}

GpibBus::Result GpibBus::Write(int pad, const std::string& data) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    if (!in) return Result::NoListener;
    bool ok = in->Receive(data);
    // Readers wake to work out anew how long they must wait, and the notifier looks for a changed
    // request.
    m_changed.notify_all();
    RequestsMayChange();
    return ok ? Result::Ok : Result::WriteFault;
}

GpibBus::Result GpibBus::Read(int pad, size_t max, std::optional<Clock::duration> timeout, std::string* data,
                              bool* end) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The largest time point stands for no limit.
    const Clock::time_point deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    for (;;) {
        Instrument* in = Find(pad);
        if (!in) return Result::NoListener;
        Clock::time_point now = Clock::now();
        // Tried before the time is checked, so a reply that is ready is handed over even with a
        // timeout of zero.
        if (auto part = in->TakeReply(max, end, now)) {
            *data = std::move(*part);
            RequestsMayChange();  // the next reply may make its request
            return Result::Ok;
        }
        if (timeout && now >= deadline) return Result::Timeout;
        Clock::time_point wake = deadline;
        // Sleeps until the reply is due or the time runs out, whichever is first: with 1000 ms
        // allowed and a reply due in 200, it wakes after 200. Each wake starts the loop over, so
        // an early one does no harm.
        if (auto ready = in->NextReadyTime(); ready && *ready < wake) wake = *ready;
        if (wake == Clock::time_point::max()) {
            m_changed.wait(lock);
        } else {
            m_changed.wait_until(lock, wake);
        }
    }
}

std::optional<uint8_t> GpibBus::SerialPoll(int pad) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    if (!in) return std::nullopt;
    const uint8_t status = in->SerialPoll();
    char text[32];
    std::snprintf(text, sizeof text, "serial poll %d: 0x%02X", pad, status);
    Event(text);
    return status;
}

bool GpibBus::RequestsService(int pad) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    auto request = in ? in->PendingRequest() : std::nullopt;
    // A request that is due only later does not count yet.
    return request && request->at <= Clock::now();
}

bool GpibBus::Clear(int pad) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    if (!in) return false;
    in->Clear();
    m_changed.notify_all();
    RequestsMayChange();
    return true;
}

GpibBus::Clock::duration GpibBus::AnswerTime() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Clock::duration sum{};
    for (const auto& [pad, in] : m_instruments) sum += in->AnswerTime();
    return sum;
}

GpibBus::Clock::duration GpibBus::ReplyWaitTime() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Clock::duration sum{};
    for (const auto& [pad, in] : m_instruments) sum += in->ReplyWaitTime();
    return sum;
}

int GpibBus::Watch(int pad, RequestHandler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Must not be 0, which Notify uses for "no watch".
    const int watch = m_nextWatch++;
    m_watchers[watch] = Watcher{pad, std::move(handler)};
    // The thread starts with the first watch and serves all later ones. The notify makes a
    // sleeping notifier take the new watch into account.
    if (!m_notifier.joinable()) m_notifier = std::thread([this] { Notify(); });
    m_requests.notify_all();
    return watch;
}

void GpibBus::Unwatch(int watch) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_watchers.erase(watch);
    // A handler may end its own watch: waiting here on the notifier's thread would be waiting for
    // itself.
    if (std::this_thread::get_id() == m_notifier.get_id()) return;
    // Once this returns, the handler is not running and will not be called again, so the caller
    // may free what it uses.
    m_called.wait(lock, [&] { return m_calling != watch; });
}

void GpibBus::Notify() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        const Clock::time_point now = Clock::now();
        Clock::time_point wake = Clock::time_point::max();
        int due = 0;
        for (auto& [watch, watcher] : m_watchers) {
            Instrument* in = Find(watcher.pad);
            auto request = in ? in->PendingRequest() : std::nullopt;
            // Compared by id, so a watch is told of a request once, however long it stays pending.
            if (!request || request->id == watcher.lastRequest) continue;
            if (request->at <= now) {
                watcher.lastRequest = request->id;
                due = watch;
                break;
            }
            // The earliest of the later requests sets how long to sleep.
            wake = std::min(wake, request->at);
        }
        if (due == 0) {
            if (wake == Clock::time_point::max()) {
                m_requests.wait(lock);
            } else {
                m_requests.wait_until(lock, wake);
            }
            continue;
        }
        // Called without the bus locked, so that the handler may poll.
        const int pad = m_watchers[due].pad;
        // A copy, because the watch may be erased while its handler runs.
        RequestHandler handler = m_watchers[due].handler;
        Event("SRQ " + std::to_string(pad));
        m_calling = due;
        lock.unlock();
        const bool again = handler();
        lock.lock();
        m_calling = 0;
        // Erasing by number does no harm when Unwatch has already removed the watch in the
        // meantime.
        if (!again) m_watchers.erase(due);
        // Sent after m_calling is back to 0, which is what Unwatch waits for.
        m_called.notify_all();
    }
}

void GpibBus::RequestsMayChange() {
    // Called with m_mutex held; without watches there is nobody to wake.
    if (!m_watchers.empty()) m_requests.notify_all();
}

void GpibBus::Event(const std::string& text) { TrafficLog::FromEnvironment().Event("bus", text); }

void HandleWatches::Set(int handle, int watch) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_watches[handle] = watch;
}

void HandleWatches::End(int handle) {
    int watch = 0;
    {
        // The entry is taken out under the lock, so of two calls for one handle only one ends the
        // watch. Unwatch is called after the lock is released, since it may wait for a handler
        // that needs this lock itself.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_watches.find(handle);
        if (it == m_watches.end()) return;
        watch = it->second;
        m_watches.erase(it);
    }
    GpibBus::Instance().Unwatch(watch);
}

}  // namespace sim
