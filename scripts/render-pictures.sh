#!/bin/sh
# Renders the program's pictures from their drawings (the .svg beside each .png) at four times
# their design size, so that they stay sharp in windows scaled to 2.25 times and on screens of
# twice the pixel density; the main window's logo is the program's icon. Needs rsvg-convert
# (Debian package librsvg2-bin). Run from the source tree after changing a drawing.
set -eu
cd "$(dirname "$0")/../resources"
for drawing in ceap/*.svg severity/*.svg diagnosis/*.svg; do
  rsvg-convert --zoom 4 "$drawing" --output "${drawing%.svg}.png"
done
rsvg-convert --width 260 --height 260 desktop/ormeta.svg --output ceap/logo.png
