// Arm: the second core class of the WA deliverable. It maps the host's
// register ids onto the model's debug bridge and answers its own
// break-instruction test and core properties. No WA device creates one (the
// device configuration creates a Qix8 core); it serves every memory segment,
// fuses and lock byte included, through the core's memory facade.
#pragma once

#include "framework/model_core.h"

class Arm : public Model_core {
 public:
  Arm(Model_device* device, int coreIndex);

  int peekReg(int id, unsigned long* value) override;
  int pokeReg(int id, unsigned long value) override;
  void core_init() override;
  void core_config(const char* name) override;
  int core_reset(ResetType type) override;
  // True for the 512 words whose bits 5:0 and 14 read 0x403E.
  bool core_isBreakInstr(unsigned instruction) override;
  int core_getIntProperty(int id, unsigned long* value) override;
  int core_setIntProperty(int id, unsigned long value) override;
};
