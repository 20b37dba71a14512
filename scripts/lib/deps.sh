# Sourced by the project's scripts: installs the Debian packages the build and tests need.
# Nothing is installed when everything is already there.

TARVIK_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-qpa-plugins qt6-svg-dev libgl-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig hershey-fonts-data
  desktop-file-utils
)
# Packages installed without the ones they recommend; a script that needs some sets them before
# calling tarvik_install_deps.
TARVIK_LEAN_PACKAGES=("${TARVIK_LEAN_PACKAGES[@]}")

# Usage: tarvik_install_deps [EXTRA_PACKAGE...]
tarvik_install_deps() {
  local missing=() lean=() package
  for package in "${TARVIK_PACKAGES[@]}" "$@"; do
    tarvik_installed "$package" || missing+=("$package")
  done
  for package in "${TARVIK_LEAN_PACKAGES[@]}"; do
    tarvik_installed "$package" || lean+=("$package")
  done
  [ "${#missing[@]}" -eq 0 ] && [ "${#lean[@]}" -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing packages: ${missing[*]}. Run this script as root to install them." >&2
      return 1
    fi
  fi
  echo "Installing: ${missing[*]} ${lean[*]}"
  "${sudo[@]}" apt-get update -qq
  if [ "${#missing[@]}" -gt 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  fi
  if [ "${#lean[@]}" -gt 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      --no-install-recommends "${lean[@]}"
  fi
}

tarvik_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
