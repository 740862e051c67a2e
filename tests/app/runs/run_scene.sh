#!/bin/bash
# One headless run of a demo run from a fresh data folder: the game, the data folder, the scene
# id, the frame count and the input file; with VH_MICROPHONE set, the microphone says that WAV.
# The game's output is passed through.
set -u
game="$1" data="$2" scene="$3" frames="$4" input="$5"
rm -rf "$data"
microphone=()
if [ -n "${VH_MICROPHONE:-}" ]; then microphone=(--microphone "$VH_MICROPHONE"); fi
exec "$game" --headless --frames "$frames" --data "$data" --play "$scene" --input "$input" "${microphone[@]}" 2>&1
