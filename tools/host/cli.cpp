// Command line of kivo-host: argument parsing, the run sequence and the
// printers of registers, halts, memory and speed.
#include <cctype>
#include <cstdio>
#include <exception>
#include <sstream>

#include "tools/host/host.h"
#include "tools/host/util.h"

namespace kivo::host {

namespace {

using detail::hex;

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(sep, start);
    parts.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return parts;
}

bool isLabel(const std::string& text) {
  if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_' ||
                        text[0] == '.')) {
    return false;
  }
  for (char c : text) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return false;
  }
  return true;
}

Status usageError(const std::string& message) { return Status::fail(kExitUsage, message); }

Status parseRange(const std::string& option, const std::string& value, size_t fields,
                  std::vector<std::string>& parts, Segment& segment, uint64_t& address,
                  uint64_t& length) {
  parts = split(value, ':');
  if (parts.size() != fields) {
    return usageError(option + " expects " +
                      (fields == 3 ? std::string("SEG:ADDR:LEN") : std::string("SEG:ADDR:LEN:KIND")) +
                      ", got \"" + value + "\"");
  }
  auto seg = parseSegment(parts[0]);
  if (!seg) return usageError(option + ": unknown segment \"" + parts[0] + "\"");
  auto addr = parseNumber(parts[1]);
  if (!addr) return usageError(option + ": bad address \"" + parts[1] + "\"");
  auto len = parseNumber(parts[2]);
  if (!len) return usageError(option + ": bad length \"" + parts[2] + "\"");
  if (*len == 0) return usageError(option + ": length must not be 0");
  if (*addr >= (uint64_t(1) << 32) || *len > (uint64_t(1) << 32) - *addr) {
    return usageError(option + ": range runs past the 32-bit address space");
  }
  segment = *seg;
  address = *addr;
  length = *len;
  return Status::success();
}

const char* accessName(int32_t kind) {
  switch (kind & BP_ACCESS) {
    case BP_WRITE: return "write";
    case BP_READ: return "read";
    case BP_ACCESS: return "access";
  }
  return "?";
}

// Resolves a --break/--until value: a number, or a label of an assembled image.
Status resolveAddress(const std::string& option, const std::string& text, const Image& image,
                      uint64_t& out) {
  if (auto v = parseNumber(text)) {
    out = *v;
    return Status::success();
  }
  auto it = image.symbols.find(text);
  if (it == image.symbols.end()) {
    return usageError(option + ": \"" + text + "\" is neither a number nor a label of the image");
  }
  out = it->second;
  return Status::success();
}

}  // namespace

std::string usage() {
  return "usage: kivo-host --plugin PATH [--device NAME] [--image FILE [--format F]]\n"
         "                 [--reset KIND] [--cycles N | --steps N | --until ADDR [--limit N]]\n"
         "                 [--break ADDR]... [--watch SEG:ADDR:LEN:KIND]...\n"
         "                 [--dump SEG:ADDR:LEN]... [--speed] [--quiet]\n"
         "\n"
         "  --plugin PATH    model plug-in (.so) to load\n"
         "  --device NAME    device to create (empty: the plug-in's first device)\n"
         "  --image FILE     program image: raw binary, Intel HEX (.hex/.ihx) or\n"
         "                   assembly source (.s/.asm)\n"
         "  --format F       image format instead of the file name's: bin, hex, asm\n"
         "  --reset KIND     reset after loading: poweron (default), external,\n"
         "                   brownout, or none\n"
         "  --cycles N       run N main-clock cycles\n"
         "  --steps N        run N instruction steps\n"
         "  --until ADDR     run until the PC reaches byte address ADDR (or a label)\n"
         "  --limit N        instruction steps allowed for --until (default 10000000)\n"
         "  --break ADDR     program breakpoint at byte address ADDR (or a label)\n"
         "  --watch SEG:ADDR:LEN:KIND  watchpoint that halts; KIND r, w or rw\n"
         "  --dump SEG:ADDR:LEN        print memory after the run\n"
         "  --speed          print simulated cycles per second of the run\n"
         "  --quiet          print no registers, only dumps, speed and errors\n"
         "\n"
         "  SEG: program, data, eeprom, regs, io, fuses, lock, or 0-6.\n"
         "  Numbers: decimal or 0x hexadecimal.\n"
         "  Exit codes: 0 ok, 1 usage, 2 plug-in, 3 device creation, 4 image,\n"
         "  5 reset, 6 run, 7 memory not readable.\n";
}

Status parseArgs(int argc, const char* const* argv, Options& out) {
  out = Options{};
  bool haveRun = false;
  bool haveLimit = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i] ? argv[i] : "";
    std::string value;
    bool inlineValue = false;
    if (arg.rfind("--", 0) == 0) {
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        inlineValue = true;
      }
    }
    auto takeValue = [&]() -> bool {
      if (inlineValue) return true;
      if (i + 1 >= argc || !argv[i + 1]) return false;
      value = argv[++i];
      return true;
    };
    auto needValue = [&]() -> Status {
      if (!takeValue()) return usageError(arg + " needs a value");
      return Status::success();
    };
    auto number = [&](uint64_t& dst) -> Status {
      if (Status s = needValue(); !s.ok()) return s;
      auto v = parseNumber(value);
      if (!v) return usageError(arg + ": bad number \"" + value + "\"");
      dst = *v;
      return Status::success();
    };
    auto setRun = [&](RunMode mode) -> Status {
      if (haveRun) return usageError("give only one of --cycles, --steps and --until");
      haveRun = true;
      out.run.mode = mode;
      return Status::success();
    };
    auto flag = [&]() -> Status {
      if (inlineValue) return usageError(arg + " takes no value");
      return Status::success();
    };

    Status s;
    if (arg == "--help" || arg == "-h") {
      s = flag();
      out.help = true;
    } else if (arg == "--plugin") {
      s = needValue();
      out.pluginPath = value;
    } else if (arg == "--device") {
      s = needValue();
      out.device = value;
    } else if (arg == "--image") {
      s = needValue();
      if (s.ok() && value.empty()) s = usageError("--image needs a file name");
      out.imagePath = value;
    } else if (arg == "--format") {
      s = needValue();
      if (!s.ok()) {
      } else if (value == "bin" || value == "binary") {
        out.imageFormat = ImageFormat::Binary;
      } else if (value == "hex" || value == "ihex") {
        out.imageFormat = ImageFormat::IntelHex;
      } else if (value == "asm" || value == "s") {
        out.imageFormat = ImageFormat::Assembly;
      } else if (value == "auto") {
        out.imageFormat = ImageFormat::Auto;
      } else {
        s = usageError("--format: unknown format \"" + value + "\" (bin, hex, asm)");
      }
    } else if (arg == "--reset") {
      s = needValue();
      if (!s.ok()) {
      } else if (value == "poweron" || value == "power-on" || value == "0") {
        out.reset = RESET_POWER_ON;
      } else if (value == "external" || value == "1") {
        out.reset = RESET_EXTERNAL;
      } else if (value == "brownout" || value == "brown-out" || value == "2") {
        out.reset = RESET_BROWN_OUT;
      } else if (value == "none") {
        out.reset = std::nullopt;
      } else {
        s = usageError("--reset: unknown kind \"" + value +
                       "\" (poweron, external, brownout, none)");
      }
    } else if (arg == "--cycles") {
      s = setRun(RunMode::Cycles);
      if (s.ok()) s = number(out.run.count);
    } else if (arg == "--steps") {
      s = setRun(RunMode::Steps);
      if (s.ok()) s = number(out.run.count);
    } else if (arg == "--until") {
      s = setRun(RunMode::Until);
      if (s.ok()) s = needValue();
      if (s.ok() && !parseNumber(value) && !isLabel(value)) {
        s = usageError("--until: bad address \"" + value + "\"");
      }
      out.untilText = value;
    } else if (arg == "--limit") {
      s = number(out.run.stepLimit);
      if (s.ok() && out.run.stepLimit == 0) s = usageError("--limit must be at least 1");
      haveLimit = true;
    } else if (arg == "--break") {
      s = needValue();
      if (s.ok() && !parseNumber(value) && !isLabel(value)) {
        s = usageError("--break: bad address \"" + value + "\"");
      }
      out.breakTexts.push_back(value);
    } else if (arg == "--watch") {
      s = needValue();
      std::vector<std::string> parts;
      WatchRequest w;
      if (s.ok()) s = parseRange(arg, value, 4, parts, w.segment, w.address, w.length);
      if (s.ok()) {
        const std::string& kind = parts[3];
        if (kind == "w" || kind == "write") w.kind = BP_WRITE;
        else if (kind == "r" || kind == "read") w.kind = BP_READ;
        else if (kind == "rw" || kind == "access") w.kind = BP_ACCESS;
        else s = usageError("--watch: unknown kind \"" + kind + "\" (r, w, rw)");
      }
      if (s.ok()) out.watches.push_back(w);
    } else if (arg == "--dump") {
      s = needValue();
      std::vector<std::string> parts;
      DumpRequest d;
      if (s.ok()) s = parseRange(arg, value, 3, parts, d.segment, d.address, d.length);
      if (s.ok() && d.length > kMaxDumpBytes) {
        s = usageError("--dump: at most " + std::to_string(kMaxDumpBytes) + " bytes");
      }
      if (s.ok()) out.dumps.push_back(d);
    } else if (arg == "--speed") {
      s = flag();
      out.speed = true;
    } else if (arg == "--quiet") {
      s = flag();
      out.quiet = true;
    } else {
      s = usageError("unknown argument \"" + arg + "\"");
    }
    if (!s.ok()) return s;
  }
  if (out.help) return Status::success();
  if (out.pluginPath.empty()) return usageError("--plugin PATH is required");
  if (haveLimit && out.run.mode != RunMode::Until) return usageError("--limit applies to --until only");
  if (!out.imagePath.empty() || out.imageFormat == ImageFormat::Auto) return Status::success();
  return usageError("--format needs --image");
}

void printHalt(std::ostream& out, const HaltInfo& h) {
  if (h.type & BP_BREAK_INSTR) {
    out << "halt: break instruction at " << hex(h.hitPc) << "\n";
  } else if (h.type & BP_PROGRAM) {
    out << "halt: breakpoint #" << h.id << " at " << hex(h.address) << " (hit " << h.hitCount
        << ")\n";
  } else if (h.type & BP_ACCESS) {
    out << "halt: watchpoint #" << h.id << " " << segmentName(h.segment) << " "
        << hex(h.address) << "+" << h.size << ": " << accessName(h.hitAccess) << " at "
        << hex(h.hitAddress) << ", pc " << hex(h.hitPc) << " (hit " << h.hitCount << ")\n";
  } else {
    out << "halt: record #" << h.id << " type " << h.type << " at " << hex(h.address) << ", pc "
        << hex(h.hitPc) << "\n";
  }
}

void printRegisters(std::ostream& out, const Registers& regs) {
  auto value = [](const RegValue& v, int digits) { return v.ok() ? hex(v.value, digits) : "?"; };
  out << "PC     " << value(regs.pc, 4);
  if (!regs.codeAtPc.empty()) {
    out << "  [";
    for (size_t i = 0; i < regs.codeAtPc.size(); ++i) {
      char w[8];
      std::snprintf(w, sizeof w, "%s%04x", i ? " " : "", regs.codeAtPc[i]);
      out << w;
    }
    out << "]";
    if (!regs.disassembly.empty()) out << "  " << regs.disassembly;
  }
  out << "\n";
  out << "INSTR  " << value(regs.instruction, 4) << "\n";
  out << "SP     " << value(regs.sp, 4) << "\n";
  out << "SREG   " << value(regs.sreg, 2);
  if (regs.sreg.ok()) {
    static const char kFlags[] = "ITHSVNZC";
    out << "  ";
    for (int bit = 7; bit >= 0; --bit) out << ((regs.sreg.value >> bit) & 1 ? kFlags[7 - bit] : '-');
  }
  out << "\n";
  out << "CYCLES " << (regs.cycles.ok() ? std::to_string(regs.cycles.value) : "?") << "\n";
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 8; ++col) {
      int i = row * 8 + col;
      char cell[16];
      if (regs.r[i].ok()) {
        std::snprintf(cell, sizeof cell, "r%-2d=%02llx", i,
                      static_cast<unsigned long long>(regs.r[i].value & 0xff));
      } else {
        std::snprintf(cell, sizeof cell, "r%-2d=??", i);
      }
      out << (col ? " " : "") << cell;
    }
    out << "\n";
  }
}

void printDump(std::ostream& out, const MemoryDump& dump) {
  const DumpRequest& r = dump.request;
  out << segmentName(r.segment) << " " << hex(r.address) << " (" << r.length << " bytes";
  if (!dump.complete()) out << ", " << dump.bytes.size() << " readable";
  out << "):\n";
  for (size_t i = 0; i < dump.bytes.size(); i += 16) {
    char line[16];
    std::snprintf(line, sizeof line, "  %06llx:", static_cast<unsigned long long>(r.address + i));
    out << line;
    for (size_t j = i; j < dump.bytes.size() && j < i + 16; ++j) {
      char b[4];
      std::snprintf(b, sizeof b, " %02x", dump.bytes[j]);
      out << b;
    }
    out << "\n";
  }
}

void printSpeed(std::ostream& out, const RunResult& result) {
  if (!result.haveCycles) {
    out << "speed: cycle counter not readable\n";
    return;
  }
  char line[128];
  std::snprintf(line, sizeof line, "speed: %llu cycles in %.6f s = %.0f cycles/s\n",
                static_cast<unsigned long long>(result.cycles), result.seconds,
                result.cyclesPerSecond());
  out << line;
}

namespace {

int runSequence(const Options& options, std::ostream& out, std::ostream& err) {
  auto fail = [&](const Status& s) {
    err << "kivo-host: " << s.message << "\n";
    return s.code;
  };

  // Everything that needs no plug-in is checked first.
  Image image;
  if (!options.imagePath.empty()) {
    if (Status s = loadImageFile(options.imagePath, options.imageFormat, image); !s.ok()) {
      return fail(s);
    }
  }
  std::vector<uint64_t> breaks;
  for (const auto& text : options.breakTexts) {
    uint64_t address = 0;
    if (Status s = resolveAddress("--break", text, image, address); !s.ok()) return fail(s);
    breaks.push_back(address);
  }
  RunRequest run = options.run;
  if (run.mode == RunMode::Until) {
    if (Status s = resolveAddress("--until", options.untilText, image, run.untilAddress); !s.ok()) {
      return fail(s);
    }
  }

  Host host;
  host.setEchoPluginOutput(false);
  if (Status s = host.load(options.pluginPath); !s.ok()) return fail(s);
  Status created = host.create(options.device);
  out << host.pluginOutput();
  if (!created.ok()) return fail(created);
  if (!options.quiet) out << "device: " << host.deviceName() << "\n";

  if (!image.chunks.empty()) {
    if (Status s = host.writeImage(image); !s.ok()) return fail(s);
    if (!options.quiet) {
      out << "image: " << image.byteCount() << " bytes from " << options.imagePath << "\n";
    }
  }
  if (options.reset) {
    Status s = host.reset(*options.reset);
    out << host.pluginOutput();
    if (!s.ok()) return fail(s);
  } else if (host.creationResetFailed()) {
    return fail(Status::fail(kExitReset, "the power-on reset at creation failed"));
  }

  for (uint64_t address : breaks) {
    if (Status s = host.addBreakpoint(address); !s.ok()) return fail(s);
  }
  for (const auto& watch : options.watches) {
    if (Status s = host.addWatchpoint(watch); !s.ok()) return fail(s);
  }

  RunResult result;
  Status ran = host.run(run, result);
  int code = ran.ok() ? kExitOk : fail(ran);
  if (result.halt && !options.quiet) printHalt(out, *result.halt);
  if (!options.quiet) printRegisters(out, host.registers());
  for (const auto& request : options.dumps) {
    MemoryDump dump;
    Status s = host.readMemory(request, dump);
    printDump(out, dump);
    if (!s.ok()) {
      int c = fail(s);
      if (code == kExitOk) code = c;
    }
  }
  if (options.speed) printSpeed(out, result);
  out.flush();
  return code;
}

}  // namespace

int runCli(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.help) {
    out << usage();
    return kExitOk;
  }
  try {
    return runSequence(options, out, err);
  } catch (const std::exception& e) {
    err << "kivo-host: the plug-in threw an exception: " << e.what() << "\n";
  } catch (...) {
    err << "kivo-host: the plug-in threw an exception\n";
  }
  return kExitRun;
}

}  // namespace kivo::host
