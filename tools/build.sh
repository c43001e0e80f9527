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

# Installs whatever tools/packages.txt lists and the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        step "Not a Debian system: assuming that the equivalents of tools/packages.txt are installed"
        return
    fi

    local missing
    mapfile -t missing < <(comm -23 \
        <(grep -vE '^(#|$)' "$root/tools/packages.txt" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [[ ${#missing[@]} -gt 0 ]] || return 0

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
    ln -sfn "build/$preset/compile_commands.json" "$root/compile_commands.json"

    step "Building ($preset)"
    ninja -C "$root/build/$preset" "$@" >&2
}
