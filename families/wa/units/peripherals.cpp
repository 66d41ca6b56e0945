// The peripheral units' share of the bus and the interrupt word: the CPU's
// reads of their IO registers and their request bits, gathered from the
// ports (ports.cpp), the timer (timer.cpp), the ADC (adc.cpp) and the serial
// unit (serial.cpp). Addresses no unit serves read 0.
#include "families/wa/units/units.h"

namespace wa {

uint8_t peripheralIoRead(const Vsim_top& m, unsigned address) {
  bool served = false;
  uint8_t value = portIoRead(m, address, served);
  if (served) return value;
  value = timerIoRead(m, address, served);
  if (served) return value;
  value = adcIoRead(m, address, served);
  if (served) return value;
  return serialIoRead(m, address, served);
}

uint16_t peripheralRequests(const Vsim_top& m) { return portRequests(m) | timerRequests(m) | adcRequests(m) | serialRequests(m); }

}  // namespace wa
