#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them.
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

configure_and_build "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DRIVO_WITH_QT=OFF -DRIVO_SANITIZE=ON "$werror" -- core_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j2
echo "All tests passed."
