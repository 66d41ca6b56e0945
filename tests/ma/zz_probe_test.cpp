#include "tests/ma/ma_cpu_harness.h"
#include <string>
TEST(Probe, Wdt) {
  ma_test::MaCpuHarness h;
  h.load(R"(
        .org    0
        ldi     r19, 0
start:  ldi     r16, 0xC3
        out     0x34, r16       ; IO-register protection window
        ldi     r16, 0x01
        st      [0x0100], r16   ; period code 1: 8 watchdog cycles
loop:   bra     loop
)");
  auto& m = h.m();
  for (int i = 0; i < 40000; ++i) { if (i % 97) { h.cycle(); continue; }
    printf("ulp %02x in %02x g %02x mask %02x ", m.clkdiv_a_count, m.clock_inputs, m.osc_gated, m.clock_request_mask); printf("%5d reg %02x ctrl %02x reqb %d togA %d togB %d tr %d dc %04x n109 %d cnt %d pend %d idleb %d\n", i, m.wdt_ctrl_reg, m.wdt_ctrl, m.wdt_req_b, m.wdt_toggle_a, m.wdt_toggle_b, m.wdt_transfer, m.domain_clocks, m.clock_net[109], m.wdt_count, m.wdt_wr_pending, m.wdt_idle_b);
    h.cycle();
  }
}
