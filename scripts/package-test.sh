#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# Builds the Debian package and checks it with lintian, installs it into this machine
# with apt-get, checks the installed menu entry and AppStream metadata with their
# validators, the manual pages and the tool's bash completion, starts the installed
# program under Xvfb from a fresh empty folder with the menu entry's Exec command, then
# removes the package and checks that nothing it brought is left.
# Any failed step fails the run. Runs as root; a copy of the package installed
# beforehand is removed first and not put back.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

package=catalog
app_id=io.github.bazadat.Catalog
desktop_entry=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
icon=/usr/share/icons/hicolor/scalable/apps/$app_id.svg
completion=/usr/share/bash-completion/completions/catalog-tool

fail() {
    echo "package test: $*" >&2
    exit 1
}

# Waits for another apt or dpkg run on the machine rather than failing at once.
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300 "$@"
}

installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]]
}

# Every path under the folders a package may write to, less what other packages keep
# for everyone: the icon theme's and the menu's caches, which their triggers bring up
# to date for every package that adds icons or entries, and the alternatives' links.
snapshot() {
    local folder
    for folder in /usr /etc /opt; do
        if [[ -d $folder ]]; then
            find "$folder" -xdev \( -path /etc/alternatives -o -lname '/etc/alternatives/*' \) \
                -prune -o -print
        fi
    done | grep -v -E '/icon-theme\.cache$|^/usr/share/applications/mimeinfo\.cache$' |
        LC_ALL=C sort
}

# Every path some installed package owns, also under /usr for the merged /bin and /lib.
owned_paths() {
    cat /var/lib/dpkg/info/*.list | sed -E 'p; s#^/(bin|sbin|lib[^/]*)(/|$)#/usr/\1\2#' |
        LC_ALL=C sort -u
}

echo "-- building the package"
rm -f build-package/*.deb
cmake --preset package
cmake --build --preset package -j"$(nproc)"
cpack --preset package
debs=(build-package/"$package"_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    fail "expected one package, found: ${debs[*]}"
fi
deb="$repo/${debs[0]}"
echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"
# No maintainer scripts: installing writes nothing but the package's own files.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$' || true)
[[ -z $scripts ]] || fail "the package runs scripts when installed or removed: $scripts"

echo "-- checking it with lintian"
# Every tag of every level fails, pedantic ones too: each is to be mended, or, where it
# cannot be, overridden with its reason in an overrides file the package installs as
# usr/share/lintian/overrides/catalog (an override no longer needed fails too).
lintian -i -I --pedantic --fail-on error,warning,info,pedantic "$deb" ||
    fail "lintian found the tags above in $(basename "$deb")"

if installed; then
    echo "-- removing the $package package installed before this test"
    apt_get remove "$package"
fi

work=$(mktemp -d)
cleanup() {
    local status=$?
    if installed; then
        apt_get remove "$package" >/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

snapshot >"$work/before"

echo "-- installing it"
apt_get install "$deb"
installed || fail "$package is not installed after apt-get install"
dpkg-query -L "$package" >"$work/files"
for file in /usr/bin/catalog /usr/bin/catalog-tool "$desktop_entry" "$metainfo" "$icon" \
    "$completion" /usr/share/doc/$package/copyright /usr/share/doc/$package/changelog.gz \
    /usr/share/man/man1/catalog.1.gz /usr/share/man/man1/catalog-tool.1.gz; do
    grep -qxF "$file" "$work/files" || fail "the package does not install $file"
    [[ -f $file ]] || fail "$file is missing after installing"
done

echo "-- validating the installed menu entry and metadata"
report=$(desktop-file-validate "$desktop_entry" 2>&1) || true
[[ -z $report ]] || fail "desktop-file-validate $desktop_entry: $report"
# --strict fails on warnings and remarks too, only pedantic hints pass.
appstreamcli validate --no-net --strict "$metainfo" ||
    fail "appstreamcli validate $metainfo failed"

echo "-- reading the manual pages and completing the tool's command line"
for page in catalog catalog-tool; do
    [[ $(man -w "$page") == /usr/share/man/man1/$page.1.gz ]] || fail "man $page is not the package's"
    report=$(MANWIDTH=80 man --warnings "$page" 2>&1 >/dev/null) || fail "man $page failed: $report"
    [[ -z $report ]] || fail "man $page warns: $report"
done
# The program's page names each option its --help gives; the tool's is checked in full.
page=$(MANWIDTH=200 man catalog)
for option in $(catalog --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "man catalog does not name $option"
done
bash scripts/tool-docs-check.sh

echo "-- starting the installed program with the menu entry's command"
exec_command=$(sed -n 's/^Exec=//p' "$desktop_entry")
[[ $exec_command =~ ^[a-z][a-z0-9_-]*$ ]] ||
    fail "Exec=$exec_command is not one plain command"
program=$(command -v "$exec_command") || fail "$exec_command is not on the PATH"
grep -qxF "$program" "$work/files" || fail "$exec_command runs $program, not the package's"
smoke=(xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb)
"${smoke[@]}" bash tests/windows/program_smoke_test.sh "$exec_command"
"${smoke[@]}" bash scripts/error-caption-check.sh "$exec_command" catalog
# The command-line tool the metadata names runs from the PATH too.
tool_version=$(cd "$work" && catalog-tool --version) || fail "catalog-tool --version failed"
echo "installed: $tool_version"

echo "-- removing it"
apt_get remove "$package"
state=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) || state=not-installed
[[ $state == not-installed ]] || fail "$package is still known to dpkg as $state"
left=()
while IFS= read -r path; do
    [[ -d $path ]] && continue # shared folders stay while other packages use them
    [[ -e $path || -L $path ]] && left+=("$path")
done <"$work/files"
((${#left[@]} == 0)) || fail "left behind by apt-get remove: ${left[*]}"
if compgen -G "/var/lib/dpkg/info/$package.*" >/dev/null; then
    fail "dpkg still keeps files of $package: $(echo /var/lib/dpkg/info/"$package".*)"
fi

# Nothing new that no package owns: installing wrote nothing outside the package's list.
snapshot >"$work/after"
LC_ALL=C comm -13 "$work/before" "$work/after" >"$work/new"
owned_paths >"$work/owned"
LC_ALL=C comm -23 "$work/new" "$work/owned" >"$work/stray"
[[ ! -s $work/stray ]] || fail "installing and removing left: $(head -n 20 "$work/stray")"
echo "the package installed, started from its menu command and was removed cleanly"
