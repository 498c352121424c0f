#!/usr/bin/env bash
# First the README's Play command exactly as written, in the README's own `build` folder with the
# default compiler, the game started until its start menu (tools/readme_play.sh). Then everything else
# is built in that optimised folder too, so both compilers build every target, and the long runs (tests
# labelled `langsam`, minutes under the sanitizers) and every benchmark once, briefly (label `bench`),
# run there. Last, everything is built with AddressSanitizer and UndefinedBehaviorSanitizer (clang, so
# the file readers' fuzzers are built too) and every test runs through ctest: unit tests (one ctest test
# per suite), headless play scripts, corpus replays and a bounded fuzzing run of every reader (a fixed
# time budget shared by all of them). Warnings are errors throughout. Says how long each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The C++ lines written since .clang-format last changed, laid out as it says.
python3 tools/format-check.py
start=$SECONDS
# The Play command's configure keeps what is set here.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZARNOVEK_WERROR=ON
bash tools/readme_play.sh
played=$SECONDS
cmake --build build -j"$(nproc)"
built=$SECONDS
ctest --test-dir build -L 'langsam|bench' --output-on-failure -j"$(nproc)"
tested=$SECONDS
echo "test.sh: Play command $((played - start)) s; optimised: build $((built - played)) s," \
     "long runs and benchmarks $((tested - built)) s on $(nproc) cores"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZARNOVEK_SANITIZE=ON -DZARNOVEK_WERROR=ON \
      -DCMAKE_CXX_COMPILER=clang++
start=$SECONDS
cmake --build build-asan -j"$(nproc)"
built=$SECONDS
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
echo "test.sh: sanitizers: build $((built - start)) s, tests $((SECONDS - built)) s on $(nproc) cores"
