// The one scratch folder of a fuzzing run, where inputs become files. It
// stays for the whole run and is removed when the program ends.
#pragma once

#include <string>

const std::string& FuzzFolder();
// Writes content as the file name of the folder; its path.
std::string FuzzWriteFile(const std::string& name, const std::string& content);
std::string FuzzReadFile(const std::string& name);
