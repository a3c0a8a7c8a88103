#!/usr/bin/env bash
# Builds Quorvel with AddressSanitizer and UndefinedBehaviorSanitizer into a build folder
# of its own and runs every test there. Any report of either sanitizer (an overflow, a
# use after free, a leak, undefined behaviour) fails the test that raised it, and then
# this script.
#   scripts/sanitize.sh [build folder]     default: build-sanitize
# Set QUORVEL_JOBS to change the number of parallel build and test jobs (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-sanitize}"
jobs="${QUORVEL_JOBS:-3}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON \
      -DQUORVEL_BENCH=OFF -DQUORVEL_FUZZ=OFF \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$jobs"

# Every leak counts, but for what a library below us keeps on purpose for the life of
# the process, which scripts/sanitize-leaks.supp may name.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

cd "$build"
# The sanitizers slow the widget tests down several times over.
ctest --output-on-failure -j "$jobs" --timeout 900
