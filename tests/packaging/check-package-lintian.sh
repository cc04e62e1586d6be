#!/usr/bin/env bash
# Debian's package checker over the package: no errors allowed (warnings and
# notes are printed for reading). Skipped when lintian is not installed.
#   check-package-lintian.sh <package.deb>
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/install-deps installs it)"; exit 77; }
deb=$(readlink -f "$1")
rc=0
lintian --fail-on error --tag-display-limit 0 --display-info "$deb" || rc=$?
[ "$rc" -eq 0 ] || { echo "lintian failed (status $rc: errors found, or lintian could not run)"; exit 1; }
echo "lintian: no errors"
