#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and builds the game.
#   scripts/setup.sh run    install what is missing, build, run the game's main job
#   scripts/setup.sh test   install what is missing, build, run the whole test suite
# Environment: BUILD_DIR (default build), GAME_SANITIZE=ON, GAME_WERROR=ON, GAME_BENCH=OFF,
#   GAME_DATA (the data folder for run), GAME_ARGS (the game's arguments for run; default --seconds 8).
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

packages=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
          libsqlite3-dev libbox2d-dev libfmt-dev libfribidi-dev libgtest-dev libgmock-dev libbenchmark-dev
          libcpprest-dev
          ca-certificates)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja \
  -DGAME_SANITIZE="${GAME_SANITIZE:-OFF}" -DGAME_WERROR="${GAME_WERROR:-OFF}" \
  -DGAME_BENCH="${GAME_BENCH:-ON}" >/dev/null

case "$mode" in
  run)
    cmake --build "$build" --parallel "$jobs" --target game_app
    # shellcheck disable=SC2086
    exec "$build/app/game" --data "${GAME_DATA:-$HOME/.local/share/puzzle-stories}" ${GAME_ARGS:---seconds 8}
    ;;
  test)
    cmake --build "$build" --parallel "$jobs"
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
