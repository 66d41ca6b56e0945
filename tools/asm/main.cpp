// kivo-asm: assembles Qix source into a program image, or prints an image
// as assembler source.
//
//   kivo-asm SOURCE -o OUT          OUT's extension selects the format:
//            [-D NAME=VALUE ...]    symbols known from the first line on
//                                   .bin raw little-endian binary from address 0
//                                   .hex Intel HEX
//                                   .lst listing
//                                   .inc C++ initializer list of 16-bit words
//   kivo-asm --disassemble IMAGE    IMAGE is .hex (Intel HEX) or raw binary
//            [--reduced-core]       read the words as the reduced core executes them
//
// Exit status: 0 success, 1 errors in the source or image, 2 bad usage or
// an output that cannot be written. Nothing is written when there is an error.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "tools/asm/asm.h"

namespace {

const char kUsage[] =
    "usage: kivo-asm SOURCE -o OUT [-D NAME=VALUE ...]\n"
    "                                     assemble; OUT ends in .bin, .hex, .lst or .inc\n"
    "       kivo-asm --disassemble IMAGE [--reduced-core]\n"
    "                                     print IMAGE (.bin or .hex) as assembler source\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Writes through a temporary file renamed into place, so that a failed run
// leaves no partial output.
bool writeFile(const std::string& path, const std::string& data) {
  const std::string tmp = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      std::remove(tmp.c_str());
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

// Parses NAME=VALUE (VALUE decimal, 0x hex or 0 octal, optionally signed).
bool parseDefine(const std::string& text, kivo::asmlib::Defines* defines) {
  const size_t eq = text.find('=');
  if (eq == 0 || eq == std::string::npos || eq + 1 == text.size()) return false;
  const std::string value = text.substr(eq + 1);
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(value.c_str(), &end, 0);
  if (errno != 0 || *end != '\0') return false;
  defines->emplace_back(text.substr(0, eq), v);
  return true;
}

int assemble(const std::string& source, const std::string& output,
             const kivo::asmlib::Defines& defines) {
  using namespace kivo::asmlib;
  enum { Bin, Hex, Lst, Inc } format;
  if (endsWith(output, ".bin")) format = Bin;
  else if (endsWith(output, ".hex")) format = Hex;
  else if (endsWith(output, ".lst")) format = Lst;
  else if (endsWith(output, ".inc")) format = Inc;
  else {
    std::cerr << "kivo-asm: cannot tell the output format of '" << output
              << "': use .bin, .hex, .lst or .inc\n";
    return 2;
  }
  Program p = assembleFile(source, defines);
  if (!p.ok()) {
    for (const Diagnostic& d : p.errors) std::cerr << d.str() << "\n";
    return 1;
  }
  std::string data;
  switch (format) {
    case Bin: {
      std::vector<uint8_t> bytes = toBinary(p);
      data.assign(bytes.begin(), bytes.end());
      break;
    }
    case Hex: data = toIntelHex(p); break;
    case Lst: data = toListing(p); break;
    case Inc: data = toCppArray(p); break;
  }
  if (!writeFile(output, data)) {
    std::cerr << "kivo-asm: cannot write '" << output << "'\n";
    return 2;
  }
  return 0;
}

int disassembleImage(const std::string& path, qix::Core core) {
  kivo::asmlib::Image image;
  std::string error;
  if (!kivo::asmlib::readImage(path, &image, &error)) {
    std::cerr << "kivo-asm: " << error << "\n";
    return 1;
  }
  std::cout << kivo::asmlib::disassemble(image.words, image.origin, image.oddEnd, core);
  return std::cout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, output, image;
  kivo::asmlib::Defines defines;
  bool disassemble = false;
  qix::Core core = qix::Core::Full;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--disassemble") {
      if (disassemble || i + 1 >= argc) return usage();
      disassemble = true;
      image = argv[++i];
    } else if (arg == "--reduced-core") {
      core = qix::Core::Reduced;
    } else if (arg.compare(0, 2, "-D") == 0) {
      std::string text = arg.substr(2);
      if (text.empty()) {
        if (i + 1 >= argc) return usage();
        text = argv[++i];
      }
      if (!parseDefine(text, &defines)) {
        std::cerr << "kivo-asm: '-D " << text << "' must be NAME=VALUE with a number as VALUE\n";
        return usage();
      }
    } else if (arg == "-o") {
      if (!output.empty() || i + 1 >= argc) return usage();
      output = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "kivo-asm: unknown option '" << arg << "'\n";
      return usage();
    } else {
      if (!source.empty()) return usage();
      source = arg;
    }
  }
  if (disassemble) {
    if (!source.empty() || !output.empty()) return usage();
    return disassembleImage(image, core);
  }
  if (source.empty() || output.empty() || core != qix::Core::Full) return usage();
  return assemble(source, output, defines);
}
