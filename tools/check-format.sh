#!/usr/bin/env bash
# Fails, naming the files, when a C++ file does not follow .clang-format.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bad=()
while IFS= read -r file; do
    clang-format "$file" | cmp -s "$file" - || bad+=("$file")
done < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/corpus/')
if [ ${#bad[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (clang-format -i fixes them):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
