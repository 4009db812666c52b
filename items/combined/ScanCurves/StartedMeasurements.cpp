/*
 * Keeps two lists of names, the measurements running and those whose abort has been queued but not
 * yet confirmed, so that a name leaves the first list only through Taken, StopAll or Clear.
 */
#include "items/combined/ScanCurves/StartedMeasurements.h"

#include <algorithm>
#include <cstring>

namespace combined {

namespace {

// Compares the text, not the address; the lists hold bare pointers, so a name must outlive its
// entry, as a string literal does.
auto Named(const char* measurement) {
    return [measurement](const char* running) { return std::strcmp(running, measurement) == 0; };
}

}  // namespace

void StartedMeasurements::Started(const char* measurement) {
    if (std::none_of(m_running.begin(), m_running.end(), Named(measurement))) m_running.push_back(measurement);
}

bool StartedMeasurements::Stop(const char* measurement) {
    if (std::none_of(m_running.begin(), m_running.end(), Named(measurement))) return false;
    if (std::none_of(m_aborting.begin(), m_aborting.end(), Named(measurement))) m_aborting.push_back(measurement);
    return true;
}

void StartedMeasurements::Taken() {
    for (const char* aborted : m_aborting) std::erase_if(m_running, Named(aborted));
    m_aborting.clear();
}

std::vector<const char*> StartedMeasurements::StopAll() {
    std::vector<const char*> running;
    running.swap(m_running);
    m_aborting.clear();
    return running;
}

}  // namespace combined
