#!/usr/bin/env bash
# Starting the program (scripts/run) sets the machine up with scripts/setup: it installs what is
# missing and downloads nothing else. Only scripts/test fetches the drawings the tests read.
# apt-get, dpkg-query, sudo and locale are stood in for, so the run touches nothing of the
# machine; the stand-in apt-get writes down how it was called.
# Usage: SetupFetchesNoTestData.sh <checkout>
set -euo pipefail
checkout=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home"
log="$work/apt-get.calls"
: >"$log"

cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >>"$log"
STUB
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
printf 'install ok installed'
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
cat >"$work/bin/locale" <<'STUB'
#!/bin/sh
echo de_DE.utf8
STUB
chmod +x "$work/bin/"*

HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" PATH="$work/bin:$PATH" \
  bash "$checkout/scripts/setup"

if [ -s "$log" ]; then
  echo "scripts/setup called apt-get on a machine that has every package:" >&2
  cat "$log" >&2
  exit 1
fi
if [ -e "$work/home/.cache/tembrel-testdata" ]; then
  echo "scripts/setup fetched test data" >&2
  exit 1
fi
