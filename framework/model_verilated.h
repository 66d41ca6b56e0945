// The contract between the device framework and a generated device model.
//
// The framework never touches a model's state: everything goes through these
// virtual operations, in this fixed slot order. Values other than the core
// index pass through pointers to 32-bit words (64-bit values as two words, low
// word first); the core index passes by value, last.
//
// A model of the reduced-core family has no system-information operation, so
// its later slots come one earlier. Such a deliverable is built with
// KIVO_MODEL_NO_SIB defined; the framework then never names dpiGetSib.
#pragma once

#include <cstdint>

class model_verilated {
 public:
  virtual ~model_verilated() {}

  // Brings the model's state up to date after its inputs changed, repeating
  // its evaluation until nothing changes. The first call after construction
  // also settles all combinational logic.
  virtual void eval() = 0;

  virtual void dpiGetLifetimeCounter(uint32_t* value /*2 words*/) = 0;
  virtual void dpiSetLifetimeCounter(const uint32_t* value /*2 words*/) = 0;
  // The three signature bytes, first byte in bits 16..23.
  virtual uint32_t dpiGetSignature(const uint32_t* unused) = 0;
#ifndef KIVO_MODEL_NO_SIB
  virtual void dpiGetSib(uint32_t* text /*8 words*/) = 0;
#endif
  virtual void dpiSetDevSel(const uint32_t* selector, const uint32_t* extra) = 0;
  // Toggles every clock input that is due at sc_time_stamp(); writes 1 to
  // *changed when it toggled at least one, else 0.
  virtual void dpiTick(uint32_t* changed) = 0;
  virtual double dpiGetTimeStep() = 0;
  virtual uint32_t dpiGetMainClk() = 0;
  virtual uint32_t dpiGetPC(int core) = 0;  // byte address
  virtual uint32_t dpiGetInstr(int core) = 0;
  virtual uint32_t dpiGetSP(int core) = 0;
  virtual uint32_t dpiGetSreg(int core) = 0;
  virtual uint32_t dpiPeekReg(const uint32_t* reg, int core) = 0;
  virtual void dpiPokeReg(const uint32_t* reg, const uint32_t* value, int core) = 0;
  virtual void dpiSetPC(const uint32_t* wordPc, int core) = 0;  // word address
  virtual void dpiSetSP(const uint32_t* sp, int core) = 0;
  virtual void dpiSetSreg(const uint32_t* sreg, int core) = 0;
  virtual void dpiGetCycleCounter(uint32_t* value /*2 words*/, int core) = 0;
  virtual void dpiSetCycleCounter(const uint32_t* value /*2 words*/, int core) = 0;
  virtual void dpiStartReset(const uint32_t* kind, int core) = 0;
  virtual void dpiStopReset(int core) = 0;
  // Reads up to *length bytes (at most 4) at address of segment, little-endian
  // into *data; *length comes back as the number served (0: nothing there).
  virtual void dpiPeekMemory(const uint32_t* address, uint32_t* length, const uint32_t* segment,
                             uint32_t* data, int core) = 0;
  virtual void dpiPokeMemory(const uint32_t* address, uint32_t* length, const uint32_t* segment,
                             const uint32_t* data, int core) = 0;
  virtual uint32_t dpiPeekFuses(const uint32_t* address) = 0;
  virtual void dpiPokeFuses(const uint32_t* address, const uint32_t* value) = 0;
  // Bit n set: watch kinds whose value >> 1 equals n are supported.
  virtual uint32_t dpiGetSupportedAccessType(const uint32_t* segment, int core) = 0;
  // Hit address of the last recorded access inside [address, address+length)
  // with a kind among *kinds, or 0xFFFFFFFF. On a hit the low three bits of
  // *kinds become the kind seen.
  virtual uint32_t dpiCheckWatchHit(const uint32_t* address, const uint32_t* length,
                                    uint32_t* kinds, const uint32_t* segment, int core) = 0;
  // Bit 0: reset active; bit 1: the processor sleeps.
  virtual uint32_t dpiGetModelState(int core) = 0;
  virtual uint32_t dpiInstrFinished(int core) = 0;
};

constexpr uint32_t kNoWatchHit = 0xFFFFFFFFu;
constexpr uint32_t kModelStateReset = 1u;
constexpr uint32_t kModelStateSleep = 2u;
