#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds
# the core and the Qt tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/tools/setup.sh"

ensure_packages
# Warnings are errors where CI asks for it (.ci/run sets RIVO_WERROR=ON).
werror="-DRIVO_WERROR=${RIVO_WERROR:-OFF}"
configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=Release "$werror"
"$root/tools/check-format.sh"

# An Estonian locale (decimal comma) of our own, so the tests can show that the
# user's locale never changes a file or a number in the report.
mkdir -p "$root/build/locale"
localedef -i et_EE -f UTF-8 "$root/build/locale/et_EE.UTF-8" 2>/dev/null || true
export LOCPATH="$root/build/locale"

ctest --test-dir "$root/build" --output-on-failure -j2

# The Qt tests run the program itself (rivovuvovo --export), which inherits the
# sanitizers' options. Libraries that Qt loads keep a few allocations until the
# process ends; tools/lsan.supp names those libraries, never our own code. The
# full unwinder on every allocation lets a leak's stack reach the library that
# made it (the fast one stops in the C library), at about a minute's cost.
configure_and_build "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DRIVO_WITH_QT=ON -DRIVO_BUILD_BENCH=OFF \
    -DRIVO_SANITIZE=ON "$werror" -- core_tests qt_tests rivovuvovo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
    LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j2
echo "All tests passed."
