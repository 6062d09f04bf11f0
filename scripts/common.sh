# shellcheck shell=bash
# Sourced by the scripts: stops at the first error and works from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Whichever way a script ends, its scratch folder and its background jobs go with it.
work=$(mktemp -d)
trap 'trap "" HUP INT; jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT
trap 'exit 130' INT # bash would drop a Ctrl-C that comes just as a command ends

fail() {
    echo "$1" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those that are missing. NAME:ARCH names one of another architecture.
need() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] && continue
        [[ $package != *:* ]] || as_root dpkg --add-architecture "${package#*:}"
        missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qqy --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE OPTION...]: builds into build/PRESET, with warnings as errors in CI.
build() {
    need g++ make cmake libdb-dev
    cmake --preset "$@" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}"
    cmake --build "build/$1" --parallel "$(nproc)"
}

# build_and_test PRESET [CMAKE OPTION...]
build_and_test() {
    build "$@"
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

# Builds the release and installs it into $work. A command behind "${with_www[@]}" sees its pages
# under a private /www.
stage() {
    need bubblewrap
    build release
    cmake --install build/release --prefix "$work" >/dev/null
    mkdir "$work/www/ca"
    # shellcheck disable=SC2034
    with_www=(bwrap --die-with-parent --unshare-pid --dev /dev
        --ro-bind /usr /usr --ro-bind /bin /bin --ro-bind /lib /lib --ro-bind-try /lib64 /lib64
        --ro-bind "$work" "$work" --ro-bind "$work/www" /www)
}
