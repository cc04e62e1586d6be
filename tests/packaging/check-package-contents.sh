#!/usr/bin/env bash
# What the package holds and says about itself: name and version, control
# fields, the file list, the desktop entry, the metainfo, the icons, the manual
# page and the copyright file.
#   check-package-contents.sh <package.deb> <built zevavir>
set -euo pipefail
deb=$(readlink -f "$1") exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# One version number: the file name, the control field, the metainfo and --version.
version=$(QT_QPA_PLATFORM=offscreen "$exe" --version | sed -n 's/^zevavir //p')
[ -n "$version" ] || fail "zevavir --version printed no version"
arch=$(dpkg --print-architecture)
[ "${deb##*/}" = "zevavir_${version}_${arch}.deb" ] || fail "package file ${deb##*/}, expected zevavir_${version}_${arch}.deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zevavir ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), zevavir --version says $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
depends=$(field Depends)
for p in libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho \
         libqt6core6 libqt6widgets6 libc6; do  # the last three come from dpkg-shlibdeps
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
grep -qE "(^|, )cups( |,|$)" <<<"$(field Recommends)" || fail "Recommends lacks cups"

# Control files: owned by root, not writable by others, and no maintainer
# scripts, so installing, upgrading, removing or purging runs no code that
# could reach the practitioner's tables.
while read -r mode owner _ _ _ name; do
  case $name in
    ./) continue ;;
    ./control | ./md5sums) ;;
    *) fail "unexpected control file $name" ;;
  esac
  [ "$owner" = root/root ] || fail "control $name owned by $owner"
  [ "$mode" = -rw-r--r-- ] || fail "control $name has mode $mode"
done < <(dpkg-deb --ctrl-tarfile "$deb" | tar -tvf -)

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/list"
for f in /usr/bin/zevavir /usr/share/zevavir/1985.eto /usr/share/zevavir/bmp/Kairon.bmp \
         /usr/share/zevavir/BTN/sindan.bmp /usr/share/zevavir/seed/db/bunsyo.db \
         /usr/share/zevavir/seed/db2/bunsyo.db /usr/share/zevavir/seed/runa/RUNANO.DB \
         /usr/share/zevavir/seed/aisyo/bunsyo.db \
         /usr/share/applications/zevavir.desktop /usr/share/metainfo/jp.example.zevavir.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/zevavir.svg /usr/share/man/man1/zevavir.1.gz \
         /usr/share/doc/zevavir/copyright /usr/share/doc/zevavir/changelog.gz /usr/share/doc/zevavir/README.md; do
  grep -qxF "$f" "$work/list" || fail "package lacks $f"
done
# The practitioner's tables are made in the home folder, never shipped.
if grep -E '/(jinmei|db|db2|runa|aisyo)/' "$work/list" | grep -v '/seed/'; then fail "package ships tables"; fi

root=$work/root
dpkg-deb -x "$deb" "$root"
readelf -S "$root/usr/bin/zevavir" | grep -q '\.symtab' && fail "/usr/bin/zevavir is not stripped"

for size in 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/zevavir.png
  if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  # PNG header: the width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

desktop=$root/usr/share/applications/zevavir.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for key in 'Name' 'Name\[ja\]' 'Comment\[ja\]' 'Icon' 'Exec'; do
  grep -qE "^$key=." "$desktop" || fail "desktop entry lacks $key"
done
grep -qE '^Categories=(.*;)?Office;' "$desktop" || fail "desktop entry not in Office"
grep -qx 'Icon=zevavir' "$desktop" || fail "desktop entry icon is not the installed zevavir icon"

metainfo=$root/usr/share/metainfo/jp.example.zevavir.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<summary xml:lang="ja">' "$metainfo" || fail "metainfo has no Japanese summary"
grep -q '<project_license>LicenseRef-proprietary</project_license>' "$metainfo" || fail "metainfo licence"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"

grep -qxF 'Copyright 2026 the zevavir authors. All rights reserved.' <(sed 's/^ //' "$root/usr/share/doc/zevavir/copyright") ||
  fail "copyright file lacks the rights line"
grep -qx 'License: proprietary' "$root/usr/share/doc/zevavir/copyright" || fail "copyright licence"
zcat "$root/usr/share/doc/zevavir/changelog.gz" | head -1 | grep -qF "zevavir ($version)" || fail "changelog is not for $version"

# Every subcommand `zevavir --help` lists has its section in the manual page,
# and the page reads without warnings.
man=$root/usr/share/man/man1/zevavir.1.gz
subcommands=$(QT_QPA_PLATFORM=offscreen "$exe" --help | sed -n '/^サブコマンド:/,/^[^ ]/p' | awk '/^  [a-z]/{print $1}')
[ -n "$subcommands" ] || fail "zevavir --help lists no subcommands"
for s in $subcommands; do
  zcat "$man" | sed 's/\\-/-/g' | grep -E "^\.SS \"zevavir $s( |\")" >/dev/null || fail "manual page has no section for $s"
done
zcat "$man" | grep -qE '^\.SS "zevavir \[' || fail "manual page has no section on starting the windows"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "manual page warnings: $warnings"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package contents: all checks passed (version $version)"
