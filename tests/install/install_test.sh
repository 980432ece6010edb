#!/usr/bin/env bash
# The installed tree and the Debian package, as a host program sees them.
#
#   install_test.sh install    BUILD WORK   install into a temporary prefix, then move it
#   install_test.sh find-package     WORK   build the host with find_package(pnv) and run it
#   install_test.sh pkg-config       WORK   build the host with pkg-config and run it
#   install_test.sh deb        BUILD WORK   build the package, dpkg -i, run the host, dpkg -r
#
# The host is built with PNV_HOST_CC/CXX and PNV_HOST_CFLAGS/LDFLAGS (the
# build's own compilers and sanitizer flags); PNV_VERSION is the project's
# version, which the installed pnvhost must tell. Exit 77 means skipped.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
host_src=$here/host
cc=${PNV_HOST_CC:-cc}
cxx=${PNV_HOST_CXX:-c++}
cflags=${PNV_HOST_CFLAGS:-}
ldflags=${PNV_HOST_LDFLAGS:-}
libdir=${PNV_INSTALL_LIBDIR:-lib}

# What the host must print. The engine's bytes are the same on every machine;
# the hash is FNV-1a of the pixel rows that
#   pnvtxr render --style 13 --words 13,42,40,50,0,0,60,100,100,100,0 --size 64x48 --block
# writes, taken outside the host.
expected_common="texture 13 64x48 d7d6d98b
format #,##0.00 1,234.50"
expected_resource="resource Texture filled."

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIPPED: $*"; exit 77; }

# Runs a host binary on a fresh machine root and compares what it prints.
run_host() {
  local binary=$1 expected=$2 root
  root=$(dirname "$binary")/machine-root
  rm -rf "$root" && mkdir -p "$root"
  local got
  got=$(PNV_ROOT=$root "$binary") || fail "$binary exited with $?"
  [ "$got" = "$expected" ] || fail "$binary printed:
$got
expected:
$expected"
  echo "$binary: ok"
}

# Each ELF file given finds its libraries through $ORIGIN only.
check_runpaths() {
  local file entry
  for file in "$@"; do
    entry=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
    # shellcheck disable=SC2016  # the literal $ORIGIN
    case "$entry" in
      '' | '$ORIGIN' | '$ORIGIN/'*) ;;
      *) fail "$file has run path '$entry'" ;;
    esac
  done
}

# The installed suite program: its version, and a two-line script played
# headless that leaves its screenshot in a folder of its own.
#   check_pnvhost BINARY WORK
check_pnvhost() {
  local binary=$1 work=$2/pnvhost version
  rm -rf "$work" && mkdir -p "$work"
  version=$("$binary" --version) || fail "$binary --version exited with $?"
  [ "$version" = "pnvhost ${PNV_VERSION:?}" ] || fail "$binary --version printed '$version'"
  printf 'wait 3600\nshot main\n' >"$work/two-lines.pnvs"
  mkdir -p "$work/root"
  PNV_ROOT=$work/root "$binary" --script "$work/two-lines.pnvs" --shots "$work/shots" >"$work/run.log" 2>&1 ||
    { cat "$work/run.log"; fail "$binary did not play its script"; }
  [ "$(head -c 8 "$work/shots/main.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$binary wrote no screenshot main.png"
  echo "$binary: $version, played a script: ok"
}

cmd_install() {
  local build=$1 work=$2
  rm -rf "$work" && mkdir -p "$work"
  cmake --install "$build" --prefix "$work/staged" >"$work/install.log"
  # Used from another place than the one it was installed to: no run path or
  # text file (CMake and pkg-config files) may point back into the build tree
  # or at the install prefix. Debug information may name the build tree.
  mv "$work/staged" "$work/prefix"
  local prefix=$work/prefix
  for f in bin/pnvtxr bin/pnvfmt bin/pnvrc bin/pnvhost "$libdir"/libpnvplatform.so "$libdir"/libpnvmem40.so \
           "$libdir"/libpnvtxr.so "$libdir"/libpnvutl40.so "$libdir"/cmake/pnv/pnvConfig.cmake \
           "$libdir"/cmake/pnv/pnv_resources.cmake "$libdir"/pkgconfig/pnvplatform.pc \
           "$libdir"/pkgconfig/pnvmem40.pc "$libdir"/pkgconfig/pnvtxr.pc "$libdir"/pkgconfig/pnvutl40.pc \
           include/pnv/win16.h include/pnv/pnvtxr.h include/pnv/format.h; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
  done
  local internal
  for internal in "$prefix"/include/pnv/testsupport*.h "$prefix"/include/pnv/export_guard.h; do
    [ ! -e "$internal" ] || fail "internal header $(basename "$internal") installed"
  done
  check_runpaths "$prefix"/bin/* "$prefix/$libdir"/*.so
  local named
  named=$(grep -r -l -I -F -e "$build" -e "$work/staged" "$prefix" || true)
  [ -z "$named" ] || fail "installed files name the build tree or the install prefix: $named"
  # Each public header stands on its own in C.
  local header
  for header in "$prefix"/include/pnv/*.h; do
    echo "#include \"$(basename "$header")\"" |
      "$cc" -std=c99 -pedantic -Wall -Wextra -Werror -fsyntax-only -x c -I"$prefix/include/pnv" - ||
      fail "$(basename "$header") does not compile on its own as C"
  done
  # The tools run from the moved tree without any library path.
  mkdir -p "$work/tool-root"
  PNV_ROOT=$work/tool-root "$prefix/bin/pnvtxr" styles >"$work/styles.txt" || fail "pnvtxr styles failed"
  grep -q '^ *13 ' "$work/styles.txt" || fail "pnvtxr styles did not list style 13"
  [ "$(PNV_ROOT=$work/tool-root "$prefix/bin/pnvfmt" format '#,##0.00' 1234.5)" = "1,234.50" ] ||
    fail "pnvfmt format gave another text"
  check_pnvhost "$prefix/bin/pnvhost" "$work"
  echo "installed and moved to $prefix: ok"
}

cmd_find_package() {
  local work=$1 out=$1/find-package
  [ -d "$work/prefix" ] || fail "nothing installed under $work/prefix"
  rm -rf "$out"
  cmake -S "$host_src" -B "$out" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_FLAGS="$cflags" \
    -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >"$work/find-package.log" ||
    { cat "$work/find-package.log"; fail "the host's project does not configure"; }
  grep -q "pnv_DIR:PATH=$work/prefix/$libdir/cmake/pnv" "$out/CMakeCache.txt" ||
    fail "find_package(pnv) found $(grep pnv_DIR "$out/CMakeCache.txt")"
  cmake --build "$out" >>"$work/find-package.log" || { cat "$work/find-package.log"; fail "the host does not build"; }
  run_host "$out/host" "$expected_common
$expected_resource"
}

# Builds the host from pkg-config's flags for the two libraries.
#   build_with_pkg_config BINARY [no-rpath]
build_with_pkg_config() {
  local binary=$1 rpath_flags=
  [ "${2:-}" = no-rpath ] || rpath_flags=$(pkg-config --libs-only-L pnvtxr pnvutl40 | sed 's/-L/-Wl,-rpath,/g')
  # shellcheck disable=SC2046,SC2086
  "$cc" -std=c99 -pedantic -Wall -Wextra -Werror $cflags $(pkg-config --cflags pnvtxr pnvutl40) \
    "$host_src/host.c" -o "$binary" $ldflags $(pkg-config --libs pnvtxr pnvutl40) $rpath_flags ||
    fail "the host does not build with pkg-config's flags"
}

cmd_pkg_config() {
  local work=$1 out=$1/pkg-config
  [ -d "$work/prefix" ] || fail "nothing installed under $work/prefix"
  rm -rf "$out" && mkdir -p "$out"
  export PKG_CONFIG_PATH=$work/prefix/$libdir/pkgconfig
  [ "$(pkg-config --modversion pnvplatform)" = "$(pkg-config --modversion pnvutl40)" ] || fail "versions differ"
  build_with_pkg_config "$out/host"
  run_host "$out/host" "$expected_common"
}

# Known to dpkg in any state (installed, half-installed, config-files).
package_present() {
  local status
  status=$(dpkg-query -W -f='${Status}' pnv 2>/dev/null) || return 1
  [ -n "$status" ] && [ "${status##* }" != not-installed ]
}

cmd_deb() {
  local build=$1 work=$2
  [ "$(id -u)" -eq 0 ] || skip "installing a Debian package needs root"
  if ! command -v dpkg >/dev/null || ! command -v dpkg-deb >/dev/null; then skip "dpkg is not available"; fi
  command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps (dpkg-dev) is not available"
  # One package test at a time on this machine, whichever tree runs it: a
  # lock on dpkg's folder itself, so that nothing is left behind (dpkg's own
  # locks are fcntl locks on files inside it and do not meet this one).
  exec 9</var/lib/dpkg
  flock -w 100 9 || fail "another package test held /var/lib/dpkg for 100 s"
  if package_present; then
    skip "the package pnv is on this machine already (dpkg --purge pnv lets the test run); the test leaves it alone"
  fi

  rm -rf "$work" && mkdir -p "$work"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
  local deb
  deb=$(ls "$work"/pnv_*.deb)

  # Depends names the libraries the binaries link and the fonts they read.
  local depends wanted
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  wanted="libfreetype6 libpng16-16 libstdc++6 libc6 fonts-wine fonts-liberation fonts-dejavu-core"
  # (Outputs are taken whole before grep -q reads them: under pipefail a
  # writer cut off by grep's early exit would turn a match into a miss.)
  local needed names contents
  needed=$(readelf -d "$build/lib/libpnvplatform.so")
  if grep -q 'NEEDED.*libSDL2' <<<"$needed"; then wanted+=" libsdl2-2.0-0"; fi
  names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
  for p in $wanted; do
    grep -q -x -F "$p" <<<"$names" || fail "Depends lacks $p"
  done
  contents=$(dpkg-deb -c "$deb")
  if grep -q -e testsupport -e export_guard <<<"$contents"; then fail "internal headers in the package"; fi

  # Whatever fails from here on, the machine is left without the package.
  trap 'if package_present; then dpkg --purge pnv >/dev/null || echo "dpkg --purge pnv failed: remove it by hand" >&2; fi' EXIT
  trap 'exit 1' INT TERM HUP
  dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
  mkdir -p "$work/tool-root"
  PNV_ROOT=$work/tool-root /usr/bin/pnvtxr styles >"$work/styles.txt" || fail "the installed pnvtxr failed"
  grep -q '^ *13 ' "$work/styles.txt" || fail "the installed pnvtxr did not list style 13"
  check_pnvhost /usr/bin/pnvhost "$work"
  # The system's own search path finds the libraries: no run path.
  (unset PKG_CONFIG_PATH; build_with_pkg_config "$work/host" no-rpath)
  local loaded
  loaded=$(ldd "$work/host" | sed -n 's/.*libpnvtxr.so => \([^ ]*\) .*/\1/p')
  if [ -z "$loaded" ] || [ "$(readlink -f "$loaded")" != "$(readlink -f "/usr/$libdir/libpnvtxr.so")" ]; then
    fail "the host loads libpnvtxr.so from '$loaded', not /usr/$libdir"
  fi
  run_host "$work/host" "$expected_common"

  dpkg -r pnv >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
  for f in "/usr/$libdir/libpnvtxr.so" /usr/bin/pnvtxr /usr/include/pnv "/usr/$libdir/cmake/pnv" \
           "/usr/$libdir/pkgconfig/pnvtxr.pc"; do
    [ ! -e "$f" ] || fail "$f is left after dpkg -r"
  done
  # Its remove script runs ldconfig, so dpkg keeps a record until purged.
  dpkg --purge pnv >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
  trap - EXIT
  if package_present; then fail "dpkg still knows pnv after dpkg --purge"; fi
  echo "installed, used and removed $(basename "$deb"): ok"
}

case ${1:-} in
  install) cmd_install "$2" "$3" ;;
  find-package) cmd_find_package "$2" ;;
  pkg-config) cmd_pkg_config "$2" ;;
  deb) cmd_deb "$2" "$3" ;;
  *) echo "usage: $0 install|find-package|pkg-config|deb ..." >&2; exit 2 ;;
esac
