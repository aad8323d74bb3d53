#!/usr/bin/env bash
# Configures and builds in parallel, in build/ (or CORVANDEL_BUILD_DIR).
#   scripts/build.sh [-DNAME=VALUE ...] [target ...]
# The folder is configured once; it is configured again only when a -D option given here
# differs from what its cache holds. No target builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${CORVANDEL_BUILD_DIR:-build}"
options=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done

configure=0
if [ ! -f "$dir/build.ninja" ]; then
  configure=1
else
  for option in "${options[@]}"; do
    name="${option#-D}"; name="${name%%=*}"; value="${option#*=}"
    if ! grep -qE "^${name}:[A-Z]+=${value}\$" "$dir/CMakeCache.txt"; then configure=1; fi
  done
fi
if [ "$configure" -eq 1 ]; then
  launcher=()
  # A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
  if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "${options[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
