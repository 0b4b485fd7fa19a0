#!/usr/bin/env bash
# Renders the PNG sizes of the icon theme from data/icons/zuk.svg; run it after editing the
# SVG and commit the PNGs with it (the programs carry them, packages install them).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" zuk.svg -o "hicolor/${size}x${size}/apps/zuk.png"
done
