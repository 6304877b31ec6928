#!/usr/bin/env bash
# An install into a fresh prefix puts the program into bin/ and the DXF library into
# lib/tembrel/, the second place the program looks for it (the first is its own folder).
#   InstallPutsKestrinWhereTheProgramLooks.sh <build folder>
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/tembrel" || { echo "no bin/tembrel in the install"; exit 1; }
library="$prefix/lib/tembrel/libkestrin.so"
test -f "$library" || { echo "no lib/tembrel/libkestrin.so in the install"; exit 1; }
# The library shows its one routine.
nm -D --defined-only "$library" | grep -qw dxf_2_bin || { echo "the installed library lacks dxf_2_bin"; exit 1; }
# Nothing of it on the system's library path.
test ! -e "$prefix/lib/libkestrin.so" || { echo "libkestrin.so installed on the library path"; exit 1; }
