#!/bin/sh
# Compiles the platform's cursor and icon art into stock_art_resources.inc,
# which the platform includes. Run after changing a picture or stock_art.rc:
#   platform/user/stock_art/regenerate.sh BUILD_FOLDER
# (a build folder in which the pnvrc target is built). The resource compiler
# tests fail while the checked-in table differs from what pnvrc makes.
set -eu
build=${1:?usage: regenerate.sh BUILD_FOLDER}
pnvrc=$(cd "$build" && pwd)/bin/pnvrc
cd "$(dirname "$0")"
"$pnvrc" --symbol stock_art -o stock_art_resources.inc stock_art.rc
