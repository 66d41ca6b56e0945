#include "tests/wa/wa_fixture.h"
using namespace wa_test;
TEST(Scratch, Boot) {
  WaDevice d;
  std::printf("ctor output: %s", d.output().c_str());
  d.load(R"(
        ldi r16, 5
loop:   inc r16
        mov r17, r16
        bra loop
)");
  std::string out = d.reset();
  std::printf("reset: %s pc=%lu ir=%04x sp=%x status=%x\n", out.c_str(), d.pc(), d.m().instruction_register, d.m().stack_pointer, d.m().model_status);
  for (int i = 0; i < 10; ++i) { d.cycle(); std::printf("pc=%lu ir=%04x r16=%d r17=%d\n", d.pc(), d.m().instruction_register, d.reg(16), d.reg(17)); }
}
