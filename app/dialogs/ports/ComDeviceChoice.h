// The device a COM number opens, as a port dialog shows it: a combo box
// whose text is the device of the number chosen in the dialog and whose
// entries are the serial devices the system has. What the operator leaves
// in the box maps that number to it; the dialog's caller writes the new
// mappings with the other settings.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/cstring.h"
#include "platform/dialog.h"

class ComDeviceChoice {
public:
    // The device a number opens as the settings stand.
    std::function<CString(int comNumber)> m_deviceOf;
    // The devices offered in the box.
    std::vector<CString> m_devicesFound;

    // Puts the devices found into the box (when the dialog starts).
    void Fill(platform::DialogControls& controls, int id) const;
    // The box shows comNumber's device: the one chosen in this dialog, else
    // the settings'. A number below 1 shows nothing.
    void Show(platform::DialogControls& controls, int id, int comNumber) const;
    // What the box holds, without blanks around it, becomes comNumber's
    // device; an empty text or one with control characters (which no device
    // path has and the settings file could not hold) is not taken.
    void Take(const platform::DialogControls& controls, int id, int comNumber);
    // The numbers whose device the operator changed, with the new device.
    std::map<int, CString> Changes() const;

private:
    CString DeviceOf(int comNumber) const;
    std::map<int, CString> m_chosen;
};
