#!/usr/bin/env bash
# Installs what is missing, builds in Release and writes the bundled example's
# report to report.pdf in the current folder. With --gui, opens the program on
# the example instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$(pwd)/report.pdf"
source "$root/tools/setup.sh"

ensure_packages
configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=Release -- rivovuvovo
if [ "${1:-}" = "--gui" ]; then
    exec "$root/build/src/app/rivovuvovo" "$root/examples/welded-girder.osl"
fi
"$root/build/src/app/rivovuvovo" --export "$out" "$root/examples/welded-girder.osl"
echo "Report written to $out"
