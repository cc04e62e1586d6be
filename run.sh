#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with any arguments given.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
exec ./build/bin/zevavir "$@"
