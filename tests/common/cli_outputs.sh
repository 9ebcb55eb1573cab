# shellcheck shell=bash
# Sourced by the command-line tests of outputs.
#   scratch_folder       makes dir, a temporary folder with the programs' settings and runtime folder in
#                        it, removed (small disks unmounted first) when the script ends
#   fail TEXT, expect STATUS WHAT COMMAND..., unchanged FILE COPY WHAT (below)
# A small file system that fills up, for the full-disk cases:
#   small_disk DIR KIB   mounts a tmpfs of KIB KiB on DIR (status 1 when this process may not mount;
#                        the caller then skips those cases); the mount goes when the script ends.
#   fill_disk DIR        fills the file system at DIR to the last page.
# A script that is not run as root may run itself in a user and mount namespace of its own first:
#   in_own_namespace "$0" "$@"   (returns only when that is not possible)
in_own_namespace() {
    [ "$(id -u)" = 0 ] && return 0
    [ -n "${LAB_OWN_NAMESPACE:-}" ] && return 0
    unshare --user --map-root-user --mount true 2>/dev/null || return 0
    LAB_OWN_NAMESPACE=1 exec unshare --user --map-root-user --mount bash "$@"
}

small_disk() {
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2k" tmpfs "$1" 2>/dev/null || return 1
    small_disk_mounts+=("$1")
    return 0
}

fill_disk() {
    dd if=/dev/zero of="$1/fill" bs=4096 2>/dev/null
    return 0
}

small_disk_mounts=()
unmount_small_disks() {
    local mount
    for mount in "${small_disk_mounts[@]}"; do
        umount "$mount" 2>/dev/null
    done
}

scratch_folder() {
    dir=$(mktemp -d)
    trap 'unmount_small_disks; rm -rf "$dir"' EXIT
    export XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# shellcheck disable=SC2154 # dir is the caller's
# expect STATUS WHAT COMMAND...: the exit status, and one line on stderr when it fails.
expect() {
    local want=$1 what=$2
    shift 2
    timeout 60 "$@" >"$dir/out" 2>"$dir/err"
    local got=$?
    [ $got = "$want" ] || fail "$what: status $got, not $want: $(cat "$dir/err")"
    if [ "$want" != 0 ]; then
        [ "$(wc -l <"$dir/err")" = 1 ] || fail "$what: not one line: $(cat "$dir/err")"
    fi
}

# unchanged FILE COPY WHAT: the file still holds what COPY holds, and no temporary lies beside it.
unchanged() {
    cmp -s "$1" "$2" || fail "$3: $1 changed"
    compgen -G "$(dirname "$1")/*.tmp*" >/dev/null && fail "$3: a temporary is left: $(ls "$(dirname "$1")")"
    return 0
}
