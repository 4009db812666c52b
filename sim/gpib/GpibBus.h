// The simulated GPIB bus: the instruments at their primary addresses, as the
// environment names them (TELVANO_SIM_GPIB, see sim/README.md), shared by
// all threads of the process. Both driver stand-ins put their own calls and
// codes on top of it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sim/instrument/Instrument.h"

namespace sim {

class GpibBus {
public:
    using Clock = Instrument::Clock;
    enum class Result { Ok, NoListener, WriteFault, Timeout };

    // The bus of this process, set up from the environment on first use.
    static GpibBus& Instance();

    // "20=/path/mestor.profile:5=/path/generator.profile"; entries that
    // cannot be used are reported on stderr and left out.
    explicit GpibBus(const std::string& instruments);
    ~GpibBus();
    GpibBus(const GpibBus&) = delete;
    GpibBus& operator=(const GpibBus&) = delete;

    bool Present(int pad) const;
    // Whether an instrument listens at pad with sad (0: none): on any
    // secondary address, or on its one only when its profile says so.
    bool Listens(int pad, int sad) const;
    // What a listener search reports for pad: the address word (secondary
    // address in the high byte for a listener on a secondary address only),
    // or nothing when nobody is there.
    std::optional<uint16_t> ListenerWord(int pad) const;
    bool OpenFails(int pad) const;
    Result Write(int pad, const std::string& data);
    // Waits up to the timeout (none: for ever) for a reply and takes up to
    // max bytes of it.
    Result Read(int pad, size_t max, std::optional<Clock::duration> timeout, std::string* data, bool* end);
    // The instrument's status byte (message available: 0x10; requesting
    // service: 0x40, which this poll serves).
    std::optional<uint8_t> SerialPoll(int pad);
    // Whether the instrument at pad requests service now, its request not
    // served yet: what the board's automatic serial polling has found, and
    // a driver's device calls show in their status word.
    bool RequestsService(int pad) const;

    // Calls the handler on the bus's own thread for every service request
    // of the instrument at pad, once each (a request made before counts),
    // for as long as it returns true and the watch is not ended. The handler
    // may call the bus, but must not wait for another thread's bus call.
    using RequestHandler = std::function<bool()>;
    int Watch(int pad, RequestHandler handler);
    // Ends a watch (one ended already is no matter). Once it has returned
    // the handler is not running, unless this is called from the handler.
    void Unwatch(int watch);
    bool Clear(int pad);

    // The answer time of all its instruments so far (Instrument::AnswerTime).
    Clock::duration AnswerTime() const;
    // How long the replies of all its instruments waited to be taken so far
    // (Instrument::ReplyWaitTime).
    Clock::duration ReplyWaitTime() const;

    // A bus event (interface clear, lockout, open) for the traffic log.
    void Event(const std::string& text);

private:
    struct Watcher {
        int pad;
        RequestHandler handler;
        uint64_t lastRequest = 0;  // the request it was last called for
    };
    Instrument* Find(int pad) const;
    // The watchers' thread: calls the handlers of requests that are due.
    void Notify();

    // Wakes the watchers' thread where a change may make a request due:
    // only while a watch is on, so that the bus's calls do not wake it
    // (and contend for the bus) for nothing.
    void RequestsMayChange();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;   // replies, for the reads waiting
    std::condition_variable m_requests;  // requests, for the watchers' thread
    std::map<int, std::unique_ptr<Instrument>> m_instruments;

    std::map<int, Watcher> m_watchers;
    int m_nextWatch = 1;
    int m_calling = 0;  // the watch whose handler runs, 0: none
    std::condition_variable m_called;
    bool m_stopping = false;
    std::thread m_notifier;  // started with the first watch
};

// The watch each handle of a driver (a descriptor, a session) holds on the
// bus: one at most, ended when the handle is armed anew, disarmed or closed.
class HandleWatches {
public:
    void Set(int handle, int watch);
    // Once done, the handle's handler is not running (Unwatch).
    void End(int handle);

private:
    std::mutex m_mutex;
    std::map<int, int> m_watches;
};

}  // namespace sim
