#!/usr/bin/env bash
# Checks clang-format on every C++ file the change touches: the files that
# differ from where the branch left the main branch (committed, staged, in
# the working tree or new), or the whole tree on the main branch itself or
# when there is no main branch to compare with. So the style stays one style,
# whatever number of commits a change has.
#   GAME_FORMAT_BASE=REV   compare with REV instead (the CI's target branch)
set -euo pipefail
cd "$(dirname "$0")/.."
main=${GAME_FORMAT_BASE:-}
if [ -z "$main" ]; then
  for candidate in main origin/main master origin/master; do
    if git rev-parse --verify -q "$candidate^{commit}" >/dev/null; then
      main=$candidate
      break
    fi
  done
fi
base=""
[ -n "$main" ] && base=$(git merge-base HEAD "$main" 2>/dev/null || true)
if [ -n "$base" ] && [ "$base" != "$(git rev-parse HEAD)" ]; then
  echo "format: the C++ files changed since $(git rev-parse --short "$base") ($main)"
  files=$( {
    git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h'
  } | sort -u)
else
  echo "format: every C++ file of the tree"
  files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
fi
[ -z "$files" ] && { echo "format: no C++ files changed"; exit 0; }
# One clang-format per file, GAME_JOBS (default: every core) at a time.
bad=$(printf '%s\n' $files | xargs -r -P "${GAME_JOBS:-$(nproc)}" -I{} sh -c \
  '[ ! -f "$1" ] || clang-format --dry-run --Werror "$1" >/dev/null 2>&1 ||
   echo "format: $1 is not clang-formatted (run clang-format -i $1)"' _ {})
[ -z "$bad" ] && { echo "format: ok"; exit 0; }
echo "$bad"
exit 1
