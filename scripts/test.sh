#!/usr/bin/env bash
# Installs what is missing, builds Tarvelo twice (plain, and with the sanitizers), and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh test

jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_BUILD_TESTS=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

# The model and the tests marked "sanitize" once more under AddressSanitizer and UBSan.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON
cmake --build build-sanitize --parallel "$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" -L sanitize

# The fuzzers need clang: a build of their own that replays the seed corpus and fuzzes each
# target for a short bounded time.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVELO_FUZZ=ON -DTARVELO_BUILD_UI=OFF
cmake --build build-fuzz --parallel "$jobs" --target fuzz_parsenumber fuzz_keyin
ctest --test-dir build-fuzz --output-on-failure -L fuzz
echo "All tests passed."
