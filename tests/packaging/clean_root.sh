#!/usr/bin/env bash
# The Debian packages in a clean Debian 12 root (mmdebstrap, without Recommends), as a lab administrator
# installs them: apt resolves and installs both, the programs answer --report in a Russian session, Qt's
# own file dialog of the window (under Xvfb, read over the accessibility bus) is Russian, and removing
# the packages leaves nothing of them. The test's own tools (Xvfb, the accessibility bus) are installed
# only after the programs were run headless, so they cannot stand in for a missing dependency.
#   clean_root.sh FOLDER_WITH_THE_DEBS | BUILD_TREE   (the packages of a build tree are made first, by cpack)
# As root, or as a user who may make user namespaces. About half a minute, most of it apt's downloads.
set -u
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
debs=$(cd "$1" && pwd)
if [ -f "$debs/CPackConfig.cmake" ]; then
    cpack -G DEB --config "$debs/CPackConfig.cmake" -B "$dir/out" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail cpack; }
    debs=$dir/out
fi
packages=$(ls "$debs"/quellor_*.deb "$debs"/mutavi_*.deb | tr '\n' ' ') || fail "no packages in $debs"
mode=root
[ "$(id -u)" = 0 ] || mode=unshare
started=$(date +%s)
mmdebstrap --quiet --variant=apt --mode=$mode --aptopt='APT::Install-Recommends "false"' \
    --customize-hook="mkdir -p \"\$1/tmp/lab\"" \
    --customize-hook="copy-in $packages$here/clean_root_inside.sh $here/clean_root_dialog.py /tmp/lab" \
    --customize-hook='chroot "$1" bash /tmp/lab/clean_root_inside.sh' \
    bookworm /dev/null >"$dir/log" 2>&1 || { cat "$dir/log"; fail "the clean root (see above)"; }
grep '^clean root:' "$dir/log"
echo "OK in $(($(date +%s) - started)) s"
