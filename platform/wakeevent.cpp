/*
 * Builds the wake-up on an eventfd counter: Signal adds one, a wait polls the descriptor, and Take
 * reads the counter back to zero, so several signals before a Take count as one.
 */
#include "platform/wakeevent.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// A negative time becomes 0, as poll would wait without limit on it; 90000 becomes 60000, so a
// wait can end before ms has passed.
int PollTimeout(int64_t ms) { return static_cast<int>(std::clamp<int64_t>(ms, 0, 60'000)); }

}  // namespace

WakeEvent::WakeEvent() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeEvent::~WakeEvent() {
    if (m_fd >= 0) ::close(m_fd);
}

void WakeEvent::Signal() {
    const uint64_t one = 1;
    // A full counter is still signalled, so a failed write loses nothing.
    [[maybe_unused]] ssize_t n = ::write(m_fd, &one, sizeof one);
}

bool WakeEvent::Take() {
    uint64_t count = 0;
    return ::read(m_fd, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
}

bool WakeEvent::Wait(int64_t ms) {
    pollfd p{m_fd, POLLIN, 0};
    int r;
    do r = ::poll(&p, 1, PollTimeout(ms));
    while (r < 0 && errno == EINTR);
    return r > 0 && Take();
}

bool WaitForInputOrWake(int fd, WakeEvent& wake, int64_t ms) {
    pollfd p[2] = {{wake.Descriptor(), POLLIN, 0}, {fd, POLLIN, 0}};
    int r;
    do r = ::poll(p, 2, PollTimeout(ms));
    while (r < 0 && errno == EINTR);
    // False means either input on fd or time run out.
    return r > 0 && (p[0].revents & POLLIN) && wake.Take();
}

}  // namespace platform
