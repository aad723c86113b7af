#!/usr/bin/env bash
# Installs what is missing, builds Quennel and starts it: on this display, or under Xvfb when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quennel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/quennel
else
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/quennel
fi
