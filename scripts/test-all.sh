#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the ordinary
# build, the core again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

echo "== Build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCATALOG_BUILD_BENCHMARKS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCATALOG_SANITIZE=ON \
    -DCATALOG_BUILD_WINDOWS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [[ -x scripts/run-fuzzers.sh ]]; then
    echo "== Fuzzing"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCATALOG_BUILD_FUZZERS=ON -DCATALOG_BUILD_TESTS=OFF -DCATALOG_BUILD_WINDOWS=OFF
    cmake --build build-fuzz -j"$jobs"
    scripts/run-fuzzers.sh build-fuzz "${FUZZ_SECONDS:-60}"
fi
