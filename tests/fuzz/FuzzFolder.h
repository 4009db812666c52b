// The scratch folders of a fuzzing run, where inputs become files. They stay
// for the whole run and are removed when the program ends.
#pragma once

#include <string>

// Where the readers under test find their files. The fuzzing build keeps
// its files in memory (platform/memoryfiles.h), so reading and replacing
// them costs no system call; other builds keep them on the disk.
const std::string& FuzzFolder();
// A folder on the disk (in memory where the system has one), for readers
// that open their files through streams of their own.
const std::string& FuzzDiskFolder();
// Writes content as the file name of FuzzFolder; its path.
std::string FuzzWriteFile(const std::string& name, const std::string& content);
std::string FuzzReadFile(const std::string& name);
// The same into content, in the room it has (a target that reads its files
// for every input keeps one buffer for each).
void FuzzReadFile(const std::string& name, std::string& content);
