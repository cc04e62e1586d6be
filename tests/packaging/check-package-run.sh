#!/usr/bin/env bash
# The package as a practitioner meets it: unpacked into a temporary root (as
# dpkg would lay it out, nothing installed on this machine) and run with a
# fresh home folder. The tables must appear under the XDG data folder, nothing
# may be written under the unpacked root, the window program must reach its
# main window through the desktop entry's Exec line, and a second unpacking
# (an upgrade) must leave the practitioner's tables as they are.
#   check-package-run.sh <package.deb>
set -euo pipefail
deb=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root=$work/root home=$work/home runtime=$work/runtime
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
dpkg-deb -x "$deb" "$root"
snapshot() { (cd "$root" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort); }
snapshot >"$work/root-before"

# A clean session: only the fresh home and the unpacked program on the path.
run() {
  env -i HOME="$home" PATH="$root/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    QT_QPA_PLATFORM=offscreen CUPS_SERVER="$work/no-cups.sock" "$@"
}
data=$home/.local/share/zevavir

out=$(run zevavir diagnose --birth 1985/4/12 --sex 女 --today 2026/12/01 --json) || fail "diagnose exited $?"
grep -q '"ok": *true' <<<"$out" || fail "diagnose did not complete: $out"
grep -qE '"runa": *[1-9]' <<<"$out" || fail "diagnose found no lunar mansion (mansion table not made from its seed?)"
[ -f "$data/runa/RUNANO.DB" ] || fail "diagnose made no mansion table under $data"

run zevavir booklet --birth 1985/4/12 --sex 女 --name 山田花子 --today 2026/12/01 -o "$home/booklet.pdf" ||
  fail "booklet exited $?"
pages=$(pdfinfo "$home/booklet.pdf" 2>/dev/null | awk '/^Pages:/{print $2}')
[ "$pages" = 24 ] || fail "booklet has ${pages:-no} pages, expected 24"
for t in db/bunsyo.db db2/bunsyo.db; do
  [ -f "$data/$t" ] || fail "booklet made no $t under $data"
done

# The window program, started the way the desktop menu starts it.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/zevavir.desktop" | head -1)
read -r -a command <<<"${exec_line//%[fFuUdDnNickvm]/}"
[ "$(run sh -c "command -v ${command[0]}")" = "$root/usr/bin/zevavir" ] ||
  fail "Exec line \"$exec_line\" does not start the packaged program"
probe=$work/probe
status=0
run ZEVAVIR_STARTUP_PROBE="$probe" timeout 120 "${command[@]}" 2>"$work/window.err" || status=$?
[ "$status" -eq 0 ] || { fail "window program exited $status"; cat "$work/window.err"; }
grep -qx 'window=Kaironのzevavir' "$probe" 2>/dev/null || fail "main window not reached: $(cat "$probe" 2>/dev/null)"
grep -qx 'visible=1' "$probe" 2>/dev/null || fail "main window not shown"
grep -qx "program=$root/usr/share/zevavir" "$probe" 2>/dev/null || fail "program folder: $(grep program= "$probe")"
grep -qx "userData=$data" "$probe" 2>/dev/null || fail "user data folder: $(grep userData= "$probe")"
[ -f "$data/jinmei/人名DB.db" ] || fail "window start made no client register under $data"

snapshot >"$work/root-after"
diff "$work/root-before" "$work/root-after" || fail "something was written under the unpacked root"

# An upgrade: the practitioner has a client and an edited text; the package is
# unpacked again over the old files and the program started again.
sqlite3 "$data/jinmei/人名DB.db" "INSERT INTO 人名DB (氏名) VALUES ('更新前の顧客');" ||
  fail "could not add a client"
sqlite3 "$data/db/bunsyo.db" "UPDATE bunsyo SET memo = '書き直した文章' WHERE rowid = (SELECT min(rowid) FROM bunsyo);" ||
  fail "could not edit a text"
dpkg-deb -x "$deb" "$root"
run zevavir booklet --birth 1985/4/12 --sex 女 --today 2026/12/01 -o "$home/again.pdf" || fail "booklet after upgrade exited $?"
run ZEVAVIR_STARTUP_PROBE="$probe" timeout 120 zevavir 2>/dev/null || fail "window program after upgrade"
[ "$(sqlite3 "$data/jinmei/人名DB.db" "SELECT count(*) FROM 人名DB WHERE 氏名 = '更新前の顧客';")" = 1 ] ||
  fail "the client is gone after the upgrade"
[ "$(sqlite3 "$data/db/bunsyo.db" "SELECT count(*) FROM bunsyo WHERE memo = '書き直した文章';")" = 1 ] ||
  fail "the edited text is gone after the upgrade"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package run: all checks passed"
