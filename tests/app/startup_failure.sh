#!/bin/sh
# A headless run on a copy of the built assets with one table file missing, damaged, changed in one
# byte or replaced by another table's file must exit with code 1, print no result line, and end
# stderr with one line naming the file.
# Usage: startup_failure.sh WENDLEMARK ASSETS_DIR missing|damaged|flipped|swapped TABLE_FILE [OTHER_FILE]
set -u
bin=$1 assets=$2 how=$3 table=$4 other=${5:-}
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cp -R "$assets" "$tmp/assets" || exit 1
case $how in
  missing) rm "$tmp/assets/bin/$table" ;;
  # One byte short: the last row's length runs past the end of the file.
  damaged) truncate -s -1 "$tmp/assets/bin/$table" ;;
  # The low bit of the byte in the middle of the file: in the text table that changes a letter of
  # a text and the file still parses, so only the seal catches it.
  flipped)
    f="$tmp/assets/bin/$table" at=$(( $(wc -c <"$tmp/assets/bin/$table") / 2 ))
    byte=$(od -An -tu1 -j "$at" -N1 "$f" | tr -d ' ')
    printf "$(printf '\\%03o' $(( byte ^ 1 )))" | dd of="$f" bs=1 seek="$at" conv=notrunc 2>/dev/null
    cmp -s "$f" "$assets/bin/$table" && { echo "the byte did not change"; exit 1; }
    ;;
  swapped) cp "$assets/bin/$other" "$tmp/assets/bin/$table" ;;
  *) echo "unknown damage '$how'"; exit 1 ;;
esac

"$bin" --headless --seconds 5 --assets "$tmp/assets" --save "$tmp/save/save.db" >"$tmp/out" 2>"$tmp/err"
code=$?
fail() { echo "$1"; echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; exit 1; }
[ "$code" -eq 1 ] || fail "exit code $code, expected 1"
[ ! -s "$tmp/out" ] || fail "a failed start printed a result line"
[ "$(grep -c '^wendlemark: ' "$tmp/err")" -eq 1 ] || fail "expected exactly one 'wendlemark: ' line"
case $how in
  flipped) said="is damaged" ;;
  swapped) said="holds another table: it says it is \"${other%.bin}\"" ;;
  *) said="is $how" ;;
esac
tail -n 1 "$tmp/err" | grep -qF "wendlemark: start-up failed: table file \"$table\" $said" ||
  fail "the last line does not say $table $said"
tail -n 1 "$tmp/err" | grep -q "^wendlemark: start-up failed: .* (.*/bin/$table)\$" ||
  fail "the last line does not end with the path of $table"
echo "ok: $(tail -n 1 "$tmp/err")"
