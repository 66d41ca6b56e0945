// Two-pass assembler and disassembler for the Qix instruction set.
//
// Addresses in source, listings and symbol tables are byte addresses, as the
// host sees them; the program counter counts 16-bit words, so a word address
// is half the byte address (wa() in expressions). Instruction words are
// stored little-endian.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "families/common/qix_isa.h"

namespace kivo::asmlib {

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
  // "file:line: error: message"
  std::string str() const;
};

// One source line with the words it produced, for listings.
struct ListingLine {
  int line = 0;
  uint32_t address = 0;         // byte address of the first word (or of the line's location)
  std::vector<uint16_t> words;  // empty for lines that emit nothing
  std::string text;             // the source line
};

struct Program {
  std::string sourceName;
  uint32_t origin = 0;                  // byte address of words[0]
  std::vector<uint16_t> words;          // contiguous image; gaps between .org blocks hold 0xFFFF
  std::map<std::string, long> symbols;  // labels (byte addresses) and .equ values
  std::vector<ListingLine> listing;     // every source line, in order
  std::vector<Diagnostic> errors;       // empty on success; on error `words` is empty
  bool oddEnd = false;                  // the image ends on the low byte of its last word: that
                                        // word's high byte is the padding of an odd .db/.ascii,
                                        // which toBinary and toIntelHex leave out

  bool ok() const { return errors.empty(); }
  // Word at byte address `byteAddress`, or 0xFFFF outside the image.
  uint16_t wordAt(uint32_t byteAddress) const;
};

// Symbols defined before the first source line (name, value).
using Defines = std::vector<std::pair<std::string, long>>;

// Assembles source text; `name` is the file name used in diagnostics.
Program assembleString(const std::string& text, const std::string& name = "<string>",
                       const Defines& defines = {});
// Reads and assembles a file; an unreadable file is reported as an error.
Program assembleFile(const std::string& path, const Defines& defines = {});

// One disassembled instruction (or data word).
struct Instruction {
  std::string text;     // valid assembler input, e.g. "add r1, r2" or ".dw 0x95e8"
  int words = 1;        // words consumed: 1 or 2
  bool isData = false;  // the word matches no instruction form, is a form written with
                        // ignored bits set, or lacks its second word
  std::string note;     // for data: what the word is ("matches no instruction",
                        // "executes as ldp r0, [z]", "jmp without its second word")
};

// Disassembles the instruction at byte address `byteAddress` (needed for
// relative targets, which are printed as absolute byte addresses). `next` is
// the following word, or null when there is none.
// With qix::Core::Reduced the words are read as the reduced core executes
// them: its short loads and stores are decoded, and forms it lacks, registers
// below r16 and displacements it ignores are printed as data.
Instruction disassembleOne(uint16_t word, const uint16_t* next, uint32_t byteAddress,
                           qix::Core core = qix::Core::Full);

// Disassembles an image into assembler source that reassembles to the same
// words: an .org line, then one line per instruction or data word with its
// address and words in a comment. With `oddEnd` the image ends on the low
// byte of its last word, which is printed as a one-byte .db, so that the
// binary and HEX outputs of the source end on that byte too. `core` is the
// instruction set the words are read in (the reduced core's source opens
// with `.core reduced`).
std::string disassemble(const std::vector<uint16_t>& words, uint32_t origin, bool oddEnd = false,
                        qix::Core core = qix::Core::Full);

// Output formats of a successfully assembled program.
std::vector<uint8_t> toBinary(const Program& p);  // little-endian from byte address 0; 0xFF below origin;
                                                  // ends on the image's last byte (see oddEnd)
std::string toIntelHex(const Program& p);         // the image's bytes at their addresses
std::string toListing(const Program& p);          // line, address, words, source; then the symbols
std::string toCppArray(const Program& p);         // initializer list of 16-bit words, comma separated

// Program images read from files
//
// The readers place bytes at byte addresses and hand back runs of bytes,
// sorted by address, never overlapping, runs that touch merged into one.
struct ImageChunk {
  uint32_t address = 0;
  std::vector<uint8_t> bytes;
};

// The address space an image has to fit in: every byte must lie below
// `bytes`. `name` is how messages call it, e.g. "the 64 KB program space".
struct ImageLimit {
  uint32_t bytes;
  const char* name;
};
// Program memory as the assembler sees it (a 15-bit word program counter).
inline constexpr ImageLimit kProgramSpace = {0x10000, "the 64 KB program space"};

// Raw binary: the bytes as they are, placed from address 0.
bool readBinary(const std::vector<uint8_t>& data, const ImageLimit& limit,
                std::vector<ImageChunk>* chunks, std::string* error);
// Intel HEX text: data (00), end of file (01), extended segment (02) and
// extended linear (04) address records; start-address records (03, 05) are
// accepted and carry nothing for program memory. Every record's checksum is
// verified; the end-of-file record is required and no record may follow it
// (other text after it is ignored); data given twice for one address, records
// that run across a 64 KiB boundary and bytes beyond `limit` are refused.
bool readIntelHex(const std::string& text, const ImageLimit& limit,
                  std::vector<ImageChunk>* chunks, std::string* error);
// Reads the whole of a regular file of at most `maxBytes` bytes.
bool readImageText(const std::string& path, uint64_t maxBytes, std::string* content,
                   std::string* error);
// Reads an Intel HEX (`intelHex`) or raw binary image file. A file larger than
// its format can need for `limit`, and an image without program bytes, are
// refused. Messages name the file.
bool readImageFile(const std::string& path, bool intelHex, const ImageLimit& limit,
                   std::vector<ImageChunk>* chunks, std::string* error);

// A program image as 16-bit words, for the disassembler.
struct Image {
  uint32_t origin = 0;  // byte address of words[0]
  std::vector<uint16_t> words;
  bool oddEnd = false;  // the highest byte given is the low byte of the last word
};
// Words from the lowest to the highest byte given (widened to whole words);
// bytes no chunk gives read 0xFF. An image that ends on an odd number of
// bytes is marked with oddEnd.
Image wordImage(const std::vector<ImageChunk>& chunks);

// readBinary and readIntelHex within the 64 KB program space, as words.
bool imageFromBinary(const std::vector<uint8_t>& bytes, Image* image, std::string* error);
bool imageFromIntelHex(const std::string& text, Image* image, std::string* error);
// readImageFile within the 64 KB program space, as words; ".hex" (either
// case) is Intel HEX, anything else raw binary.
bool readImage(const std::string& path, Image* image, std::string* error);

}  // namespace kivo::asmlib
