// The readers of sequence and report files, binary and XML, behind one
// entry point for fuzzing: the first byte of an input chooses the reader
// (and whether the binary header is put in front, so that mutations reach
// the binary records), the rest is the file. After every read the loaded
// arrays must be consistent; the report is then replayed and stored again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

void FeedReaders(const uint8_t* data, size_t size);

// Well-formed inputs for every reader, each with its leading choice byte.
std::vector<std::string> ReaderSeeds();
