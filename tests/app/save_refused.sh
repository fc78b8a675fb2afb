#!/bin/sh
# A headless run on a save it must not use exits with code 1, prints no result line, ends stderr
# with one line saying why, and leaves the file as it was.
# Usage: save_refused.sh WENDLEMARK foreign|in-use|unwritable
set -u
bin=$1 how=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/save"
save="$tmp/save/save.db"
case $how in
  # Another program's database.
  foreign) sqlite3 "$save" "CREATE TABLE accounts (id INTEGER, owner TEXT); INSERT INTO accounts VALUES (1, 'ann');" ||
      exit 1; want="is not a Wendlemark save" ;;
  # Another game holds the save's lock for the whole run: this shell takes it on fd 9 before the
  # game starts and drops it when the script ends, so nothing is left to wait for.
  in-use) exec 9>"$save.lock" && flock -n 9 || { echo "cannot take the save's lock"; exit 1; }
      want="another game is playing the save" ;;
  # A folder where the save's folder should be made: nothing can be written there.
  unwritable) : > "$tmp/file"; save="$tmp/file/save.db"; want="cannot create the save folder" ;;
  *) echo "unknown case '$how'"; exit 1 ;;
esac
[ -e "$save" ] && cp "$save" "$tmp/before"

"$bin" --headless --seconds 5 --save "$save" >"$tmp/out" 2>"$tmp/err" 9>&-
code=$?
fail() { echo "$1"; echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"; exit 1; }
[ "$code" -eq 1 ] || fail "exit code $code, expected 1"
[ ! -s "$tmp/out" ] || fail "a refused start printed a result line"
[ "$(grep -c '^wendlemark: ' "$tmp/err")" -eq 1 ] || fail "expected exactly one 'wendlemark: ' line"
tail -n 1 "$tmp/err" | grep -q "^wendlemark: .*$want" || fail "the last line does not say '$want'"
if [ -e "$tmp/before" ]; then cmp -s "$save" "$tmp/before" || fail "the save file was changed"; fi
[ ! -e "$save-wal" ] || fail "a journal was made beside the save"
echo "ok: $(tail -n 1 "$tmp/err")"
