#!/usr/bin/env bash
# Writes the report baseline again: the hashes of the transcript and the JSON
# of a few hundred generated projects of every section type and of the
# examples (tests/report/baseline/report-hashes.txt). Run it only after a
# change that is meant to change the report, and say so in the commit; the
# test ReportBaseline.TranscriptsAndJsonStayByteIdentical compares against it
# on every test run. With --check it only compares.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target core_tests
if [ "${1:-}" = "--check" ]; then
    exec "$root/build/tests/core_tests" --gtest_filter='ReportBaseline.*'
fi
RIVO_WRITE_BASELINE=1 "$root/build/tests/core_tests" --gtest_filter='ReportBaseline.*'
git -C "$root" diff --stat -- tests/report/baseline
