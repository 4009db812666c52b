// The start-up folder in the settings block, whose field has a fixed size.
#pragma once

#include <string>

struct AppSettings;

// Takes folder as the start-up folder; false, leaving the field as it was,
// when the path does not fit: a shortened path would name another folder.
bool TakeStartupFolder(AppSettings& settings, const std::string& folder);
