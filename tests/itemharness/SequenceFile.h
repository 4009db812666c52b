// Sequence and report files through the program's own readers and writers:
// a test saves the blocks of its items to a binary or XML file and reads
// them back, with the loaded plug-ins as the program's registry.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/itemharness/ItemHarness.h"

namespace itemharness {

struct SequenceStep {
    std::string name;   // the test item's name
    Block param;
};

// Writes the steps to the file (XML or binary); false when the file could
// not be written.
bool SaveSequenceFile(const std::string& path, const std::vector<SequenceStep>& steps, bool xml,
                      const std::vector<const LoadedItem*>& registry);
// Reads a sequence file; the steps whose items the registry knows, in order.
std::vector<SequenceStep> LoadSequenceFile(const std::string& path, const std::vector<const LoadedItem*>& registry);

struct ReportStep {
    std::string name;   // the test item's name
    Block param;
    Block meas;
};

// Writes the steps as a report file (XML or binary); false when the file
// could not be written.
bool SaveReportFile(const std::string& path, const std::vector<ReportStep>& steps, bool xml,
                    const std::vector<const LoadedItem*>& registry);
// Reads a report file as the program opens one.
std::vector<ReportStep> LoadReportFile(const std::string& path, const std::vector<const LoadedItem*>& registry);

}  // namespace itemharness
