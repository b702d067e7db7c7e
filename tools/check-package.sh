#!/usr/bin/env bash
# Checks the Debian package as a Debian packager would. Installs the checkers when missing.
#
#   tools/check-package.sh [DEB]
#
# Without DEB it checks build-release/'s package for this machine (tools/package.sh makes it).
# lintian must find no error and no warning (its information tags are printed too);
# desktop-file-validate checks the menu entry and appstreamcli the AppStream metadata, which
# must name that entry as its launchable; the program must bind every symbol at start (so its
# relocations can be read-only), use the fortified variants of the C library's string and
# memory calls, and check its stack. Exits non-zero when any check fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh" lintian desktop-file-utils appstream binutils

if [[ $# -ge 1 ]]; then
    deb=$(realpath "$1")
else
    deb=$root/build-release/zorvcontest-swl_$(dpkg-parsechangelog -l "$root/packaging/changelog" \
        -SVersion)_$(dpkg --print-architecture).deb
fi
[[ -f $deb ]] || {
    echo "no package at $deb (tools/package.sh builds it)" >&2
    exit 2
}

work=$(mktemp -d "${TMPDIR:-/tmp}/zorv-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

failed=()
# check NAME COMMAND...: runs one check, prints its output under its name, notes a failure.
check()
{
    local name=$1 status=0
    shift
    echo "== $name"
    "$@" || status=$?
    if [[ $status -eq 0 ]]; then
        echo "-- ok"
    else
        echo "-- FAILED"
        failed+=("$name")
    fi
}

lint()
{
    # Errors and warnings fail the check; information and pedantic tags are shown beside them.
    local status=0
    lintian --fail-on error,warning --display-info --pedantic --show-overrides "$deb" \
        >"$work/lintian.txt" || status=$?
    cat "$work/lintian.txt"
    [[ -s $work/lintian.txt ]] || echo "no tags"
    return "$status"
}

validate_desktop_entries()
{
    local entry
    for entry in "$work"/root/usr/share/applications/*.desktop; do
        desktop-file-validate "$entry" || return 1
    done
}

validate_metainfo()
{
    local metainfo launchable
    for metainfo in "$work"/root/usr/share/metainfo/*.metainfo.xml; do
        appstreamcli validate --no-net --pedantic "$metainfo" || return 1
        launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
            "$metainfo")
        if [[ ! -f $work/root/usr/share/applications/$launchable ]]; then
            echo "launchable $launchable is not a desktop entry of the package"
            return 1
        fi
        echo "launchable $launchable is in the package"
    done
}

program=$work/root/usr/bin/ZORVContest_SWL

bound_at_start()
{
    readelf -d "$program" | grep -E '\((FLAGS|FLAGS_1)\)' || true
    readelf -lW "$program" | grep -q GNU_RELRO || {
        echo "no read-only relocations (GNU_RELRO)"
        return 1
    }
    readelf -d "$program" | grep -qE '\(FLAGS\) +BIND_NOW' &&
        readelf -d "$program" | grep -qE '\(FLAGS_1\) +Flags:.* NOW'
}

hardened_calls()
{
    local symbols
    symbols=$(readelf --dyn-syms -W "$program" | awk '{ print $8 }' |
        grep -E '^__[a-z0-9_]+_chk(_fail)?(@|$)' | sort -u)
    echo "$symbols"
    grep -q '^__stack_chk_fail' <<<"$symbols" || {
        echo "no stack protector (__stack_chk_fail)"
        return 1
    }
    grep -v '^__stack_chk_fail' <<<"$symbols" | grep -q . || {
        echo "no fortified calls (_FORTIFY_SOURCE)"
        return 1
    }
}

echo "Checking $deb"
check lintian lint
check desktop-file-validate validate_desktop_entries
check "appstreamcli validate" validate_metainfo
check "BIND_NOW and RELRO" bound_at_start
check "fortified calls and stack protector" hardened_calls

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "failed: ${failed[*]}"
    exit 1
fi
echo "all checks passed"
