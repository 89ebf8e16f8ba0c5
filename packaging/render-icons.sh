#!/usr/bin/env bash
# Renders the application icon's sizes from icons/vantrel.svg: PNGs for the desktop's icon
# theme, and raw RGBA pixels (8 bits a channel, not premultiplied) for the windows' icon,
# which the program reads without an image decoder. Needs rsvg-convert (librsvg2-bin) and
# ImageMagick. Run it after changing the SVG and commit what it writes; the build only
# copies these files.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" vantrel.svg -o "vantrel-$size.png"
done
for size in 16 32 64 128; do
  convert "vantrel-$size.png" -depth 8 "rgba:vantrel-$size.rgba"
done
