#!/usr/bin/env bash
# Checks clang-format on the C++ files changed by the last commit (or the
# working tree when run locally), so the style stays one style.
set -euo pipefail
cd "$(dirname "$0")/.."
base=$(git rev-parse --verify -q HEAD~1 || true)
if [ -n "$base" ]; then
  files=$(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h' || true)
else
  files=$(git ls-files '*.cpp' '*.h')
fi
[ -z "$files" ] && { echo "format: no C++ files changed"; exit 0; }
bad=0
for f in $files; do
  [ -f "$f" ] || continue
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "format: $f is not clang-formatted (run clang-format -i $f)"
    bad=1
  fi
done
[ $bad = 0 ] && echo "format: ok"
exit $bad
