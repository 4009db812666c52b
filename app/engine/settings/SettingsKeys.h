// The keys of Telvano.ini: section, key, default and the field each one
// fills, in the order the loader reads them and a new file receives them.
// One table serves loading and saving, so both always agree.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"
#include "platform/wintypes.h"

struct AppSettings;
class SubModuleLink;

// What the keys fill: the settings block and the two report fields of the
// link object.
struct SettingsTarget {
    AppSettings& settings;
    SubModuleLink& link;
};

// Room for a number written as text.
using SaveScratch = std::array<char, 16>;

struct SettingKey {
    // Made once for the look-ups of every load and save.
    platform::ProfileName section;
    platform::ProfileName key;
    std::string def;
    DWORD readSize;  // buffer the value is read with (the value keeps readSize - 1 characters)
    std::function<void(SettingsTarget&, const char* value)> load;
    // The value to write (empty function: the key is read only): a text
    // field as it stands, a number made in the scratch buffer. Valid until
    // the field or the buffer changes.
    std::function<std::string_view(SettingsTarget&, SaveScratch&)> save;
    // Whether a value found in the file can be used (empty: any text can);
    // one that cannot, such as a number beyond its field or no number at
    // all, gives way to the default.
    std::function<bool(const char* value)> usable;
    // A path kept whole in its field: a value it cannot use is one longer
    // than the field keeps, and the operator is told which path it was.
    bool path = false;
};

const std::vector<SettingKey>& SettingsKeys();

// Sections of our own beside the table's.
constexpr const char* kFilterSection = "Available Test Item Filter";
constexpr const char* kSerialDeviceSection = "Serial Port Devices";
