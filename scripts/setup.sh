#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and builds the game.
#   scripts/setup.sh run    install what is missing, build, run the game's main job
#   scripts/setup.sh test   install what is missing, build, run the whole test suite
#   scripts/setup.sh check  the include order (scripts/check_includes.py, scripts/layers.txt) and
#                           that every header compiles on its own (the header_check target)
#   scripts/setup.sh tsan   the tests of the threaded layers (base, net, rest, platform) under
#                           ThreadSanitizer, in build-tsan/
#   scripts/setup.sh fuzz   build the fuzz targets with clang in build-fuzz/ and run each for
#                           FUZZ_SECONDS (default 5) on its kept corpus (fuzz/corpus/<target>/)
# Environment: BUILD_DIR (default build), GAME_SANITIZE=ON, GAME_WERROR=ON, GAME_BENCH=OFF,
#   GAME_DATA (the data folder for run), GAME_ARGS (the game's arguments for run; default --seconds 8),
#   JOBS (parallel jobs; default all cores), GAME_STEP=build (test and tsan: build, run nothing).
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

packages=(g++ cmake ninja-build pkg-config python3 nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
          libsqlite3-dev libbox2d-dev libfmt-dev libfribidi-dev libgtest-dev libgmock-dev libbenchmark-dev
          ca-certificates
          # the fastest linker, which cmake/BuildSpeed.cmake takes before lld
          mold
          # the REST round-trip benchmark's comparison with the usual C++ REST client stack
          libcpprest-dev
          # drawing: a window or pictures of the screen, with fonts for the 22 languages' scripts
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-noto-core fonts-noto-cjk fonts-dejavu-core
          # the window test: a virtual X server and its test extension
          xvfb libxtst-dev)
install_missing "${packages[@]}"
# libFuzzer and its sanitizers come with clang's runtime.
[ "$mode" != fuzz ] || install_missing clang libclang-rt-14-dev

jobs=${JOBS:-$(nproc)}

case "$mode" in
  tsan)
    build=build-tsan
    cmake -S . -B "$build" -G Ninja -DGAME_TSAN=ON -DGAME_TEST_SHARDS=4 -DGAME_WERROR="${GAME_WERROR:-OFF}" -DGAME_BENCH=OFF >/dev/null
    cmake --build "$build" --parallel "$jobs" --target test_base test_net test_rest test_platform
    [ "${GAME_STEP:-}" != build ] || exit 0
    # The build folder's test programs run in shards (GAME_TEST_SHARDS): one run for the four.
    TSAN_OPTIONS="halt_on_error=1 suppressions=$here/scripts/tsan-suppressions.txt ${TSAN_OPTIONS:-}" \
      ctest --test-dir "$build" --tests-regex '^test_(base|net|rest|platform)\.shard' --no-tests=error \
      --output-on-failure --parallel "$jobs" --timeout 300
    exit 0
    ;;
  fuzz)
    build=build-fuzz
    cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGAME_FUZZ=ON \
      -DGAME_TESTS=OFF -DGAME_BENCH=OFF -DGAME_WERROR="${GAME_WERROR:-OFF}" >/dev/null
    cmake --build "$build" --parallel "$jobs" --target fuzz_all
    seconds=${FUZZ_SECONDS:-5}
    mkdir -p "$build/artifacts"
    # One target a core at a time: each runs for its seconds of wall time on its own.
    fuzz_one() {
      local target=$1 corpus=$2
      # New inputs go to a scratch folder; the kept corpus is only read.
      local scratch="$build/corpus/$target"
      mkdir -p "$scratch"
      if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$scratch" "$corpus" 2>"$build/$target.log"; then
        echo "Fuzzed $target for ${seconds}s: $(grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$build/$target.log" | tr '\n' ' ')"
      else
        echo "Fuzzing $target failed:"
        tail -n 60 "$build/$target.log"
        return 1
      fi
    }
    targets=()
    for corpus in fuzz/corpus/*/; do
      target=$(basename "$corpus")
      targets+=("$target")
      while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
      { if fuzz_one "$target" "$corpus" >"$build/$target.out"; then echo 0; else echo 1; fi >"$build/$target.status"; } &
    done
    wait
    failed=0
    for target in "${targets[@]}"; do
      cat "$build/$target.out"
      [ "$(cat "$build/$target.status")" = 0 ] || failed=1
    done
    exit "$failed"
    ;;
esac

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja \
  -DGAME_SANITIZE="${GAME_SANITIZE:-OFF}" -DGAME_WERROR="${GAME_WERROR:-OFF}" \
  -DGAME_BENCH="${GAME_BENCH:-ON}" >/dev/null

case "$mode" in
  check)
    python3 scripts/check_includes.py
    cmake --build "$build" --parallel "$jobs" --target header_check
    ;;
  run)
    cmake --build "$build" --parallel "$jobs" --target game_app
    # shellcheck disable=SC2086
    exec "$build/app/game" --data "${GAME_DATA:-$HOME/.local/share/puzzle-stories}" ${GAME_ARGS:---seconds 8}
    ;;
  test)
    cmake --build "$build" --parallel "$jobs"
    [ "${GAME_STEP:-}" != build ] || exit 0
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300
    ;;
  *)
    echo "usage: $0 run|test|check|tsan|fuzz" >&2
    exit 2
    ;;
esac
