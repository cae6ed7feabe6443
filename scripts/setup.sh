# Shared by ./play and ./check, which run it from the root of the checkout.

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(sed 's/#.*//' packages.txt | xargs -n 1)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the equivalents of:" >&2
        echo "${wanted[*]}" | fold -s -w 100 >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" | fold -s -w 100
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The number of jobs to run at once: CMAKE_BUILD_PARALLEL_LEVEL when it is set, as cmake itself reads it; otherwise
# one for each core.
job_count() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --parallel "$(job_count)" --target "${@:-all}"
}
