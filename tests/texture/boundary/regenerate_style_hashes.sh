#!/bin/sh
# Rewrites style_hashes.txt from a build of the current tree. Run it only when a
# change to the pictures is intended, look at the pictures the test writes
# (test-output/style_hashes in the build folder) and commit the list with the
# change.
set -eu
build=${1:?usage: regenerate_style_hashes.sh BUILD_FOLDER}
PNV_REGENERATE_STYLE_HASHES=1 PNV_TEST_OUTPUT="$build/test-output" \
  "$build/bin/texture_boundary_tests" --gtest_filter='StyleHashes.*'
git -C "$(dirname "$0")" diff --stat -- style_hashes.txt
