#include "sim/gpib/GpibBus.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "sim/instrument/TrafficLog.h"

namespace sim {

namespace {
constexpr uint8_t kMessageAvailable = 0x10;
}

GpibBus& GpibBus::Instance() {
    static GpibBus bus([] {
        const char* instruments = std::getenv("TELVANO_SIM_GPIB");
        return std::string(instruments ? instruments : "");
    }());
    return bus;
}

GpibBus::GpibBus(const std::string& instruments) {
    size_t start = 0;
    while (start < instruments.size()) {
        size_t end = instruments.find(':', start);
        if (end == std::string::npos) end = instruments.size();
        std::string entry = instruments.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) continue;
        size_t eq = entry.find('=');
        int pad = -1;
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
        m_instruments[pad] = std::move(instrument);
    }
}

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
    return in && (in->SecondaryListener() == 0 || in->SecondaryListener() == sad);
}

std::optional<uint16_t> GpibBus::ListenerWord(int pad) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    if (!in) return std::nullopt;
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
    m_changed.notify_all();
    return ok ? Result::Ok : Result::WriteFault;
}

GpibBus::Result GpibBus::Read(int pad, size_t max, std::optional<Clock::duration> timeout, std::string* data,
                              bool* end) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const Clock::time_point deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    for (;;) {
        Instrument* in = Find(pad);
        if (!in) return Result::NoListener;
        Clock::time_point now = Clock::now();
        if (auto part = in->TakeReply(max, end, now)) {
            *data = std::move(*part);
            return Result::Ok;
        }
        if (timeout && now >= deadline) return Result::Timeout;
        Clock::time_point wake = deadline;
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
    return in->MessageAvailable() ? kMessageAvailable : 0;
}

bool GpibBus::Clear(int pad) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Instrument* in = Find(pad);
    if (!in) return false;
    in->Clear();
    return true;
}

void GpibBus::Event(const std::string& text) { TrafficLog::FromEnvironment().Event("bus", text); }

}  // namespace sim
