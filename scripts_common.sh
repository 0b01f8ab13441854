# Shared by run.sh and test.sh: installs the Debian packages the build needs
# and configures and builds the project in ./build (Release).
PACKAGES="cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-base-private-dev libgl-dev fonts-liberation2"

install_missing() {
  local missing=()
  for pkg in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Installing them needs root rights and sudo is not available:" \
           "run this script as root, or install the packages first." >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  # Through env, so that sudo's cleared environment keeps the setting.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_project [target...]: builds the targets named, or everything.
build_project() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build build -j"$(nproc)" "${targets[@]}"
}
