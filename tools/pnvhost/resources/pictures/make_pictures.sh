#!/bin/sh
# Makes the welcome screen's pictures: a five-colour cloud landscape from the
# texture tool, reduced for 256, 16 and 2 colours, and the logo mask drawn
# from the program's name. Run from this folder with the built texture tool:
#   ./make_pictures.sh ../../../../build/default/bin/pnvtxr
set -e
tool=${1:?usage: make_pictures.sh PATH/TO/pnvtxr}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" render --style 28 --seed 1994 --size 160x120 -o "$work/landscape.png"
convert "$work/landscape.png" -colors 200 -type Palette "$work/w256.xpm"
convert -size 4x4 xc:black xc:maroon xc:green xc:olive xc:navy xc:purple xc:teal xc:silver \
  xc:gray xc:red xc:lime xc:yellow xc:blue xc:fuchsia xc:aqua xc:white +append "$work/vga.png"
convert "$work/landscape.png" -dither FloydSteinberg -remap "$work/vga.png" "$work/w16.xpm"
convert "$work/landscape.png" -colorspace Gray -dither FloydSteinberg -monochrome "$work/w2.xpm"
convert -size 200x44 xc:white -font DejaVu-Sans-Bold -pointsize 21 -fill black -gravity center \
  -annotate +0+0 "Texture Studio" -threshold 50% -monochrome "$work/logo.xpm"
for n in w256:welcome_256 w16:welcome_16 w2:welcome_2 logo:welcome_logo; do
  # The resource compiler takes colours as #RRGGBB only.
  sed -e 's/ c black"/ c #000000"/; s/ c white"/ c #FFFFFF"/; s/ c red"/ c #FF0000"/; s/ c green"/ c #00FF00"/' \
      -e 's/ c yellow"/ c #FFFF00"/; s/ c navy"/ c #000080"/; s/ c blue"/ c #0000FF"/' \
      -e 's/ c magenta"/ c #FF00FF"/; s/ c cyan"/ c #00FFFF"/; s/ c gray"/ c #808080"/' \
      -e "s/^static \(const \)*char \*[a-z0-9_]*\[\]/static const char* ${n#*:}_xpm[]/" \
      -e '1a\
/* Made by make_pictures.sh (the texture tool and ImageMagick): regenerate, do not edit. */' \
      "$work/${n%%:*}.xpm" > "${n#*:}.xpm"
done
