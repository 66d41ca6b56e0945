// Registry of debug variables: named pieces of a generated model's state with
// their widths, kept per model-runtime scope, looked up by exact name,
// printed by pattern and set from command-line style arguments.
#pragma once

class VerilatedScope;

struct VerilatedDbgVar {
  const char* name;    // not copied: must outlive the registry
  void* data;          // least significant byte first
  int bits;
  const char* auxText;
  int auxValue;
  int range0[2];
  int range1[2];
  int dims;

  // Prints the variable on standard output; returns its width.
  int print(int argc, char** argv) const;
  // Stores a value (one argument) or patches bytes (offset, then values or
  // "." to skip a byte); 1 when the arguments were taken, 0 when refused.
  int set(int argc, char** argv);
};

// Registers a variable in the scope's table; after dims come two ints per
// dimension. A second registration of a name keeps the first.
void dbgVarInsert(const VerilatedScope* scope, const char* name, void* data, int bits,
                  const char* auxText, int auxValue, int dims, ...);
// The variable of exactly that name, or null.
VerilatedDbgVar* dbgvarFind(const VerilatedScope* scope, const char* name);
// Prints every variable whose name matches the extended regular expression
// argv[0], passing the other arguments to print.
bool printDbgVar(const VerilatedScope* scope, int argc, char** argv);
// Sets the variable named argv[0] from the other arguments.
bool setDbgVar(const VerilatedScope* scope, int argc, char** argv);
bool varDebug(const VerilatedScope* scope, const char* command, char* arg);
// Drops the scope's table; a model calls it before destroying the scope.
void dbgVarForget(const VerilatedScope* scope);
