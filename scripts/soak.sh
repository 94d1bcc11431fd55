#!/usr/bin/env bash
# The long random-event soak: the whole program under AddressSanitizer, UBSan and LeakSanitizer,
# driven by a seeded random sequence of events (default: seed 1, 1,000,000 events).
# Prints the events, the seconds and the peak resident memory.
# Usage: scripts/soak.sh [seed] [events]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seed="${1:-1}"
events="${2:-1000000}"

cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZE=ON >/dev/null
cmake --build build-soak --parallel "$(nproc)" --target tarvelo_soak

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
/usr/bin/time -f "soak: wall %e s, peak RSS %M kB, exit %x" \
  build-soak/tests/soak/tarvelo_soak "$seed" "$events"
