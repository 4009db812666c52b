#include "items/combined/ScanCurves/StartedMeasurements.h"

#include <algorithm>
#include <cstring>

namespace combined {

namespace {

auto Named(const char* measurement) {
    return [measurement](const char* running) { return std::strcmp(running, measurement) == 0; };
}

}  // namespace

void StartedMeasurements::Started(const char* measurement) {
    if (std::none_of(m_running.begin(), m_running.end(), Named(measurement))) m_running.push_back(measurement);
}

bool StartedMeasurements::Stop(const char* measurement) {
    const auto found = std::find_if(m_running.begin(), m_running.end(), Named(measurement));
    if (found == m_running.end()) return false;
    m_running.erase(found);
    return true;
}

std::vector<const char*> StartedMeasurements::StopAll() {
    std::vector<const char*> running;
    running.swap(m_running);
    return running;
}

}  // namespace combined
