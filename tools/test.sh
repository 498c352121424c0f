#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang, so the file readers'
# fuzzers are built too) and runs every test through ctest: unit tests, headless play scripts,
# corpus replays and bounded fuzzing runs. The benchmarks are built too, but not run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZARNOVEK_SANITIZE=ON \
      -DCMAKE_CXX_COMPILER=clang++
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
