#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short while from its seed
# corpus. FUZZ_SECONDS sets how long each target runs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTELVANO_SANITIZE=ON -DTELVANO_FUZZ=ON -DTELVANO_FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
cmake --build build-fuzz -j "$(nproc)" --target fuzzers
ctest --test-dir build-fuzz -L fuzz --output-on-failure
