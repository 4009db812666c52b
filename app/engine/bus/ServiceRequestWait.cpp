/*
 * Passes a device's service request from the driver's thread to the sequencer. OnRequest sets an
 * atomic flag and signals the wake event, and TakeRequest consumes it; the other members are used
 * without a lock, so they belong to the sequencer's thread.
 */
#include "app/engine/bus/ServiceRequestWait.h"

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/GpibFunctions.h"

bool ServiceRequestWait::Arm(int32_t device) {
    Disarm();
    if (!g_Gpib.Usable() || !g_Gpib.ibnotify || device < 0) return false;
    // Cleared before the notification is set, as the callback may run at once and its request
    // would otherwise be wiped.
    m_requested = false;
    if (g_Gpib.ibnotify(device, kGpibRqs, &OnRequest, this) & kGpibErr) return false;
    m_armedDevice = device;
    return true;
}

void ServiceRequestWait::Disarm() {
    m_shownRequest = false;
    if (!Armed()) return;
    if (g_Gpib.Usable() && g_Gpib.ibnotify) g_Gpib.ibnotify(m_armedDevice, 0, nullptr, nullptr);
    m_armedDevice = -1;
}

void ServiceRequestWait::Requested() {
    Disarm();
    // Set after Disarm, which clears it.
    m_shownRequest = true;
}

bool ServiceRequestWait::TakeRequest() {
    if (m_shownRequest) {
        m_shownRequest = false;
        return true;
    }
    if (!Armed() || !m_requested.exchange(false)) return false;
    // The callback's result has disarmed the notification already.
    m_armedDevice = -1;
    return true;
}

void ServiceRequestWait::Learn(int32_t device, uint8_t statusByte) {
    // Without a message available the poll tells nothing about how the device announces one, so
    // what was learnt before stays.
    if (!(statusByte & GPIB_POLL_MESSAGE_AVAILABLE)) return;
    if (statusByte & kGpibRequestedService) {
        m_requesting.insert(device);
    } else {
        m_requesting.erase(device);
    }
}

// On the driver's thread: note the request and wake the sequencer; one
// request is enough, so the notification ends here.
int32_t ServiceRequestWait::OnRequest(int32_t, int32_t, int32_t, int32_t, void* self) {
    auto* wait = static_cast<ServiceRequestWait*>(self);
    wait->m_requested = true;
    wait->m_wake.Signal();
    return 0;
}
