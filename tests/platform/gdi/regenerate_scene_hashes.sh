#!/bin/sh
# Rewrites scene_hashes.txt from the drawing code as it stands. Run it only
# after a change that is meant to alter the scenes, and look at the pictures
# under <build>/test-output/gdi_scenes before committing the new list.
#   tests/platform/gdi/regenerate_scene_hashes.sh [build folder]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/default}
cmake --build "$build" --target platform_gdi_tests
PNV_TEST_OUTPUT="$build/test-output" PNV_SCENE_HASHES_OUT="$here/scene_hashes.txt" \
  "$build/bin/platform_gdi_tests" --gtest_filter='SceneTest.*'
echo "wrote $here/scene_hashes.txt"
