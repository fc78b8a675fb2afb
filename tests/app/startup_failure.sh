#!/bin/sh
# A headless run on a copy of the built assets with one table file missing or damaged must exit
# with code 1, print no result line, and end stderr with one line naming the file.
# Usage: startup_failure.sh WENDLEMARK ASSETS_DIR missing|damaged TABLE_FILE
set -u
bin=$1 assets=$2 how=$3 table=$4
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cp -R "$assets" "$tmp/assets" || exit 1
case $how in
  missing) rm "$tmp/assets/bin/$table" ;;
  # One byte short: the last row's length runs past the end of the file.
  damaged) truncate -s -1 "$tmp/assets/bin/$table" ;;
  *) echo "unknown damage '$how'"; exit 1 ;;
esac

"$bin" --headless --seconds 5 --assets "$tmp/assets" --save "$tmp/save/save.db" >"$tmp/out" 2>"$tmp/err"
code=$?
fail() { echo "$1"; echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; exit 1; }
[ "$code" -eq 1 ] || fail "exit code $code, expected 1"
[ ! -s "$tmp/out" ] || fail "a failed start printed a result line"
[ "$(grep -c '^wendlemark: ' "$tmp/err")" -eq 1 ] || fail "expected exactly one 'wendlemark: ' line"
tail -n 1 "$tmp/err" | grep -q "^wendlemark: start-up failed: table file \"$table\" is $how.* (.*/bin/$table)\$" ||
  fail "the last line does not name $table as $how"
echo "ok: $(tail -n 1 "$tmp/err")"
