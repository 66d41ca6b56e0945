#!/usr/bin/env bash
# The main job: builds the plug-ins and the host stand-in, then runs the
# bundled example program through kivo-host and prints the processor state.
# Extra arguments go to kivo-host (for example --steps 200 or --dump data:0x3800:4).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target kivo-host kivo-asm model_kivo_ka >/dev/null

# The example runs on a KA device: power-on reset through the boot program,
# then the program from flash.
plugin=build/plugins/model_kivo_ka.so
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--steps 40 --speed)
exec build/tools/kivo-host --plugin "$plugin" --device Kivo-KA1 --image examples/count.s \
  --dump data:0x3800:1 "${args[@]}"
