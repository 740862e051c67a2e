#!/bin/bash
# A demo scene played twice headless on one fresh data folder: the game, the data folder, the
# scene id, the frame count and the two input files; the output of both runs is passed through.
set -u
game="$1" data="$2" scene="$3" frames="$4" first="$5" second="$6"
rm -rf "$data"
"$game" --headless --frames "$frames" --data "$data" --play "$scene" --input "$first" 2>&1 || exit 1
exec "$game" --headless --frames "$frames" --data "$data" --play "$scene" --input "$second" 2>&1
