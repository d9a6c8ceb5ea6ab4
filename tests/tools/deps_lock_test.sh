#!/usr/bin/env bash
# The set-up's install waits for a package lock another install holds,
# saying so, and gives up with a clear line when it stays held; apt's other
# errors end it at once. apt-get, dpkg-query and sudo are stand-ins here.
set -uo pipefail
deps=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/dpkg-query" <<'END'
#!/bin/sh
echo "unknown ok not-installed"
END
cat >"$fake/sudo" <<'END'
#!/bin/sh
exec "$@"
END
# Fails with apt's lock lines while $fake/locked-for counts down (forever when
# it reads "always"); "broken" fails with another error.
cat >"$fake/apt-get" <<'END'
#!/bin/bash
dir=$(dirname "$0")
echo "$*" >>"$dir/calls"
left=$(cat "$dir/locked-for")
if [ "$left" = broken ]; then
  echo "E: Unable to locate package cmake" >&2
  exit 100
fi
if [ "$left" = always ] || [ "$left" -gt 0 ]; then
  [ "$left" = always ] || echo $((left - 1)) >"$dir/locked-for"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
END
chmod +x "$fake"/*

failures=0
# run LOCKED [WAIT]: the install with the lock held for LOCKED tries, waiting
# WAIT seconds at most (1 by default); its status, output and apt's calls in
# $status, $out and $calls.
run() {
  echo "$1" >"$fake/locked-for"
  : >"$fake/calls"
  out=$(PATH="$fake:$PATH" GAME_APT_LOCK_POLL=0.1 GAME_APT_LOCK_WAIT="${2:-1}" \
    bash -c 'source "$1" && game_install_deps' _ "$deps" 2>&1)
  status=$?
  calls=$(wc -l <"$fake/calls")
}
expect() {
  if ! eval "$2"; then
    echo "FAIL: $1"
    echo "$out"
    failures=$((failures + 1))
  fi
}

# A wait long enough that a busy machine's slow tries still end within it.
run 3 60
expect "a lock held for a while is waited for" '[ "$status" -eq 0 ] && [ "$calls" -eq 5 ]'
expect "the wait is said once" \
  '[ "$(grep -c "another install holds the package lock (Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)); waiting" <<<"$out")" -eq 1 ]'
expect "apt'\''s own lock lines are not shown" '! grep -q "^E:" <<<"$out"'

run always
expect "a lock that stays held ends the install" '[ "$status" -ne 0 ]'
expect "the end names the holder" \
  'grep -q "gave up after 1 s: the package lock is still held (.*process 4242 (apt-get))" <<<"$out"'

run broken
expect "another fault ends it at once" '[ "$status" -ne 0 ] && [ "$calls" -eq 1 ]'
expect "with apt'\''s own line" 'grep -q "Unable to locate package cmake" <<<"$out" && ! grep -q "package lock" <<<"$out"'

[ "$failures" -eq 0 ] && echo "deps lock: all passed"
exit $((failures > 0))
