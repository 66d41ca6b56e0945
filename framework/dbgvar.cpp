#include "framework/dbgvar.h"

#include <regex.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "verilated.h"

namespace {

struct NameLess {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
using DbgVarMap = std::map<const char*, VerilatedDbgVar, NameLess>;

// One table per scope. The runtime's scope class cannot carry it, so the
// tables live here, keyed by the scope's address.
std::map<const VerilatedScope*, std::unique_ptr<DbgVarMap>>& tables() {
  static std::map<const VerilatedScope*, std::unique_ptr<DbgVarMap>> registry;
  return registry;
}

DbgVarMap* tableOf(const VerilatedScope* scope) {
  if (!scope) return nullptr;
  auto it = tables().find(scope);
  return it == tables().end() ? nullptr : it->second.get();
}

void wrongFormat() { std::printf("ERROR: wrong set format, should not enter here\n"); }

// Width class of a variable: the bytes its storage holds as print and set see it.
size_t storageBytes(int bits) {
  if (bits <= 8) return 1;
  if (bits <= 16) return 2;
  if (bits <= 32) return 4;
  if (bits <= 64) return 8;
  return (static_cast<size_t>(bits) + 7) / 8;
}

// An unsigned number in decimal, hexadecimal after 0x or octal after 0.
bool parseUnsigned(const char* text, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 0);
  return end != text;
}

bool parseSigned(const char* text, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 0);
  return end != text;
}

}  // namespace

int VerilatedDbgVar::print(int argc, char** argv) const {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  if (bits <= 64) {
    uint64_t value = 0;
    if (bytes) {
      const size_t n = storageBytes(bits);
      for (size_t i = 0; i < n; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    }
    std::printf("%-60s  --  %d'h%0*lx\n", name, bits, (bits - 1) / 4 + 1,
                static_cast<unsigned long>(value));
    return bits;
  }
  // Wider variables: a dump of a byte range, clipped to the storage.
  const size_t total = storageBytes(bits);
  unsigned long start = 0;
  unsigned long count = total;
  if (argc >= 1) {
    if (!parseUnsigned(argv[0], start)) start = 0;
    count = start < total ? total - start : 0;
  }
  if (argc >= 2 && !parseUnsigned(argv[1], count)) count = 0;
  if (start > total) start = total;
  if (count > total - start) count = total - start;
  std::printf("%-60s  --  %d'h", name, bits);
  for (unsigned long offset = start; bytes && offset < start + count; ++offset) {
    if (offset % 16 == 0) std::printf("\n%04lx:", offset);
    std::printf(" %02x", bytes[offset]);
  }
  std::printf("\n");
  return bits;
}

int VerilatedDbgVar::set(int argc, char** argv) {
  unsigned char* bytes = static_cast<unsigned char*>(data);
  if (argc < 1) {
    wrongFormat();
    return 0;
  }
  if (argc == 1) {
    unsigned long value = 0;
    parseUnsigned(argv[0], value);
    const size_t n = bits <= 64 ? storageBytes(bits) : 1;
    for (size_t i = 0; bytes && i < n; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return 1;
  }
  long offset = 0;
  if (!parseSigned(argv[0], offset)) {
    std::printf("wrong address format\n");
    return 0;
  }
  // Bytes outside the storage are skipped: nothing beyond it is touched.
  const long total = static_cast<long>(storageBytes(bits));
  for (int i = 1; i < argc; ++i, ++offset) {
    if (argv[i][0] == '.') continue;
    unsigned long value = 0;
    if (!parseUnsigned(argv[i], value)) {
      std::printf("Bad value: %s\n", argv[i]);
      break;
    }
    if (bytes && offset >= 0 && offset < total) bytes[offset] = static_cast<unsigned char>(value);
  }
  return 1;
}

void dbgVarInsert(const VerilatedScope* scope, const char* name, void* data, int bits,
                  const char* auxText, int auxValue, int dims, ...) {
  if (!scope || !name) return;
  std::unique_ptr<DbgVarMap>& table = tables()[scope];
  if (!table) table.reset(new DbgVarMap);

  VerilatedDbgVar var{name, data, bits, auxText, auxValue, {0, 0}, {0, 0}, dims};
  va_list args;
  va_start(args, dims);
  for (int d = 0; d < dims; ++d) {
    const int low = va_arg(args, int);
    const int high = va_arg(args, int);
    if (d == 0) {
      var.range0[0] = low;
      var.range0[1] = high;
    } else if (d == 1) {
      var.range1[0] = low;
      var.range1[1] = high;
    } else {
      va_end(args);
      const std::string message =
          std::string("Unsupported multi-dimensional public varInsert: ") + name;
      vl_fatal(__FILE__, __LINE__, "", message.c_str());
      return;
    }
  }
  va_end(args);
  table->emplace(name, var);  // a name registered already keeps its first entry
}

VerilatedDbgVar* dbgvarFind(const VerilatedScope* scope, const char* name) {
  DbgVarMap* table = tableOf(scope);
  if (!table || !name) return nullptr;
  auto it = table->find(name);
  return it == table->end() ? nullptr : &it->second;
}

bool printDbgVar(const VerilatedScope* scope, int argc, char** argv) {
  if (argc < 1) {
    wrongFormat();
    return false;
  }
  DbgVarMap* table = tableOf(scope);
  if (!table) return true;
  regex_t pattern;
  const int error = regcomp(&pattern, argv[0], REG_EXTENDED | REG_NOSUB);
  if (error != 0) {
    char text[1024];
    regerror(error, &pattern, text, sizeof text);
    std::printf("error: %s\n", text);
    return false;
  }
  for (auto& entry : *table)
    if (regexec(&pattern, entry.first, 0, nullptr, 0) == 0) entry.second.print(argc - 1, argv + 1);
  regfree(&pattern);
  return true;
}

bool setDbgVar(const VerilatedScope* scope, int argc, char** argv) {
  if (argc < 2) {
    wrongFormat();
    return false;
  }
  VerilatedDbgVar* var = dbgvarFind(scope, argv[0]);
  if (!var) {
    std::printf("can't find the var. Please note set not support wildchar match.\n");
    return false;
  }
  var->set(argc - 1, argv + 1);
  return true;
}

bool varDebug(const VerilatedScope* scope, const char* command, char* arg) { return true; }

void dbgVarForget(const VerilatedScope* scope) { tables().erase(scope); }
