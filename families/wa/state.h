// The WA generated device model: its object, state and symbol table.
//
// The WA chip is a reduced Qix core (registers r16-r31 as a 16-entry file, a
// 9-bit word PC over 1 KB of flash, a 7-bit stack pointer over 32 bytes of
// SRAM at data 0x40) with its clock gating, sleep controller, reset chain,
// watchdog, interrupt priority and NVM controller. The whole state is a flat
// set of plain fields between state_begin_ and state_end_, grouped by
// hardware unit; each field is the smallest unsigned container that holds
// its width (given in the comment). The logic lives in units/, one file per
// hardware unit, and the pass order in schedule.cpp.
//
// Other names of the same fields are listed in aliases.md.
#pragma once

#include <cstdint>

#include "framework/model_verilated.h"
#include "verilated.h"

class Vsim_top__Syms;

namespace wa {
// Trigger slots of the evaluation pass (one byte each in clock_net).
enum Slot : uint8_t {
  kSlotTree0,      // clock_tree bit 0: clock control
  kSlotTree1,      // clock_tree bit 1: sleep control
  kSlotTree2,      // clock_tree bit 2: reset controller, reset flags
  kSlotTree5,      // clock_tree bit 5: NVM controller, CPU side
  kSlotTree6,      // clock_tree bit 6: ADC interface
  kSlotTree7,      // clock_tree bit 7: watchdog flag, voltage monitor, pin-change flags
  kSlotTree8,      // clock_tree bit 8: ports, external interrupt, comparator, prescaler
  kSlotTree9,      // clock_tree bit 9: 16-bit timer
  kSlotTree10,     // clock_tree bit 10: the CPU (both edges)
  kSlotTree12,     // clock_tree bit 12: serial unit
  kSlotOscMain,    // main oscillator input (source 1; also the NVM controller's clock)
  kSlotOscSlow,    // slow oscillator input (source 2; also the watchdog clock)
  kSlotSysClock,   // the selected source clock before the prescaler
  kSlotReset,      // reset_active_net, the units' asynchronous reset (tested one pass late)
  kSlotCount
};
}  // namespace wa

class Vsim_top final : public model_verilated, public VerilatedModule {
 public:
  // The model's symbol table, owned by the model; outside the state block.
  Vsim_top__Syms* symbol_table = nullptr;

  // ---- state ----------------------------------------------------------------
  uint8_t state_begin_;

  // -- model inputs and outputs, clock tick (debug bridge)
  uint8_t reset_request;      // 5: 1 << reset kind while requested
  uint8_t clock_inputs;       // 7: bit 0 main oscillator, bit 2 slow oscillator
  uint8_t model_status;       // 8: copy of the reset status vector
  double main_clock_anchor;   // simulated time of the last main-clock inversion
  double slow_clock_anchor;   // simulated time of the last slow-clock inversion
  uint8_t device_selector;    // 1: which device's signature word dpiSetDevSel chose

  // -- evaluation bookkeeping
  uint8_t clock_net[wa::kSlotCount];           // trigger nets, one byte each
  uint8_t clock_net_delayed[1];                // kSlotReset as it was at the end of the last pass
  uint8_t clock_trigger_copy[wa::kSlotCount];  // last tested value of each trigger
  uint8_t change_copy_bytes[16];               // change detection: last values of watched bytes
  uint16_t change_copy_words[2];

  // -- memories
  uint8_t register_file[16];      // 16 x 8: r16..r31
  uint16_t flash_words[512];      // 512 x 16: program memory
  uint8_t sram_bytes[32];         // 32 x 8: data 0x40..0x5F
  uint16_t nvm_section_a[8];      // 8 x 16: data 0x3F80; calibration and configuration words
  uint16_t fuse_section[8];       // 8 x 16: data 0x3F40; word 0 is the fuse word
  uint16_t lock_section[8];       // 8 x 16: data 0x3F00; word 0 is the lock word
  uint16_t signature_section[8];  // 8 x 16: data 0x3FC0; word 1 is the signature word
  uint16_t nvm_section_b[8];      // 8 x 16: data 0x3FE0

  // -- clock gating and sleep (units/clocks.cpp)
  uint16_t clock_tree;         // 13: gated clock nets; bit 10 the CPU clock
  uint8_t clock_nets;          // 7: copies of the oscillator inputs
  uint8_t clock_sources;       // 5: clock requests derived from clock_enable
  uint16_t module_clock_stop;  // 13: clock-stop mask from IO 0x35
  uint16_t clock_enable;       // 10: registered clock-enable vector of the sleep controller
  uint16_t clock_enable_next;  // 10
  uint8_t sleep_state_cur;     // 4: sleep controller state
  uint8_t sleep_state_next;    // 4
  uint8_t sleeping;            // 1: the core sleeps
  uint8_t sleep_state;         // 3: bit 0 = sleeping
  uint8_t wake_event;          // 1: some interrupt is pending
  uint8_t sys_clock;           // 1: selected source clock (before the prescaler)
  uint8_t prescaler_count;     // 7: counts falling system-clock edges modulo the division
  uint8_t clock_gate_field;    // 2: bit 1 prescaler enable, bit 0 system clock
  uint8_t system_flags;        // 7: bits 0 and 2 copy model_status bits 0 and 2
  uint8_t reset_nets;          // 5: bits 2:0 = reset_request bits 2:0

  // -- clock control, reset controller and configuration bus (units/sysctrl.cpp)
  uint8_t power_reduction;     // 3: IO 0x35
  uint8_t clock_prescaler;     // 4: IO 0x36
  uint8_t clock_select;        // 2: IO 0x37
  uint8_t clock_select_sync[3];  // 2 each: select synchronisers of sources 1, 2, 3
  uint8_t io38_register;       // 2: IO 0x38
  uint8_t calibration;         // 8: IO 0x39
  uint8_t config_register_a;   // 8: IO 0x21
  uint8_t config_register_b;   // 8: IO 0x20
  uint8_t config_bits;         // 4: from the fuse word (inverted)
  uint8_t rstctrl_state;       // 4: reset controller sequence state
  uint8_t cbus_address;        // 4: configuration-bus address
  uint8_t cbus_write;          // 1
  uint8_t cbus_target;         // 4: one-hot configuration group
  uint8_t sleep_enable;        // 1: IO 0x3A bit 0
  uint8_t sleep_mode;          // 3: IO 0x3A bits 3:1
  uint8_t vlm_control;         // 8: IO 0x34 bits 0-2 level, bit 6 interrupt enable
  uint8_t vlm_status;          // 1: IO 0x34 bit 7
  uint8_t vlm_sync;            // 2: low-voltage input synchroniser
  uint8_t low_voltage_input;   // 1: model input, nothing drives it

  // -- watchdog (units/watchdog.cpp)
  uint32_t watchdog_divider;   // 21: one bit per ripple stage
  uint8_t watchdog_enable;     // 1: divider running
  uint8_t watchdog_timeout;    // 1: the selected tap was reached
  uint8_t watchdog_toggle;     // 1: flips on each timeout
  uint8_t watchdog_toggle_sync;  // 3: bits 1:0 synchroniser, bit 2 last synchronised value
  uint8_t watchdog_event;      // 1: a timeout reached the flag's clock domain in this clock
  uint8_t watchdog_irq_flag;   // 1: IO 0x31 bit 7
  uint8_t watchdog_irq_enable;  // 1: IO 0x31 bit 6
  uint8_t watchdog_on;         // 1: IO 0x31 bit 3, the enable as written
  uint8_t watchdog_on_sync;    // 1: the enable as read
  uint8_t watchdog_prescaler;  // 4: IO 0x31 bits 2:0 and 5
  uint8_t watchdog_divider_reset;  // 1

  // -- reset sources, flags and model status (units/reset.cpp)
  uint8_t reset_sources;       // 5
  uint8_t ext_bod_idle;        // 1
  uint8_t reset_any;           // 1
  uint8_t por_flag;            // 1: status bit 0
  uint8_t reset_latch;         // 1
  uint8_t reset_sync_osc;      // 2: stages (bit 1 the output, status bit 1)
  uint8_t reset_sync_sys;      // 2: stages (bit 1 the output, status bit 2)
  uint8_t reset_active;        // 1: status bit 3
  uint8_t reset_input_level;   // 1: status bit 4
  uint8_t reset_input_sync;    // 2: stages (status bit 5)
  uint8_t reset_active_slow;   // 2: stages (status bit 7)
  uint8_t reset_any_sync;      // 2: stages
  uint8_t clock_ready;         // 3
  uint8_t clock_request_sync;  // 2: source 1's request carried into its own clock
  uint8_t startup_count;       // 3: source 1's start-up counter
  uint8_t reset_clear;         // 1
  uint8_t reset_flags;         // 4: IO 0x3B
  uint8_t reset_flag_clear;    // 4
  uint8_t reset_active_net;    // 1
  uint8_t cpu_reset;           // 1
  uint8_t reset_request_last;  // 1: reset_request bit 0 as last seen (clears pin_input on its rise)

  // -- CPU core, clocked state (units/cpu.cpp)
  uint16_t fetch_pc;           // 9
  uint16_t pc_word;            // 9
  uint16_t stack_pointer;      // 7
  uint8_t status_register;     // 8
  uint16_t instruction_register;  // 16
  uint8_t instruction_cycle;   // 2
  uint8_t sequencer_flag;      // 1
  uint8_t ccp_state;           // 8: 0 locked, 1 and 2 the unlocked classes
  uint8_t ccp_counter;         // 2
  uint8_t io16_register;       // 2: IO 0x16
  uint16_t z_copy;             // 16: r31:r30 after the last CPU clock edge
  uint64_t cycle_counter;      // 64
  uint64_t lifetime_counter;   // 64

  // -- CPU core, decode (units/cpu_decode.cpp)
  uint32_t decode_ctrl;        // 28: control word
  uint8_t rd_write;            // 1
  uint8_t rd_index;            // 4
  uint8_t rr_index;            // 4
  uint8_t write_index;         // 4
  uint8_t bit_index;           // 3
  uint16_t imm_word;           // 16
  uint8_t addr_field;          // 7
  uint8_t io_bit_op;           // 2: 0 write, 1 clear bits, 2 set bits
  uint8_t skip_next;           // 1
  uint8_t stack_access;        // 1
  uint8_t jump_to_z;           // 1
  uint8_t instr_done;          // 1
  uint8_t irq_take;            // 1
  uint8_t irq_ack;             // 1
  uint8_t irq_vector_jump;     // 1
  uint8_t irq_entry_end;       // 1
  uint16_t seq_flags;          // 11
  uint8_t fetch_allow;         // 1
  uint8_t flush_request;       // 1: a completing skip loads the instruction register with 0
  uint8_t core_hold;           // 1: the core is held (it sleeps)
  uint8_t io_hold;             // 1: selected slave holds the bus

  // -- CPU core, datapath (units/cpu_datapath.cpp)
  uint8_t op_a_reg, op_b_low, op_b_high, carry_in;  // register read ports
  uint8_t reg_bit;             // 1
  uint8_t op_b_sel;            // 8
  uint16_t data_addr;          // 16
  uint8_t cpu_wdata;           // 8
  uint16_t adder_sum;          // 16
  uint16_t alu_result;         // 16
  uint8_t flag_c, alu_zero, flag_n, flag_v, flag_s, flag_h;
  uint8_t sreg_sp_read;        // 1
  uint8_t sreg_sp_data;        // 8
  uint8_t cpu_io_read, cpu_io_write;

  // -- data-space bus (units/bus.cpp)
  uint8_t bus_select;          // 8: one-hot slave select
  uint8_t slave_read, slave_write;  // 8 each
  uint8_t io_rdata;            // 8
  uint8_t io_wait;             // 1
  uint8_t sreg_write;          // 1
  uint8_t irq_request;         // 1
  uint8_t io_read_byte;        // 8: slave 0's read byte
  uint8_t register_read_data;  // 8: what a register write takes from the bus (bypass included)

  // -- interrupts (units/irq.cpp)
  uint16_t irq_pending;        // 15
  uint8_t irq_vector;          // 4
  uint8_t irq_ack_allowed;     // 1

  // -- NVM controller and read path (units/nvm.cpp)
  uint8_t nvm_command;         // 8: IO 0x33
  uint8_t nvm_busy;            // 1: IO 0x32 bit 7
  uint8_t nvm_cmd_valid;       // 1
  uint8_t nvm_store_accept;    // 1
  uint16_t nvm_word;           // 16
  uint8_t nvm_area;            // 6
  uint8_t nvm_data_ready;      // 1
  uint8_t nvm_hl_state;        // 2
  uint8_t nvm_hl_busy;         // 1: registered busy of the CPU side
  uint8_t nvm_hl_request;      // 1: registered request to the asynchronous side
  uint8_t nvm_ack_sync;        // 2: acknowledge synchroniser (CPU side)
  uint8_t nvm_req_sync;        // 2: request synchroniser (asynchronous side)
  uint8_t nvm_asy_state;       // 2
  uint8_t nvm_asy_ack;         // 1
  uint8_t nvm_asy_busy;        // 1
  uint8_t nvm_cmd_latched;     // 8
  uint8_t nvm_area_latched;    // 6
  uint8_t nvm_word_latched;    // 2
  uint8_t nvm_mode;            // 2: held at 0
  uint8_t nvm_go;              // 1
  uint8_t nvm_target;          // 6
  uint8_t nvm_enable_flag;     // 1
  uint8_t nvm_block;           // 1
  uint8_t nvm_slave_sel;       // 6
  uint16_t nvm_addr;           // 10
  uint8_t nvm_read_byte;       // 8
  uint8_t fetch_wait;          // 1
  uint16_t fetch_word;         // 16
  uint8_t op_request;          // 4: R1..R4
  uint8_t op_state;            // 4
  uint8_t op_done;             // 1
  uint8_t op_pulse;            // 1
  uint8_t nvm_complete;        // 1: c1 | c2 | c3 | op_done
  uint8_t nvm_timing_state;    // 3
  uint16_t nvm_delay;          // 13
  uint8_t nvm_timing_done;     // 1

  // -- watch monitor: the CPU's last data access and register write
  uint16_t watch_data_address;  // data address of the access
  uint8_t watch_data_kind;      // 2 write, 4 read, 0 none
  uint8_t watch_reg_index;      // register number 16..31 written
  uint8_t watch_reg_kind;       // 2 when a register was written

  // -- ports, pin-change and external interrupts, comparator (units/ports.cpp)
  uint8_t port_a_dir, port_a_out, port_a_pullup;  // 8 each: IO 0x01, 0x02, 0x03
  uint8_t port_b_dir, port_b_out, port_b_pullup;  // 4 each: IO 0x05, 0x06, 0x07
  uint16_t pin_sync;           // 12: second pin-input stage, read by the CPU at 0x00/0x04
  uint16_t pin_sync_prev;      // 12: pin_sync of the previous IO clock
  uint16_t dir_copy;           // 12: direction copies handed to the pins (1 output)
  uint8_t pcmask_a;            // 8: IO 0x0F
  uint8_t pcmask_b;            // 4: IO 0x10
  uint8_t pc_control;          // 2: IO 0x12
  uint8_t pc_flags;            // 2: IO 0x11
  uint8_t pc_event_sync[2];    // 2 each: the two groups' change events through two stages
  uint16_t pin_change;         // 12: synchronised pins changed since the last IO clock, masked
  uint8_t exint_enable;        // 1: IO 0x13
  uint8_t exint_sense;         // 2: IO 0x15
  uint8_t exint_stages;        // 2: the external-interrupt event through two stages
  uint8_t exint_edges;         // 2: bit 0 rising, bit 1 falling edge of pin 9 in the last IO clock
  uint8_t exint_event;         // 1
  uint8_t acomp_control;       // 8: IO 0x1F (bit 5 the synchronised output)
  uint8_t acomp_sync;          // 2
  uint8_t acomp_input;         // 1: model input, nothing drives it
  uint8_t io1e_register;       // 2: IO 0x1E
  uint16_t pin_level;          // 12
  uint16_t pin_sample_enable;  // 12

  uint16_t pin_input;           // 12: first pin-input stage
  uint8_t exint_flag;           // 1: IO 0x14 bit 0 as read
  uint8_t exint_clear;          // 1: IO 0x14 bit 0 as the debugger last wrote it
  uint8_t interrupt_flag_image;  // 7: peripheral flags the ADC's auto trigger selects from

  // -- timer prescaler (units/ports.cpp, IO clock)
  uint16_t timer_prescaler_count;  // 10
  uint16_t timer_prescaler_ticks;  // 10: bit k set when count bit k fell in the last IO clock
  uint8_t timer_sync_control;      // 8: IO 0x2F bits 7, 1, 0
  uint8_t timer_ext_edges;         // 2: bit 0 rising, bit 1 falling edge of pin 0 in the last IO clock

  // -- 16-bit timer (units/timer.cpp)
  uint16_t timer_capture;      // 16: IO 0x22/0x23
  uint16_t timer_compare_b;    // 16: IO 0x24/0x25 (active value)
  uint16_t timer_compare_a;    // 16: IO 0x26/0x27 (active value)
  uint16_t timer_count;        // 16: IO 0x28/0x29
  uint16_t timer_buffer_a;     // 16
  uint16_t timer_buffer_b;     // 16
  uint8_t timer_flags;         // 8: IO 0x2A bits 0, 1, 2, 5
  uint8_t timer_mask;          // 8: IO 0x2B bits 0, 1, 2, 5
  uint8_t timer_control_b;     // 8: IO 0x2D
  uint8_t timer_control_a;     // 8: IO 0x2E
  uint8_t timer_temp;          // 8: high-byte buffer of 16-bit accesses
  uint8_t timer_count_written; // 1
  uint8_t timer_direction;     // 1: 1 counting up
  uint8_t timer_filter_state;  // 3: input-capture noise canceller
  uint8_t timer_outputs;       // 2: bit 0 output A level, bit 1 output B level
  uint8_t timer_force_byte;    // 8: IO 0x2C as the debugger wrote it (the CPU's writes are strobes)

  // -- ADC interface (units/adc.cpp)
  uint8_t adc_control_a;       // 8: IO 0x1D (bit 6 as stored is unused: the start bit reads the state)
  uint8_t adc_control_b;       // 8: IO 0x1C bits 0-3, 7
  uint8_t adc_mux;             // 8: IO 0x1B bits 0-1, 6-7
  uint8_t adc_input_disable;   // 8: IO 0x17
  uint16_t adc_result;         // 16: IO 0x19/0x1A
  uint8_t adc_prescaler;       // 7
  uint8_t adc_state;           // 3
  uint8_t adc_step;            // 4
  uint16_t adc_trial;          // 10
  uint16_t adc_sar;            // 10
  uint8_t adc_result_lock;     // 1
  uint8_t adc_start_request;   // 1
  uint8_t adc_done;            // 1
  uint8_t adc_trigger_sample;  // 1: the selected trigger bit at the last ADC clock
  uint8_t adc_input;           // 1: comparator decision, a model input nothing drives

  // -- serial unit (units/serial.cpp)
  uint16_t serial_baud;          // 12: IO 0x09 and 0x0A bits 3:0
  uint8_t serial_control_b;      // 8: IO 0x0B bits 7, 6 (start flag), 5
  uint8_t serial_control_c;      // 8: IO 0x0C: serial_mode 7:6, parity_mode 5:4, two_stop_bits 3, size 2:1, polarity 0
  uint8_t serial_control_d;      // 8: IO 0x0D bits 7:2 (rx_enable bit 4, transmit enable bit 3)
  uint8_t serial_control_e;      // 2: IO 0x0E bit 1 double_speed, bit 0 multi-processor mode
  uint8_t serial_tx_complete;    // 1: IO 0x0E bit 6
  uint8_t char_size;             // 3
  uint16_t serial_baud_counter;  // 12
  uint8_t serial_baud_restart;   // 1
  uint8_t serial_sample_counter; // 4
  uint8_t serial_clock_level;    // 1
  uint8_t serial_clock_out;      // 1
  uint8_t sync_internal_clock;   // 1: every pass; the unit drives pin 9
  uint16_t serial_tx_buffer;     // 9
  uint8_t serial_tx_pending;     // 1
  uint8_t serial_tx_enable_at_write;  // 1
  uint16_t serial_tx_stage;      // 9
  uint8_t tx_data_ready;         // 1
  uint16_t serial_tx_shift;      // 10
  uint8_t serial_tx_parity;      // 1
  uint8_t serial_tx_line;        // 1: every pass, driven on pin 10
  uint8_t serial_data_empty;     // 1: every pass, IO 0x0E bit 5
  uint8_t tx_frame_state;        // 4
  uint8_t tx_active;             // 1: every pass
  uint8_t serial_rx_sample;      // 1
  uint8_t serial_rx_sample_prev; // 1
  uint8_t serial_rx_history;     // 2
  uint8_t rx_line_high;          // 1
  uint8_t rx_start_seen;         // 1
  uint8_t rx_sample_state;       // 4
  uint8_t rx_bit_count;          // 4
  uint16_t serial_rx_shift;      // 10
  uint8_t serial_rx_parity;      // 1
  uint8_t serial_rx_stop_hold;   // 1
  uint8_t serial_rx_waiting;     // 1
  uint8_t serial_rx_overrun;     // 1
  uint16_t serial_rx_queue[2];   // 12 each: 8:0 data, 9 parity mismatch, 10 stop bit, 11 overrun
  uint8_t serial_rx_write_index, serial_rx_read_index;  // 1 each
  uint8_t serial_rx_complete;    // 1: IO 0x0E bit 7
  uint8_t serial_rx_full;        // 1
  uint8_t serial_rx_busy;        // 1
  uint8_t serial_rx_busy_prev;   // 1
  uint8_t serial_rx_enable_prev; // 1
  uint16_t serial_rx_data;       // 12: the head entry masked to the character size
  uint8_t serial_clock_history;  // 2
  uint8_t serial_clock_pin_sample;  // 1: pin 9 at the last serial clock
  uint8_t serial_idle_history;   // 3

  uint8_t state_end_;
  // ---------------------------------------------------------------------------

  explicit Vsim_top(const char* name = "TOP");
  ~Vsim_top() override;
  Vsim_top(const Vsim_top&) = delete;
  Vsim_top& operator=(const Vsim_top&) = delete;

  void __Vconfigure(Vsim_top__Syms* symbols, bool first);
  void _ctor_var_reset();
  void final();

  // Evaluation (schedule.cpp).
  void eval() override;
  static void _eval(Vsim_top__Syms* symbols);
  static void _eval_initial(Vsim_top__Syms* symbols);
  static void _eval_settle(Vsim_top__Syms* symbols);
  static void _eval_initial_loop(Vsim_top__Syms* symbols);
  static uint64_t _change_request(Vsim_top__Syms* symbols);
  // Power-up contents: erased flash and sections, clock anchors, counters.
  static void _initial__TOP__1(Vsim_top__Syms* symbols);

#include "families/common/dpi_members.inc"
};

// The model's symbol table: one per model object.
class Vsim_top__Syms final : public VerilatedSyms {
 public:
  const char* model_name;
  bool activity_flag;      // set before every evaluation pass
  bool initialised_flag;   // set by the initial loop of the first eval
  Vsim_top* top_model;
  VerilatedScope sim_top_scope;  // "TOP.sim_top", exporting the bridge bodies

  Vsim_top__Syms(Vsim_top* top, const char* name);
};
