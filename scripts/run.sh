#!/usr/bin/env bash
# Installs what building and running need and is missing, builds Tarvelo and starts it.
# The tests are left out of a first build, so that their tools are not needed; a build folder the
# tests were configured in keeps its settings.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_BUILD_TESTS=OFF >/dev/null
fi
cmake --build build --parallel "$(nproc)" --target tarvelo
exec ./build/startup/tarvelo "$@"
