#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang, so the file readers'
# fuzzers are built too) and runs every test through ctest: unit tests (one ctest test per suite),
# headless play scripts, corpus replays and a bounded fuzzing run of every reader (a fixed time budget
# shared by all of them). The benchmarks are built too, but not run. Then the long runs (tests labelled
# `langsam`, minutes under the sanitizers) in an optimised build of only what they need. Says how long
# each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The C++ lines written since .clang-format last changed, laid out as it says.
python3 tools/format-check.py
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZARNOVEK_SANITIZE=ON \
      -DCMAKE_CXX_COMPILER=clang++
start=$SECONDS
cmake --build build-asan -j"$(nproc)"
built=$SECONDS
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
tested=$SECONDS
echo "test.sh: build $((built - start)) s, tests $((tested - built)) s on $(nproc) cores"
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
cmake --build build-rel --target zarnovek_langsam -j"$(nproc)"
slow_built=$SECONDS
ctest --test-dir build-rel -L langsam --output-on-failure -j"$(nproc)"
echo "test.sh: long runs: build $((slow_built - tested)) s, tests $((SECONDS - slow_built)) s on $(nproc) cores"
