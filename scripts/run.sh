#!/usr/bin/env bash
# The main job: builds the plug-ins and the host stand-in, then runs the
# bundled example program through kivo-host and prints the processor state.
# `--family <family>` runs it on that family's first device instead of a
# Kivo-KA1 (the cases below). Other arguments go to kivo-host (for example
# --steps 200 or --dump data:0x3800:4).
set -euo pipefail
cd "$(dirname "$0")/.."
family=ka
if [ "${1:-}" = "--family" ]; then
  family="${2:-}"
  shift 2 || { echo "usage: run.sh [--family ka|ta|ma|na|sa|ra|pa] [kivo-host options]" >&2; exit 1; }
fi
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target kivo-host kivo-asm "model_kivo_${family}" >/dev/null

case "$family" in
  # A KA device: power-on reset through the boot program, then the program
  # from flash; the example stores at the start of SRAM, 0x3800.
  ka) device=Kivo-KA1; dump=data:0x3800:1 ;;
  # A TA device: power-on reset and start-up, then the program from flash.
  # Its data space is 10 bits wide, so the example's 0x3800 is address 0
  # (register r0).
  ta) device=Kivo-TA1; dump=data:0x0:1 ;;
  # An MA device: the same boot as KA's, the store at 0x3800.
  ma) device=Kivo-MA1; dump=data:0x3800:1 ;;
  # An NA device: the same boot. Its SRAM port has no range check, so the
  # example's store at 0x3800 reaches the first SRAM cell, 0x3E00.
  na) device=Kivo-NA1; dump=data:0x3E00:1 ;;
  # An SA device: the same boot; its SRAM is 0x3C00-0x3FFF, so the example's
  # store to 0x3800 reaches no memory, and the dump shows the SRAM's first
  # byte untouched while r16 holds the count.
  sa) device=Kivo-SA1; dump=data:0x3C00:1 ;;
  # An RA device: the same boot at 0x800. Its SRAM is 0x3F00-0x3FFF, so the
  # example's store to 0x3800 reaches no memory; the count is r16.
  ra) device=Kivo-RA2; dump=data:0x3F00:1 ;;
  # A PA device: the later boot program, the store at 0x3800.
  pa) device=Kivo-PA1; dump=data:0x3800:1 ;;
  *) echo "run.sh: unknown family '$family' (ka, ta, ma, na, sa, ra or pa)" >&2; exit 1 ;;
esac
plugin="build/plugins/model_kivo_${family}.so"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(--steps 40 --speed)
exec build/tools/kivo-host --plugin "$plugin" --device "$device" --image examples/count.s \
  --dump "$dump" "${args[@]}"
