#!/usr/bin/env bash
# Packs the finished build into a .deb with CPack (no second build) and puts
# it at a fixed name for the checks.
#   build-package.sh <build folder> <output folder> <package path>
set -euo pipefail
build=$1 out=$2 deb=$3
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
made=("$out"/zevavir_*.deb)
[ -f "${made[0]}" ] || { echo "no zevavir_*.deb made"; cat "$out/cpack.log"; exit 1; }
echo "made ${made[0]##*/}"
ln -sf "${made[0]##*/}" "$deb"
