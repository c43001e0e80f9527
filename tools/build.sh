# shellcheck shell=bash
# The steps that ./play and ./check share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() {
    echo "==> $*" >&2
}

fail() {
    echo "error: $*" >&2
    exit 1
}

as_root() {
    if [[ $EUID -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "this needs root, and sudo is not installed: $*"
    fi
}

# install_packages [arm64]. Installs whatever tools/packages.txt lists and the machine lacks. The lines that name an
# architecture, `:arm64` for a library of the arm64 build and `:native` for a host tool that only it needs, are left
# out unless the arm64 build is asked for.
install_packages() {
    local arm64=${1:-}
    if ! command -v dpkg-query >/dev/null; then
        step "Not a Debian system: assuming that the equivalents of tools/packages.txt are installed"
        return
    fi

    local native wanted missing
    native=$(dpkg --print-architecture)
    wanted=$(grep -vE '^(#|$)' "$root/tools/packages.txt" | sed "s/:native\$/:$native/")
    [[ -n $arm64 ]] || wanted=$(grep -v : <<<"$wanted")
    # Each installed package by its name, for a line that names no architecture, and by its name and architecture.
    mapfile -t missing < <(comm -23 <(sort -u <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package} ${Architecture}\n' |
            awk -v native="$native" '$1 == "installed" {
                print $2 ":" $3
                if ($3 == native || $3 == "all") print $2
            }' | sort -u))
    [[ ${#missing[@]} -gt 0 ]] || return 0

    if [[ -n $arm64 ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        step "Adding arm64 to dpkg's architectures"
        as_root dpkg --add-architecture arm64
    fi
    step "Installing ${missing[*]}"
    as_root apt-get update >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. Progress goes to standard error, which leaves standard output to the game.
build() {
    local preset=$1
    shift

    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        step "Configuring ($preset)"
        cmake -S "$root" --preset "$preset" >&2
    fi
    [[ $preset == arm64 ]] || ln -sfn "build/$preset/compile_commands.json" "$root/compile_commands.json"

    # A cross build compiles the tables and uses the art that the release build makes on the host.
    if [[ $preset == arm64 ]]; then
        build release reflection art
    fi

    step "Building ($preset)"
    ninja -C "$root/build/$preset" "$@" >&2
}
