#!/bin/bash
# One headless run of a demo run from a fresh data folder: the game, the data folder, the scene
# id, the frame count and the input file; the game's output is passed through.
set -u
game="$1" data="$2" scene="$3" frames="$4" input="$5"
rm -rf "$data"
exec "$game" --headless --frames "$frames" --data "$data" --play "$scene" --input "$input" 2>&1
