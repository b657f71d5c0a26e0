# shellcheck shell=bash
# Shared by the scripts beside it. Leaves the repository's root as the current folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of these Debian packages that are missing.
need() {
  if ! command -v apt-get >/dev/null; then
    echo "If the build fails, install your system's counterparts of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *" installed" ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]
build() {
  cmake -S . -B "$@" --log-level=WARNING
  cmake --build "$1" --parallel "$(nproc)" -- --quiet
}

# start PROGRAM [ARGUMENT...]: builds, lays out the game folder and runs the program in it.
start() {
  need g++ make cmake
  build build/play -DBUILD_TESTING=OFF
  cmake --install build/play --prefix "$PWD/clubhouse" >/dev/null
  cd clubhouse
  exec "./$1" "${@:2}"
}
