#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Extra arguments go to the game,
# for example: scripts/run-game.sh --headless --frames 300
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target vesperhollow content_bundles
exec build/release/app/vesperhollow "$@"
