# Sourced by scripts/test and scripts/run: installs what the build and tests need.
TOLVAD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    qt6-translations-l10n  # Qt's own texts (box buttons, file dialogs) in German, French, Dutch
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    socat xvfb xauth x11-utils imagemagick poppler-utils fonts-dejavu-core
    clang-format-14 python3
)

# What scripts/fuzz needs on top: clang with libFuzzer and the sanitizer run-times.
TOLVAD_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

tolvad_install_deps() {
    tolvad_install_packages "${TOLVAD_PACKAGES[@]}"
}

tolvad_install_fuzz_deps() {
    tolvad_install_packages "${TOLVAD_PACKAGES[@]}" "${TOLVAD_FUZZ_PACKAGES[@]}"
}

tolvad_install_packages() {
    # tolvad_install_packages PACKAGE...: installs those that are missing
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

tolvad_build() {
    # tolvad_build BUILD_DIR [extra cmake args...]
    local dir="$1"; shift
    cmake -S "$TOLVAD_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
