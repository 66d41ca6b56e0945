// The TA device model (Kivo-TA1, -TB1, -TC1): its object, state record and
// symbol table.
//
// Every register, latch, counter and net of the chip is a plain field of
// Vsim_top, grouped below by hardware unit, in the smallest unsigned type that
// holds its width (given in the comments). Fuse and lock bytes are held
// complemented: a stored 1 means programmed. The state lies between
// state_begin_ and state_end_ and holds no object with a constructor, so
// construction clears it as one block.
//
// The host reaches the state only through the four ports and the exported
// functions registered with the model's "sim_top" scope (exports.cpp).
#pragma once

#include <cstdint>

#include "verilated.h"

class Vsim_top__Syms;

class Vsim_top final : public VerilatedModule {
 public:
  Vsim_top__Syms* symbolTable = nullptr;  // owned; outside the state block

  uint8_t state_begin_;

  // ---- ports ----------------------------------------------------------------
  uint8_t resettingOut;  // 1  copy of cpu_rst
  uint8_t resetRequest;  // 4  1 power-on, 2 external, 4 brown-out
  uint8_t clockInputs;   // 4  bit 0 main, 1 slow (/250), 2 /62, 3 second fast
  uint8_t clockRequest;  // 4  0xF after the first evaluation

  // ---- memories ---------------------------------------------------------------
  uint16_t flash_array[4096];   // program words
  uint8_t eeprom_array[1024];   // the EEPROM unit and exports use indices 0..0x1FF
  uint8_t sram_array[1024];     // data address AND 0x1FF
  uint16_t register_file[16];   // pair k: r(2k) in bits 7:0, r(2k+1) in bits 15:8
  uint16_t page_buf[128];       // self-programming page buffer

  // ---- identity and per-device configuration (looked up from devsel) ---------
  uint8_t devsel;          // 2
  uint16_t signature_word; // 16
  uint8_t half_flash, quarter_flash, half_flashpage, half_ram, half_sp, quarter_sp,
      sp2bytes, half_eeprom, quarter_eeprom;  // 1 each
  uint16_t pc_mask;        // 12  0xFFF, 0x7FF, 0x3FF
  uint16_t data_mask;      // 10  0x3FF, 0x1FF
  uint16_t sp_mask;        // 10  0x3FF, 0x1FF, 0x1FF
  uint16_t sp_reset;       // 10  0x2FF, 0x1FF, 0x17F
  uint16_t eear_mask;      // 9   0x1FF, 0xFF, 0x7F
  uint8_t fuse_low, fuse_high, fuse_extended, lock_byte;  // 8 each, complemented
  uint16_t config_key;     // the selector and extended fuse the values above were looked up for

  // ---- clock generation and switch (clock.cpp) ------------------------------------
  // The clock nets the pass edge-tests, one byte each, by slot
  // (ta::TriggerSlot); the evaluation engine reads them as one array.
  union {
    uint8_t clock_net[7];
    struct {
      uint8_t clk_sys_in, clk_slow_in, clk_62_in, clk_fast2_in;  // 1 each: the inputs
      uint8_t clk_main;          // 1  system clock after prescaler and gate
      uint8_t clk_root;          // 1  output of the clock switch
      uint8_t clk_main_ungated;  // 1  clk_root or the prescaler output, before the gate
    };
  };
  uint8_t clock_net_delayed[1];   // sampled copy of clk_main_ungated: the gate and clk_main
                                  // see it one pass later
  uint8_t clock_trigger_copy[7];  // each tested value at the end of the previous pass
  uint8_t startup_phase;    // 3  the reset chain's phase in this pass (ta::StartupPhase)
  uint8_t clk_src_sel;      // 3  chosen source: 0 main, 1 /62, 2 slow, 3 fast2, 4 external
  uint32_t rdy_need;        // 17 start-up edges the chosen source must count
  // Clock switch (clock_switch.cpp); bit or index k: 0 main, 1 /62, 2 alternative source.
  uint8_t alt_src_sel;      // 3  input of the alternative source: 2 slow, 3 fast2, 4 external
  uint32_t alt_rdy_need;    // 17 start-up edges the alternative source must count
  uint32_t src_rdy_cnt[3];  // 16 start-up edges each source has counted
  uint8_t src_ready;        // 3  the sources that have counted their start-up edges
  uint8_t src_on;           // 3  the sources switched on
  uint8_t src_request;      // 3  one-hot: the source the switch shall run on
  uint8_t src_switch_req;   // 3  the grants the synchronisers take at their next edge
  uint8_t req_sync[3];      // 2 each  request synchronisers, each on its source's rising edges
  uint8_t src_active;       // 3  the sources that drive clk_root
  uint8_t switch_allow;     // 3  bit k: every other source is stopped
  // System prescaler: eight toggle stages clocked from clk_root (bit k-1 of
  // presc_d is presc_dk), the output register and the stages' reset.
  uint8_t presc_d;          // 8  presc_d1 .. presc_d8
  uint8_t presc_out;        // 1
  uint8_t presc_en;         // 1  clkps_prev was not 0 at the last clk_root edge
  uint8_t rst_rootdiv;      // 1  holds the stages and presc_out at 0
  uint8_t clk_div_sel;      // 7  one-hot prescaler tap (0: presc_d1)
  uint8_t clk_gate_en;      // 1  main clock gate; closed (clk_main held at 1) for one period
                            //    after a prescaler change and during the power-on request
  uint8_t clksel_n;         // 4  CLKCR source select, complemented
  uint8_t clksel_req;       // 4  the select one clk_cpu edge after a CLKCR write
  uint8_t clksel_req_d;     // 4  two edges after: the select the clock switch follows
  uint8_t clk_switch_req;   // 3  switch request to the clock network (bits 2, 1, NOT 0 of clksel_req_d)
  uint8_t ulp_enable;       // 4  one-hot ultra-low-power oscillator setting from the extended fuse
  uint8_t clk_ready;        // 1  CLKCR bit 7: the selected source runs
  uint8_t clkps;            // 4  CLKPR prescaler select
  uint8_t clkps_prev;       // 4  clkps one system-control edge earlier
  uint8_t clk_change_pending;  // 1
  uint8_t osccal0;          // 7
  uint8_t osccal0_hi;       // 1
  uint8_t osctcal0a, osctcal0b;  // 8 each
  uint8_t osccal1;          // 2
  uint8_t osc_aux;          // 2  IO bus 0x78

  // ---- reset, start-up and run control (reset.cpp) -------------------------------
  uint8_t rst_por;          // 1
  uint8_t ext_rst_req;      // 1
  uint8_t ext_rst_sync_a, ext_rst_sync_b;  // 1 each  ext_rst_req sampled by the main input
  uint8_t bod_rst_req;      // 1  brown-out reset request
  uint8_t rst_core_set;     // 1
  uint8_t rst_core_req;     // 1
  uint8_t cpu_rst;          // 1
  uint16_t startup_cnt;     // 10 falling edges of the /62 clock after the reset request ends
  uint8_t core_clk_req;     // 1  the start-up asks for the selected clock source
  uint8_t clock_ok;         // 1  the clock is confirmed running
  uint8_t startup_wait;     // 2  synchroniser of the start-up release (/62 edge, two system edges)
  uint8_t run_state;        // 5  run-mode sequencer, 0..26
  uint8_t fuse_load;        // 1  one-edge strobe of start-up state 12
  uint8_t startup_inhibit;  // 1  relative-offset inhibit of start-up states 8..10
  uint8_t asleep;           // 1
  uint8_t wake_req;         // 1
  uint8_t sleep_woken;      // 1  the SLEEP word left in ir after waking executes as no operation
  uint8_t run_seen;         // 1  the core has run since its last wake-up (cleared by a deep wake)
  uint8_t pd_sleep;         // 1  deep sleep (states 19..22): the clock stops, at clk_main
  uint8_t power_down;       // 1  power-down (states 19, 20): the /62 and alternative sources are
                            //    switched off as well, at clk_main
  uint8_t clk_req_drop;     // 1  a deep sleep with the brown-out fast-wake decode drops the core's
                            //    clock request, at clk_main
  uint8_t startup_arm;      // 1  deep state with the fast-wake decode: waking counts 4 /62 edges
                            //    before the clock is requested again
  uint8_t deep_wake_armed;  // 1  the source has stopped in a deep sleep: wake sources act
  uint8_t wake_src;         // 1  an enabled wake-up source is active
  // Wake terms of units not modelled yet (0 until they drive them).
  uint8_t pc_wake;          // 2  pin-change activity
  uint8_t int0_wake;        // 1  INT0 low level, enabled
  uint8_t twi_addr_evt;     // 1  TWI address match
  uint8_t dbg_wake;         // 1  debug link wake request
  uint8_t por_done_sysctl;  // 1  NOT rst_por at clk_sysctl
  // Brown-out detector: decodes of the extended fuse and the sampling of the
  // detector's level (the request port's bit 2) once per 32 /62 periods.
  uint8_t bod_fast_wake, bodact_sampled, bodact_cont, bod_cont_both, bodpd_sampled;  // 1 each
  uint8_t bod_rst_force, bod_continuous, bod_sampled_now, bod_keep_62;  // 1 each
  uint8_t bod_enable, bod_level, bod_sample, bod_strobe, bod_tick_a, bod_tick_b;  // 1 each
  uint8_t wdtsrc_div;       // 5  toggle stages wdtsrc_div_q1..q5 on the /62 clock

  // ---- system control: MCUSR, WDTCSR, MCUCR, PRR (sysctl.cpp) ----------------------
  uint8_t porf, extrf, borf, wdrf, dbgrf;  // 1 each
  uint8_t wdif, wdie, wde;  // 1 each
  uint8_t wdp;              // 4
  uint8_t se;               // 1
  uint8_t sm;               // 2
  uint8_t isc0;             // 2  MCUCR external-interrupt sense
  uint8_t prr;              // 8
  uint8_t wdt_pre_cnt;      // 7
  uint16_t wdt_cnt;         // 12
  uint8_t wdt_rst_event;    // 1
  uint8_t wdt_timeout;      // 1
  uint8_t wdif_prev;        // 1  wdif at the previous CPU clock edge
  uint8_t gpior0, gpior1, gpior2;  // 8 each

  // ---- CPU: fetch, decode, execution, registers (cpu.cpp) ---------------------------
  uint16_t pc_view;         // 12 word address of the instruction in ir
  uint16_t pc_load_value;   // 12
  uint8_t pc_load_pending;  // 1
  uint8_t ir_empty;         // 1  ir holds the empty word left by a reset or a host PC write: its
                            //    completion fetches the word at pc_view itself
  uint16_t pc_next;         // 12 next value of pc_view, formed by the executing instruction
  uint16_t ir;              // 16
  uint16_t decode_word;     // 16 the word the decoder sees: ir, high byte 0 in reset and interrupt entry
  uint32_t instr_class[3];  // 66 one-hot decode classes of decode_word (bit 53: two-word instruction)
  uint8_t instr_cycle;      // 4
  uint8_t instr_len;        // 4  cycles of the instruction in ir, set in its first cycle
  uint8_t instr_done;       // 1
  uint8_t cpu_wait;         // 1
  uint8_t prev_done;        // 1  the previous CPU cycle ended an instruction
  uint8_t call_state;       // 3
  uint16_t ret_addr;        // 12 return address being pushed
  uint16_t data_latch;      // 16 data address (or LPM/SPM byte address) formed in the first cycle
  uint8_t rmw_byte;         // 8
  uint8_t SREG;             // 8
  uint16_t SP;              // 10
  uint8_t flag_read_zero;   // 1
  // Interrupt entry (8.105) and request lines (8.117)
  uint32_t irq_lines;       // 30
  uint8_t irq_vector;       // 6
  uint8_t irq_ack;          // 1
  uint8_t irq_entry;        // 2  0 none, 1 acknowledge, 2 push, 3 fetch
  // Configuration change protection
  uint8_t ccp_state;        // 1
  uint8_t ccp_count;        // 2
  // Counters
  uint64_t cycle_counter;
  uint64_t lifetime_counter;

  // ---- bus monitor (what the current cycle accesses) ------------------------------
  uint16_t data_addr;       // 10
  uint8_t data_read, data_write;  // 1 each
  uint8_t io_addr;          // 8  IO bus address
  uint8_t io_read, io_write;      // 1 each
  uint8_t io_wdata;         // 8
  uint8_t reg_write_addr;   // 5
  uint8_t reg_write_strobe; // 1

  // ---- EEPROM controller (eeprom.cpp) ------------------------------------------------
  uint16_t eear;            // 9
  uint8_t eedr;             // 8
  uint8_t eere, eepe, eempe, eerie;  // 1 each
  uint8_t eepm;             // 2
  uint8_t eempe_count;      // 2
  uint8_t eepe_prev, eere_d1, eere_d2;  // 1 each
  uint16_t eeprom_addr;     // 9
  uint8_t eeprom_read_strobe, eeprom_write_strobe;  // 1 each

  // ---- self-programming and NVM controller (nvm.cpp) ----------------------------------
  uint8_t spm_b7, spm_busy, spm_sig, spm_ctpb, spm_lock, spm_pgwrt, spm_pgers, spmen;  // 1 each
  uint8_t spm_timeout_state;  // 3
  uint8_t page_unwritten;   // 8
  uint16_t spm_data;        // 16
  uint8_t nvm_state;        // 4
  uint8_t nvm_request;      // 2  1 erase, 2 write, 3 lock bits
  uint16_t page_addr;       // 9
  uint8_t word_index;       // 3
  uint8_t word_hi;          // 2
  uint16_t prog_timer;      // 13 host-clock edges counted while the controller is busy
  uint8_t lock_data;        // 8

  // ---- registers of units not modelled yet: plain storage by data address ---------
  uint8_t periph_reg[256];

  // ---- change detection ---------------------------------------------------------
  uint8_t change_copy[4];
  uint8_t spare_net_a;      // may change without effect

  uint8_t state_end_;

  explicit Vsim_top(const char* name = "TOP");
  ~Vsim_top();
  Vsim_top(const Vsim_top&) = delete;
  Vsim_top& operator=(const Vsim_top&) = delete;

  // Evaluates until stable (the first call also runs the initial blocks and
  // the settle pass). A model that does not settle stops the process.
  void eval();
  void final() {}
  void __Vconfigure(Vsim_top__Syms* syms, bool first);
  // Makes this model's "sim_top" scope the runtime's current scope, so the
  // plain exports act on it.
  void makeCurrent();

  // Kernel pieces, public for tests.
  void _ctor_var_reset();
  void _eval_initial();
  void _eval_settle();
  void _eval();
  uint64_t _change_request();
};

class Vsim_top__Syms final : public VerilatedSyms {
 public:
  const char* modelName;
  bool did_init;
  Vsim_top* topModel;
  VerilatedScope simTopScope;  // "sim_top": the 253 exported functions

  Vsim_top__Syms(Vsim_top* top, const char* name);
};
