#!/usr/bin/env bash
# Every X server that the tests and the gallery start stays up when its last client leaves (-noreset).
# A server that resets then drops each client whose connection is still being set up: a program
# starting just after a poll's xdotool or a killed program left would end with "no display".
# usage: cli_x_servers.sh SOURCE_DIR
set -u
cd "$1" || exit 1
starts=$(grep -rnE "^\s*Xvfb |\['Xvfb'|xvfb-run " --include='*.sh' --include='*.py' tests tools |
    grep -v '^tests/common/cli_x_servers.sh:')
[ -n "$starts" ] || { echo "FAIL: no start of an X server found"; exit 1; }
resetting=$(grep -v -- '-noreset' <<<"$starts")
[ -z "$resetting" ] || { echo "FAIL: X servers that reset when their last client leaves:"; echo "$resetting"; exit 1; }
echo "x servers: $(wc -l <<<"$starts") starts, each with -noreset"
