#!/usr/bin/env bash
# The README's examples built against the installed package, as its guide
# says: docs/examples/CMakeLists.txt with find_package(pnv), and the texture
# fill with pkg-config's flags; then the same run tests as for this tree's
# builds.
#
#   installed_examples.sh INSTALL_WORK OUT DOCS_TESTS
#
# INSTALL_WORK is the install tests' work folder (its prefix/ the installed
# tree). The programs are built with PNV_HOST_CC/CXX and PNV_HOST_CFLAGS/
# LDFLAGS (the build's own compilers and sanitizer flags).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../../docs/examples" && pwd)
work=$1 out=$2 docs_tests=$3
prefix=$work/prefix
cc=${PNV_HOST_CC:-cc}
cxx=${PNV_HOST_CXX:-c++}
cflags=${PNV_HOST_CFLAGS:-}
ldflags=${PNV_HOST_LDFLAGS:-}
libdir=${PNV_INSTALL_LIBDIR:-lib}

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -d "$prefix" ] || fail "nothing installed under $prefix"
rm -rf "$out" && mkdir -p "$out/testsupport" "$out/pkg-config"

# The scripted person needs the platform's test-support headers, which are
# not installed; the rest comes from the installed tree.
cp "$here/../../platform/include/testsupport.h" "$here/../../platform/include/testsupport_user.h" "$out/testsupport/"

cmake -S "$here/installed" -B "$out/find-package" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DPNV_EXAMPLES_DIR="$examples" -DPNV_TESTSUPPORT_INCLUDE="$out/testsupport" \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_FLAGS="-Wall -Wextra -pedantic -Werror $cflags" \
  -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >"$out/find-package.log" ||
  { cat "$out/find-package.log"; fail "docs/examples does not configure against the installed package"; }
grep -q "pnv_DIR:PATH=$prefix/$libdir/cmake/pnv" "$out/find-package/CMakeCache.txt" ||
  fail "find_package(pnv) found $(grep pnv_DIR "$out/find-package/CMakeCache.txt")"
cmake --build "$out/find-package" >>"$out/find-package.log" ||
  { cat "$out/find-package.log"; fail "docs/examples does not build against the installed package"; }

# The pkg-config line of the README, with this build's compiler and flags.
export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
# shellcheck disable=SC2046,SC2086
(cd "$examples" && "$cc" -std=c99 -Wall -Wextra -pedantic -Werror $cflags texture_fill.c -o "$out/pkg-config/texture_fill" \
  $(pkg-config --cflags --libs pnvtxr pnvutl40) -Wl,-rpath,"$(pkg-config --variable=libdir pnvtxr)" $ldflags) ||
  fail "texture_fill does not build with pkg-config's flags"

PNV_DOCS_EXAMPLES_BIN=$out/find-package/examples "$docs_tests" --gtest_filter='*Example.*'
PNV_DOCS_EXAMPLES_BIN=$out/pkg-config "$docs_tests" --gtest_filter='TextureFillExample.*'
