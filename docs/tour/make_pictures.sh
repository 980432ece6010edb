#!/bin/sh
# Makes the README's pictures of the tour from the screenshots `make demo`
# writes: four stops, scaled to three quarters and reduced to 64 colours so
# that each stays a few tens of KB. Run from the top of the tree after
# `make demo`:
#   docs/tour/make_pictures.sh out/tour
set -e
shots=${1:?usage: make_pictures.sh FOLDER-OF-THE-TOUR-SCREENSHOTS}
here=$(dirname "$0")
for pair in 01-welcome:welcome 05-quick-picker:quick_picker 12-open-picture:open_picture \
            14-page-setup-warning:page_setup_warning; do
  convert "$shots/${pair%%:*}.png" -filter Lanczos -resize 75% -colors 64 -strip "PNG8:$here/${pair#*:}.png"
done
