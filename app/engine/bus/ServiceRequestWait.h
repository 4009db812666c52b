// Waiting for a GPIB device's request for service instead of asking for its
// status byte at a pace. Where the adapter's driver can notify the request,
// the sequencer arms the notification while it awaits a reply, and the
// driver's callback wakes it at once. A device that has shown it requests
// service with its messages (a poll found both bits) is then asked for its
// status only once it has requested service; any other device is polled at
// the usual pace besides, so one that never requests service is served as
// before.
#pragma once

#include <atomic>
#include <cstdint>
#include <set>

#include "platform/wakeevent.h"

class ServiceRequestWait {
public:
    explicit ServiceRequestWait(platform::WakeEvent& wake) : m_wake(wake) {}
    ~ServiceRequestWait() { Disarm(); }
    ServiceRequestWait(const ServiceRequestWait&) = delete;
    ServiceRequestWait& operator=(const ServiceRequestWait&) = delete;

    // Arms the notification for the device (an earlier one is disarmed
    // first); false where the bound adapter or its driver cannot notify.
    bool Arm(int32_t device);
    // Once it has returned, the callback is not running and is not called.
    void Disarm();
    bool Armed() const { return m_armedDevice >= 0; }

    // Takes the request noted since the arming, or shown by a call's status
    // word; the notification is then disarmed (arm again to wait for the
    // next request).
    bool TakeRequest();
    // A request that the status word of a call to the device showed (the
    // board's automatic serial polling had found it): noted as the
    // notification would note it, with nothing armed, so it is taken
    // without waiting for the driver's thread to tell it. Disarming drops it.
    void Requested();

    // What a serial poll of the device showed: with a message available, it
    // tells whether the device requests service for its messages.
    void Learn(int32_t device, uint8_t statusByte);
    // The device is known to request service for its messages.
    bool RequestsService(int32_t device) const { return m_requesting.count(device) != 0; }
    // The armed device is: the sequencer waits for the request alone.
    bool AwaitsRequestOnly() const { return Armed() && RequestsService(m_armedDevice); }

private:
    static int32_t OnRequest(int32_t ud, int32_t ibsta, int32_t iberr, int32_t ibcntl, void* self);

    platform::WakeEvent& m_wake;
    std::atomic<bool> m_requested{false};
    bool m_shownRequest = false;  // by a status word, on the sequencer's thread
    int32_t m_armedDevice = -1;
    std::set<int32_t> m_requesting;  // descriptors seen requesting service
};
