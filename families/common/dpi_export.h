// Debug-bridge call path shared by the generated models of the Qix families.
//
// A generated model registers the bodies of its debug-bridge operations as the
// exported functions of its runtime scope; each virtual dpi wrapper finds the
// body of the same name in that scope and calls it with the scope's symbol
// table. The wrapper makes its own model's scope the runtime's current scope
// first, so a call always acts on the model object it is made on, even when
// several models live in one process.
#pragma once

#include <cstddef>

#include "verilated.h"

namespace kivo {
namespace dpi {

// One exported body: the registered name and the function it stands for.
struct ExportEntry {
  const char* name;
  void* body;
};

// Registers the bodies of a scope in the runtime's two passes: pass 0 gives
// every name its process-wide number and sizes the scope's table, pass 1
// stores each body under its name's number.
inline void registerExports(VerilatedScope& scope, const ExportEntry* entries, std::size_t count) {
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < count; ++i) scope.exportInsert(pass, entries[i].name, entries[i].body);
  }
}

// The process-wide function number of one export name, looked up on first use
// and kept for the life of the process (numbers never change once given).
class ExportNumber {
 public:
  explicit constexpr ExportNumber(const char* name) : name_(name) {}
  int get() {
    if (number_ < 0) number_ = Verilated::exportFuncNum(name_);
    return number_;
  }

 private:
  const char* name_;
  int number_ = -1;
};

// Makes `own` the current scope and returns the body registered under the
// operation's number. A scope without that number stops the process through
// the runtime's fatal error, as the runtime does for any unknown export.
template <class Fn>
inline Fn* bind(const VerilatedScope* own, ExportNumber& number) {
  Verilated::dpiScope(own);
  // `own` is now the current scope: look up in it directly rather than read
  // the runtime's thread-local current scope back.
  return reinterpret_cast<Fn*>(VerilatedScope::exportFind(own, number.get()));
}

// Called by a model's destructor: the runtime must not keep pointing at a
// scope that is about to disappear.
inline void releaseScope(const VerilatedScope* own) {
  if (Verilated::dpiScope() == own) Verilated::dpiScope(nullptr);
}

}  // namespace dpi
}  // namespace kivo
