#!/usr/bin/env bash
# The main job: builds the plug-ins and the host stand-in, then runs the
# bundled example program through kivo-host and prints the processor state.
# Extra arguments go to kivo-host (for example --steps 200 or --dump data:0x3800:4).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target kivo-host kivo-asm model_kivo_test model_kivo_ka >/dev/null

# The KA model does not boot yet (its CPU and system-control logic are still
# to come), so the example runs on the framework's test plug-in, whose fake
# model steps through the program without executing it.
plugin=build/plugins/model_kivo_test.so
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--steps 40 --speed)
exec build/tools/kivo-host --plugin "$plugin" --image examples/count.s "${args[@]}"
