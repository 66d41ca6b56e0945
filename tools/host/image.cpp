// Program images for kivo-host: raw binary, Intel HEX and assembly source,
// all turned into sorted, non-overlapping runs of bytes.
// The Intel HEX and binary readers are the assembler library's, used with the
// host's larger limit.
#include <cctype>

#include "tools/asm/asm.h"
#include "tools/host/host.h"

namespace kivo::host {

namespace {

// What messages call the address space of kMaxImageBytes.
constexpr asmlib::ImageLimit kLargestImage = {uint32_t(kMaxImageBytes), "the largest image (16 MiB)"};

Status imageStatus(bool ok, const std::string& error) {
  return ok ? Status::success() : Status::fail(kExitImage, error);
}

}  // namespace

size_t Image::byteCount() const {
  size_t n = 0;
  for (const auto& c : chunks) n += c.bytes.size();
  return n;
}

uint64_t Image::endAddress() const {
  if (chunks.empty()) return 0;
  return uint64_t(chunks.back().address) + chunks.back().bytes.size();
}

Status parseBinary(const std::vector<uint8_t>& data, Image& out) {
  out = Image{};
  std::string error;
  return imageStatus(asmlib::readBinary(data, kLargestImage, &out.chunks, &error), error);
}

Status parseIntelHex(const std::string& text, Image& out) {
  out = Image{};
  std::string error;
  return imageStatus(asmlib::readIntelHex(text, kLargestImage, &out.chunks, &error), error);
}

Status parseAssembly(const std::string& text, const std::string& sourceName, Image& out) {
  const asmlib::Program program = asmlib::assembleString(text, sourceName);
  if (!program.ok()) {
    std::string message = "assembly failed:";
    for (const auto& d : program.errors) message += "\n  " + d.str();
    return Status::fail(kExitImage, message);
  }
  if (uint64_t(program.origin) + 2 * uint64_t(program.words.size()) > kMaxImageBytes) {
    return Status::fail(kExitImage, "assembled program is larger than " +
                                        std::to_string(kMaxImageBytes) + " bytes");
  }
  Image::Chunk chunk;
  chunk.address = program.origin;
  chunk.bytes.reserve(program.words.size() * 2);
  for (uint16_t w : program.words) {
    chunk.bytes.push_back(uint8_t(w & 0xff));
    chunk.bytes.push_back(uint8_t(w >> 8));
  }
  out = Image{};
  if (!chunk.bytes.empty()) out.chunks.push_back(std::move(chunk));
  // Labels and constants alike; only values that can be addresses are kept.
  for (const auto& [name, value] : program.symbols) {
    if (value >= 0 && uint64_t(value) <= 0xffffffffu) out.symbols[name] = uint32_t(value);
  }
  return Status::success();
}

std::string disassemble(const uint16_t* words, size_t count, uint32_t byteAddress,
                        size_t* used) {
  if (!words || count == 0) return {};
  const asmlib::Instruction ins =
      asmlib::disassembleOne(words[0], count > 1 ? &words[1] : nullptr, byteAddress);
  if (used) *used = ins.words > 0 && size_t(ins.words) <= count ? size_t(ins.words) : 1;
  return ins.text;
}

ImageFormat formatFromName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return ImageFormat::Binary;
  }
  std::string ext = path.substr(dot + 1);
  if (ext == "S" || ext == "s" || ext == "asm") return ImageFormat::Assembly;
  for (auto& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "hex" || ext == "ihx" || ext == "ihex") return ImageFormat::IntelHex;
  return ImageFormat::Binary;
}

Status loadImageFile(const std::string& path, ImageFormat format, Image& out) {
  if (format == ImageFormat::Auto) format = formatFromName(path);
  out = Image{};
  std::string error;
  if (format != ImageFormat::Assembly) {
    return imageStatus(asmlib::readImageFile(path, format == ImageFormat::IntelHex, kLargestImage,
                                             &out.chunks, &error),
                       error);
  }
  // Source text takes a few characters per byte; allow for that.
  std::string text;
  if (!asmlib::readImageText(path, 8 * kMaxImageBytes, &text, &error)) {
    return Status::fail(kExitImage, error);
  }
  if (Status s = parseAssembly(text, path, out); !s.ok()) {
    s.message = path + ": " + s.message;
    return s;
  }
  if (out.chunks.empty()) return Status::fail(kExitImage, "image " + path + " holds no program bytes");
  return Status::success();
}

}  // namespace kivo::host
