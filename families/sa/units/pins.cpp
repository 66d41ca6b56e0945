// Pin input synchronisers: the flip-flops through which the port inputs
// cross into the clock domains that use them. Each instance has its own
// sample clock, a net of the combinational network; instance i is bit i - 1
// of the vectors below.
//
// - Three-stage (17 instances): at each rise of the clock the output takes
//   stage 2, stage 2 stage 1, stage 1 the input, so a new level reaches the
//   output at the third rise. The output is 0 while sys_reset is high; the
//   stages clear while pin_sync_reset is high. The pass runs the three parts
//   apart: a copy of stage 1 and the output early, the shift later (after
//   the block that makes the inputs).
// - Two-stage (5): the first chain clears on its own reset net and its
//   stage 2 also lands in one bit of a collecting vector; a second chain on
//   the same clock clears on pin_sync_reset.
// - Flags (11): a rise of the clock sets the flag while its reset net is
//   low; a rise of the reset net clears it.
//
// Resets are read as levels: each reset net is made after the steps that
// test it, so at their place in the pass it holds the previous pass's value.
#include "families/sa/slots.h"
#include "families/sa/state.h"

namespace {

bool level(const Vsim_top& m, uint16_t slot) { return m.clock_net[slot] & 1u; }

template <class T>
void put(T& v, unsigned bit, bool value) {
  v = static_cast<T>((v & ~(T{1} << bit)) | (T{value} << bit));
}
template <class T>
bool get(T v, unsigned bit) {
  return (v >> bit) & 1u;
}

struct PinSync {
  // Two-stage instance i's bit of its collecting vector.
  static uint8_t& pairVector(Vsim_top& m, unsigned i) {
    return i == 1 ? m.pin_vector_c : i <= 3 ? m.pin_vector_b : m.pin_vector_a;
  }
  static constexpr unsigned kPairVectorBit[6] = {0, 2, 2, 6, 2, 6};

  template <unsigned I>
  static void copy(Vsim_top& m) {
    constexpr unsigned b = I - 1;
    put(m.pin_stage1_copy, b, get(m.pin_stage1, b));
  }

  template <unsigned I>
  static void output(Vsim_top& m) {
    constexpr unsigned b = I - 1;
    put(m.pin_out, b, get(m.pin_stage2, b) && !level(m, sa::slot::kSysReset));
  }

  template <unsigned I>
  static void shift(Vsim_top& m) {
    constexpr unsigned b = I - 1;
    if (level(m, sa::slot::kPinSyncReset)) {
      put(m.pin_stage2, b, false);
      put(m.pin_stage1, b, false);
      put(m.pin_stage1_copy, b, false);
      return;
    }
    put(m.pin_stage2, b, get(m.pin_stage1, b));
    put(m.pin_stage1, b, get(m.pin_sync_in, b));
    put(m.pin_stage1_copy, b, get(m.pin_sync_in, b));
  }

  template <unsigned I, unsigned ResetTrigger>
  static void pairMain(Vsim_top& m) {
    constexpr unsigned b = I - 1;
    uint8_t& vector = pairVector(m, I);
    if (level(m, sa::slot::trigger(ResetTrigger))) {
      put(m.pin_pair_stage1, b, false);
      put(m.pin_pair_stage2, b, false);
      put(vector, kPairVectorBit[I], false);
      return;
    }
    const bool stage1 = get(m.pin_pair_stage1, b);
    put(m.pin_pair_stage2, b, stage1);
    put(vector, kPairVectorBit[I], stage1);
    put(m.pin_pair_stage1, b, m.pin_pair_in[b] != 0);
  }

  template <unsigned I>
  static void pairAux(Vsim_top& m) {
    constexpr unsigned b = I - 1;
    if (level(m, sa::slot::kPinSyncReset)) {
      put(m.pin_aux_stage1, b, false);
      put(m.pin_aux_stage2, b, false);
      return;
    }
    put(m.pin_aux_stage2, b, get(m.pin_aux_stage1, b));
    put(m.pin_aux_stage1, b, get(m.pin_aux_in, b));
  }

  template <unsigned I, unsigned ResetTrigger>
  static void flag(Vsim_top& m) {
    put(m.pin_flag, I - 1, !level(m, sa::slot::trigger(ResetTrigger)));
  }
};

}  // namespace

void Vsim_top::pin_s284(Vsim_top__Syms* syms) { PinSync::pairMain<1, 65>(*syms->top_model); }
void Vsim_top::pin_s285(Vsim_top__Syms* syms) { PinSync::pairAux<1>(*syms->top_model); }
void Vsim_top::pin_s286(Vsim_top__Syms* syms) { PinSync::copy<1>(*syms->top_model); }
void Vsim_top::pin_s287(Vsim_top__Syms* syms) { PinSync::output<1>(*syms->top_model); }
void Vsim_top::pin_s288(Vsim_top__Syms* syms) { PinSync::copy<2>(*syms->top_model); }
void Vsim_top::pin_s289(Vsim_top__Syms* syms) { PinSync::output<2>(*syms->top_model); }
void Vsim_top::pin_s290(Vsim_top__Syms* syms) { PinSync::copy<3>(*syms->top_model); }
void Vsim_top::pin_s291(Vsim_top__Syms* syms) { PinSync::output<3>(*syms->top_model); }
void Vsim_top::pin_s292(Vsim_top__Syms* syms) { PinSync::copy<4>(*syms->top_model); }
void Vsim_top::pin_s293(Vsim_top__Syms* syms) { PinSync::output<4>(*syms->top_model); }
void Vsim_top::pin_s294(Vsim_top__Syms* syms) { PinSync::copy<5>(*syms->top_model); }
void Vsim_top::pin_s295(Vsim_top__Syms* syms) { PinSync::output<5>(*syms->top_model); }
void Vsim_top::pin_s296(Vsim_top__Syms* syms) { PinSync::pairMain<2, 47>(*syms->top_model); }
void Vsim_top::pin_s297(Vsim_top__Syms* syms) { PinSync::pairAux<2>(*syms->top_model); }
void Vsim_top::pin_s298(Vsim_top__Syms* syms) { PinSync::pairMain<3, 56>(*syms->top_model); }
void Vsim_top::pin_s299(Vsim_top__Syms* syms) { PinSync::pairAux<3>(*syms->top_model); }
void Vsim_top::pin_s300(Vsim_top__Syms* syms) { PinSync::copy<6>(*syms->top_model); }
void Vsim_top::pin_s301(Vsim_top__Syms* syms) { PinSync::output<6>(*syms->top_model); }
void Vsim_top::pin_s302(Vsim_top__Syms* syms) { PinSync::copy<7>(*syms->top_model); }
void Vsim_top::pin_s303(Vsim_top__Syms* syms) { PinSync::output<7>(*syms->top_model); }
void Vsim_top::pin_s304(Vsim_top__Syms* syms) { PinSync::copy<8>(*syms->top_model); }
void Vsim_top::pin_s305(Vsim_top__Syms* syms) { PinSync::output<8>(*syms->top_model); }
void Vsim_top::pin_s306(Vsim_top__Syms* syms) { PinSync::copy<9>(*syms->top_model); }
void Vsim_top::pin_s307(Vsim_top__Syms* syms) { PinSync::output<9>(*syms->top_model); }
void Vsim_top::pin_s308(Vsim_top__Syms* syms) { PinSync::copy<10>(*syms->top_model); }
void Vsim_top::pin_s309(Vsim_top__Syms* syms) { PinSync::output<10>(*syms->top_model); }
void Vsim_top::pin_s310(Vsim_top__Syms* syms) { PinSync::copy<11>(*syms->top_model); }
void Vsim_top::pin_s311(Vsim_top__Syms* syms) { PinSync::output<11>(*syms->top_model); }
void Vsim_top::pin_s321(Vsim_top__Syms* syms) { PinSync::shift<1>(*syms->top_model); }
void Vsim_top::pin_s322(Vsim_top__Syms* syms) { PinSync::shift<2>(*syms->top_model); }
void Vsim_top::pin_s323(Vsim_top__Syms* syms) { PinSync::shift<3>(*syms->top_model); }
void Vsim_top::pin_s324(Vsim_top__Syms* syms) { PinSync::shift<4>(*syms->top_model); }
void Vsim_top::pin_s325(Vsim_top__Syms* syms) { PinSync::shift<5>(*syms->top_model); }
void Vsim_top::pin_s326(Vsim_top__Syms* syms) { PinSync::shift<6>(*syms->top_model); }
void Vsim_top::pin_s327(Vsim_top__Syms* syms) { PinSync::shift<7>(*syms->top_model); }
void Vsim_top::pin_s328(Vsim_top__Syms* syms) { PinSync::shift<8>(*syms->top_model); }
void Vsim_top::pin_s329(Vsim_top__Syms* syms) { PinSync::shift<9>(*syms->top_model); }
void Vsim_top::pin_s330(Vsim_top__Syms* syms) { PinSync::shift<10>(*syms->top_model); }
void Vsim_top::pin_s331(Vsim_top__Syms* syms) { PinSync::shift<11>(*syms->top_model); }
void Vsim_top::pin_s332(Vsim_top__Syms* syms) { PinSync::flag<1, 11>(*syms->top_model); }
void Vsim_top::pin_s333(Vsim_top__Syms* syms) { PinSync::flag<2, 67>(*syms->top_model); }
void Vsim_top::pin_s334(Vsim_top__Syms* syms) { PinSync::flag<3, 69>(*syms->top_model); }
void Vsim_top::pin_s335(Vsim_top__Syms* syms) { PinSync::flag<4, 49>(*syms->top_model); }
void Vsim_top::pin_s336(Vsim_top__Syms* syms) { PinSync::flag<5, 51>(*syms->top_model); }
void Vsim_top::pin_s337(Vsim_top__Syms* syms) { PinSync::flag<6, 58>(*syms->top_model); }
void Vsim_top::pin_s338(Vsim_top__Syms* syms) { PinSync::flag<7, 60>(*syms->top_model); }
void Vsim_top::pin_s339(Vsim_top__Syms* syms) { PinSync::pairMain<4, 29>(*syms->top_model); }
void Vsim_top::pin_s340(Vsim_top__Syms* syms) { PinSync::pairAux<4>(*syms->top_model); }
void Vsim_top::pin_s341(Vsim_top__Syms* syms) { PinSync::pairMain<5, 38>(*syms->top_model); }
void Vsim_top::pin_s342(Vsim_top__Syms* syms) { PinSync::pairAux<5>(*syms->top_model); }
void Vsim_top::pin_s343(Vsim_top__Syms* syms) { PinSync::copy<12>(*syms->top_model); }
void Vsim_top::pin_s344(Vsim_top__Syms* syms) { PinSync::output<12>(*syms->top_model); }
void Vsim_top::pin_s345(Vsim_top__Syms* syms) { PinSync::copy<13>(*syms->top_model); }
void Vsim_top::pin_s346(Vsim_top__Syms* syms) { PinSync::output<13>(*syms->top_model); }
void Vsim_top::pin_s347(Vsim_top__Syms* syms) { PinSync::copy<14>(*syms->top_model); }
void Vsim_top::pin_s348(Vsim_top__Syms* syms) { PinSync::output<14>(*syms->top_model); }
void Vsim_top::pin_s349(Vsim_top__Syms* syms) { PinSync::copy<15>(*syms->top_model); }
void Vsim_top::pin_s350(Vsim_top__Syms* syms) { PinSync::output<15>(*syms->top_model); }
void Vsim_top::pin_s351(Vsim_top__Syms* syms) { PinSync::copy<16>(*syms->top_model); }
void Vsim_top::pin_s352(Vsim_top__Syms* syms) { PinSync::output<16>(*syms->top_model); }
void Vsim_top::pin_s353(Vsim_top__Syms* syms) { PinSync::copy<17>(*syms->top_model); }
void Vsim_top::pin_s354(Vsim_top__Syms* syms) { PinSync::output<17>(*syms->top_model); }
void Vsim_top::pin_s358(Vsim_top__Syms* syms) { PinSync::shift<12>(*syms->top_model); }
void Vsim_top::pin_s359(Vsim_top__Syms* syms) { PinSync::shift<13>(*syms->top_model); }
void Vsim_top::pin_s360(Vsim_top__Syms* syms) { PinSync::shift<14>(*syms->top_model); }
void Vsim_top::pin_s361(Vsim_top__Syms* syms) { PinSync::shift<15>(*syms->top_model); }
void Vsim_top::pin_s362(Vsim_top__Syms* syms) { PinSync::shift<16>(*syms->top_model); }
void Vsim_top::pin_s363(Vsim_top__Syms* syms) { PinSync::shift<17>(*syms->top_model); }
void Vsim_top::pin_s364(Vsim_top__Syms* syms) { PinSync::flag<8, 31>(*syms->top_model); }
void Vsim_top::pin_s365(Vsim_top__Syms* syms) { PinSync::flag<9, 33>(*syms->top_model); }
void Vsim_top::pin_s366(Vsim_top__Syms* syms) { PinSync::flag<10, 40>(*syms->top_model); }
void Vsim_top::pin_s367(Vsim_top__Syms* syms) { PinSync::flag<11, 42>(*syms->top_model); }
