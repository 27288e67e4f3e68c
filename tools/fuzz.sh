#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds
# (default 600), both at once. Inputs worth keeping for the replay test go to
# tests/fuzz/corpus/<target>/ by hand.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
build="$root/build-fuzz"
for p in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRIVO_FUZZ=ON -DRIVO_WITH_QT=OFF -DRIVO_BUILD_TESTS=OFF -DRIVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target FuzzProjectFile FuzzProfileLibrary
run() {
    local target=$1 seeds=$2
    mkdir -p "$build/corpus-$target" "$build/findings-$target"
    "$build/tests/fuzz/$target" "$build/corpus-$target" "$seeds" -max_total_time="$seconds" \
        -artifact_prefix="$build/findings-$target/" -print_final_stats=1 >"$build/$target.log" 2>&1 || true
    echo "$target: $(grep -E 'stat::number_of_executed_units' "$build/$target.log" | awk '{print $2}') runs," \
         "$(ls "$build/findings-$target" | wc -l) findings (log: $build/$target.log)"
}
run FuzzProjectFile "$root/tests/fuzz/corpus/project" &
run FuzzProfileLibrary "$root/tests/fuzz/corpus/profiles" &
wait
