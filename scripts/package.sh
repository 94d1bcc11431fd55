#!/usr/bin/env bash
# Builds the Debian package of Tarvelo and prints its path.
# Install it with: sudo apt install ./<printed path>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh package

build="$root/build-package"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARVELO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "${TARVELO_JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >/dev/null)

deb="$(ls -t "$build"/tarvelo_*.deb | head -n 1)"
echo "$deb"
