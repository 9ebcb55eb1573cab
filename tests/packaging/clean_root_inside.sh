#!/usr/bin/env bash
# Run by clean_root.sh inside the fresh root, with the packages in /tmp/lab.
set -eu
fail() { echo "FAIL: $*"; exit 1; }
export DEBIAN_FRONTEND=noninteractive HOME=/tmp/lab/home LANG=ru_RU.UTF-8 LC_ALL= LANGUAGE=
mkdir -p "$HOME"
apt-get install -y -q --no-install-recommends /tmp/lab/quellor_*.deb /tmp/lab/mutavi_*.deb >/tmp/lab/apt.log 2>&1 ||
    { cat /tmp/lab/apt.log; fail "apt-get install"; }
dpkg-query -W -f='${Status}\n' qt6-translations-l10n | grep -q 'install ok installed' || fail "no Qt translations"
for program in quellor mutavi; do
    out=$("$program" --report 2>/tmp/lab/err) || fail "$program --report: $(cat /tmp/lab/err)"
    [ -n "$out" ] && [ ! -s /tmp/lab/err ] || fail "$program --report: '$out', '$(cat /tmp/lab/err)'"
    "$program" --version >/dev/null || fail "$program --version"
done
echo "clean root: both packages installed without Recommends; --report answers"
files=$(dpkg -L quellor mutavi | while read -r path; do [ -f "$path" ] && echo "$path"; done)

apt-get install -y -q --no-install-recommends xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0 >/tmp/lab/apt.log 2>&1 ||
    { cat /tmp/lab/apt.log; fail "the test's tools"; }
dbus-run-session -- python3 /tmp/lab/clean_root_dialog.py

apt-get purge -y -q quellor mutavi >/tmp/lab/apt.log 2>&1 || { cat /tmp/lab/apt.log; fail "apt-get purge"; }
for path in $files; do
    [ ! -e "$path" ] || fail "left after removal: $path"
done
left=$(find / -xdev \( -iname '*quellor*' -o -iname '*mutavi*' \) ! -path '/tmp/lab/*' 2>/dev/null)
[ -z "$left" ] || fail "left after removal: $left"
echo "clean root: removed, nothing of the programs left ($(echo "$files" | wc -l) files)"
