#!/usr/bin/env bash
# Configures (once) and builds everything in build/, in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  launcher=()
  # A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
  if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S . -B build -G Ninja "${launcher[@]}"
fi
cmake --build build --parallel "$(nproc)"
