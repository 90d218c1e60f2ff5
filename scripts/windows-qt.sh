#!/usr/bin/env bash
# Makes Qt 6.4.2 for 64-bit Windows in the folder given (by default ~/.cache/ormeta/qt-6.4.2-win64):
# qtbase as DLLs (Core, Gui, Widgets, Network, Test; the windows and offscreen platform plugins;
# TLS through Windows' Schannel), cross-built with mingw-w64 from Debian's own source package,
# with Debian's Qt 6.4.2 host tools. Does nothing when the folder is there already.
#
# When ORMETA_QT_WINDOWS_ARCHIVE names an archive of that folder (qt-6.4.2-win64.tar.xz, checked
# against the .sha256 file beside it when there is one), it is unpacked instead of building Qt,
# which takes about 40 minutes on 2 cores.
#
# Usage: windows-qt.sh [--configure-only] [FOLDER]
#   --configure-only  fetch the source and configure it, then stop (a check of the set-up)
# JOBS sets the parallel build jobs (all cores by default).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
configure_only=false
if [ "${1:-}" = "--configure-only" ]; then
  configure_only=true
  shift
fi
dest="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/ormeta/qt-6.4.2-win64}"
qt_version=6.4.2
debian_version=6.4.2+dfsg-10

if [ -f "$dest/lib/cmake/Qt6/qt.toolchain.cmake" ] && ! $configure_only; then
  exit 0
fi
parent="$(dirname "$dest")"
mkdir -p "$parent"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# Qt's own texts in Russian come from Debian's translations of the same version.
add_translations() {
  mkdir -p "$1/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$1/translations/"
}

# The folder appears whole or not at all: it is made beside its place and moved there at the end.
stage="$(mktemp -d "$parent/.qt-windows-XXXXXX")"
trap 'rm -rf "$stage"' EXIT

if [ -n "${ORMETA_QT_WINDOWS_ARCHIVE:-}" ] && ! $configure_only; then
  archive="$ORMETA_QT_WINDOWS_ARCHIVE"
  [ -f "$archive" ] || { echo "windows-qt: no archive $archive" >&2; exit 1; }
  if [ -f "$archive.sha256" ]; then
    echo "$(cut -d' ' -f1 "$archive.sha256")  $archive" | sha256sum --check --quiet \
      || { echo "windows-qt: $archive does not match $archive.sha256" >&2; exit 1; }
  fi
  "$here/scripts/install-deps.sh" "$here/deps/debian-packages-windows.txt"
  echo "Unpacking Qt for Windows from $archive into $dest"
  tar -xJf "$archive" -C "$stage"
  [ -f "$stage/qt-$qt_version-win64/lib/cmake/Qt6/qt.toolchain.cmake" ] \
    || { echo "windows-qt: $archive holds no qt-$qt_version-win64 folder" >&2; exit 1; }
  add_translations "$stage/qt-$qt_version-win64"
  rm -rf "$dest"
  mv "$stage/qt-$qt_version-win64" "$dest"
  exit 0
fi

# Building from source: Debian's source package of the same Qt the Linux build uses.
echo "Building Qt $qt_version for Windows into $dest (about 40 minutes on 2 cores)"
"$here/scripts/install-deps.sh" "$here/deps/debian-packages-windows.txt"
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $debian_version\$"; then
  # source entries for the mirrors apt already uses
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      | $sudo tee /etc/apt/sources.list.d/ormeta-debian-src.sources >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
      | $sudo tee /etc/apt/sources.list.d/ormeta-debian-src.list >/dev/null
  fi
  $sudo apt-get update -q >/dev/null
fi
work="$parent/qt-$qt_version-win64-build"
mkdir -p "$work"
cd "$work"
if [ ! -d "qtbase-everywhere-src-$qt_version" ]; then
  apt-get source --download-only "qt6-base=$debian_version" >/dev/null
  tar -xf "qt6-base_$qt_version+dfsg.orig.tar.xz"
fi
# Tablet support stays off: Debian's source leaves out the wintab header the Windows platform plugin
# needs for it. OpenGL stays on: without it 6.4.2's Windows platform plugin does not compile.
cmake -G Ninja -S "qtbase-everywhere-src-$qt_version" -B build \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$stage/qt-$qt_version-win64" -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_schannel=ON -DFEATURE_openssl=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_tabletevent=OFF \
  -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_pcre=qt -DINPUT_libpng=qt -DINPUT_libjpeg=qt >/dev/null
if $configure_only; then
  echo "Configured in $work/build; stopping before the build (--configure-only)."
  exit 0
fi
cmake --build build --parallel "${JOBS:-$(nproc)}"
cmake --install build >/dev/null
add_translations "$stage/qt-$qt_version-win64"
rm -rf "$dest"
mv "$stage/qt-$qt_version-win64" "$dest"
cd "$parent"
rm -rf "$work"
echo "Qt for Windows is in $dest"
