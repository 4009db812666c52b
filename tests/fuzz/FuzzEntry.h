// The two functions every fuzzing entry point gives: one input fed to the
// code under test (which aborts when an invariant breaks), and well-formed
// inputs to start from. Each fuzzing library defines them once; the libFuzzer
// target and the smoke run are built around them (telvano_fuzz_target).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

void FuzzFeed(const uint8_t* data, size_t size);
std::vector<std::string> FuzzSeeds();

// Stops the run with the broken invariant named, so the fuzzer keeps the
// input.
void FuzzCheck(bool condition, const char* what);
