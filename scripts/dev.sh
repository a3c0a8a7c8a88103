#!/usr/bin/env bash
# Builds Quorvel on Debian 12 and either starts it or runs every test.
#   scripts/dev.sh run    install what is missing, build, start the program
#   scripts/dev.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-run}"
# qt6-translations-l10n: Qt's own texts (box menus, file and print dialogs) in Chinese;
# breeze-icon-theme with libqt6svg6, which draws its SVG icons: the toolbar's icons.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libzip-dev libxlsxwriter-dev libfontconfig-dev
          fonts-wqy-microhei qt6-translations-l10n breeze-icon-theme libqt6svg6 locales clang
          python3-ezdxf poppler-utils python3-openpyxl)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
# One test run proves that numbers ignore a comma-decimal locale; it needs that locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

# The fuzz targets need clang's libFuzzer; they are built and run briefly with the tests.
fuzz=OFF
command -v clang++ >/dev/null && [ -f fuzz/CMakeLists.txt ] && fuzz=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON
cmake --build build

case "$mode" in
  run)
    exec build/quorvel "${@:2}"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    if [ "$fuzz" = ON ]; then
      # A short fuzzing run of the document reader from the committed corpus.
      cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DQUORVEL_FUZZ=ON -DQUORVEL_BENCH=OFF -DQUORVEL_WERROR=ON >/dev/null
      cmake --build build-fuzz --target fuzz_targets
      fuzz/run.sh 20 build-fuzz
    fi
    cd build
    ctest --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: scripts/dev.sh run|test" >&2
    exit 2
    ;;
esac
