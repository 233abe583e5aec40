#!/usr/bin/env bash
# Installs what building and testing Moravel needs, and only what is missing.
# Debian/Ubuntu: apt. macOS: Homebrew. Safe to run again at any time.
# `install-deps.sh lint` adds what scripts/lint.sh runs.
set -euo pipefail

debian_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-declarative-dev libsimdjson-dev libharfbuzz-dev zlib1g-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-controls
    qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
    qml6-module-qt5compat-graphicaleffects qml6-module-qttest
    xvfb xauth libgl1-mesa-dri fonts-noto-color-emoji
    libgtest-dev libbenchmark-dev
    # The tests read the PDF report back: its text, structure and fonts.
    poppler-utils qpdf
    # Qt's own texts (dialog buttons, its error messages) in Italian.
    qt6-translations-l10n
    # The desktop's own file dialogs: GNOME and other GTK desktops, and the
    # XDG portal (sandboxes, or QT_QPA_PLATFORMTHEME=xdgdesktopportal).
    qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme
)
# Tools any provider will do for (a Node.js from elsewhere brings its own npm).
debian_commands=(node:nodejs npm:npm chromium:chromium)
# Skipped where apt has no candidate. Only the browser test of the HTML report needs Chromium,
# which Ubuntu packages as a snap only: that one test is skipped instead. Without a platform
# theme the app shows Qt Quick's own file dialog.
debian_optional=(chromium qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme)
brew_packages=(cmake ninja pkg-config harfbuzz qt simdjson googletest google-benchmark node poppler qpdf)
if [ "${1:-}" = lint ]; then
    debian_packages+=(clang-format clang-tidy)
    brew_packages+=(llvm)
fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

case "$(uname -s)" in
Linux)
    if ! command -v apt-get >/dev/null; then
        echo "install-deps: only Debian and Ubuntu (apt) are supported on Linux; install these by hand:" >&2
        echo "  ${debian_packages[*]}" >&2
        exit 1
    fi
    missing=()
    for package in "${debian_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    for entry in "${debian_commands[@]}"; do
        command -v "${entry%%:*}" >/dev/null || missing+=("${entry#*:}")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        as_root apt-get update -qq
        available=()
        for package in "${missing[@]}"; do
            if [[ " ${debian_optional[*]} " == *" $package "* ]]; then
                # Read whole: `grep -q` leaving early would fail the pipe under pipefail.
                policy=$(apt-cache policy "$package" 2>/dev/null)
                if [[ "$policy" != *"Candidate: "[0-9]* ]]; then
                    echo "install-deps: $package is not packaged for apt here; the tests that need it are skipped"
                    continue
                fi
            fi
            available+=("$package")
        done
        missing=("${available[@]}")
    fi
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null ||
        apt-cache policy qt6-base-dev 2>/dev/null | awk '/Candidate:/ { print $2 }')
    if [ -n "$qt_version" ] && [ "$qt_version" != "(none)" ] && dpkg --compare-versions "$qt_version" lt 6.4; then
        echo "install-deps: this system's Qt is $qt_version; Moravel needs Qt 6.4 or later" >&2
        echo "  (Debian 12 and later, Ubuntu 24.04 and later)" >&2
        exit 1
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "install-deps: installing ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    ;;
Darwin)
    if ! command -v brew >/dev/null; then
        echo "install-deps: Homebrew is needed on macOS: see https://brew.sh" >&2
        exit 1
    fi
    for package in "${brew_packages[@]}"; do
        brew list --formula "$package" >/dev/null 2>&1 || brew install "$package"
    done
    ;;
*)
    echo "install-deps: unsupported system $(uname -s); see README.md for the packages" >&2
    exit 1
    ;;
esac
