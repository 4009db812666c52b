/*
 * Keeps the devices typed for COM numbers in m_chosen, laid over what m_deviceOf reports. Show
 * overwrites the box, so Take must run for the number being left before Show runs for the next
 * one.
 */
#include "app/dialogs/ports/ComDeviceChoice.h"

#include <string>

namespace {

bool HasControlCharacter(const std::string& text) {
    // Read as unsigned, so that bytes above 0x7F in a UTF-8 path do not count as negative and thus
    // as control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

std::string WithoutBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

CString ComDeviceChoice::DeviceOf(int comNumber) const {
    const auto it = m_chosen.find(comNumber);
    if (it != m_chosen.end()) return it->second;
    return m_deviceOf ? m_deviceOf(comNumber) : CString();
}

void ComDeviceChoice::Fill(platform::DialogControls& controls, int id) const {
    controls.ResetContent(id);
    for (const CString& device : m_devicesFound) controls.AddString(id, device.c_str());
}

void ComDeviceChoice::Show(platform::DialogControls& controls, int id, int comNumber) const {
    controls.SetTypedText(id, comNumber >= 1 ? DeviceOf(comNumber).c_str() : "");
}

void ComDeviceChoice::Take(const platform::DialogControls& controls, int id, int comNumber) {
    if (comNumber < 1) return;
    const std::string device = WithoutBlanks(controls.GetText(id).str());
    if (device.empty() || HasControlCharacter(device)) return;
    m_chosen[comNumber] = CString(device.c_str());
}

std::map<int, CString> ComDeviceChoice::Changes() const {
    std::map<int, CString> changes;
    // Take stores a text even if nobody edited it, so entries equal to the settings are dropped
    // here. Without m_deviceOf, each stored one counts as changed.
    for (const auto& [number, device] : m_chosen)
        if (!m_deviceOf || m_deviceOf(number) != device) changes.emplace(number, device);
    return changes;
}
