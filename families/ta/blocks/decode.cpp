// Instruction decode classes: the one-hot class vector instr_class (66 bits,
// bits 59..65 always 0) of the word the decoder sees, decode_word.
//
// decode_word is ir with its high byte forced to 0 while the core is in reset
// and in the cycles of an interrupt entry after its first; a word with a zero
// high byte belongs to no class. Bits 0..31 are the instruction groups, bits
// 32..58 attributes (load/store forms, pointer register, operand kinds);
// bit 53 marks the two-word instructions LDS, STS, JMP and CALL, which the
// host reads through isInstr2Word. Words of no class (NOP, the multiplier and
// reserved encodings) execute as one-cycle no operations.
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {

struct Pattern {
  uint8_t bit;
  uint16_t mask, value;
};

// Classes given directly by (word AND mask) = value; a class with several
// encodings has several rows.
constexpr Pattern kPatterns[] = {
    {0, 0xEC00, 0x0C00},  {1, 0xFF00, 0x9600},  {2, 0xFC00, 0x2000},  {3, 0xF000, 0x7000},
    {4, 0xFE0F, 0x9405},  {5, 0xFE00, 0xF800},  {6, 0xF800, 0xF000},  {7, 0xFF0F, 0x9408},
    {8, 0xFE00, 0xFA00},  {9, 0xFD00, 0x9800},  {10, 0xFE0F, 0x9400}, {11, 0xF000, 0x3000},
    {11, 0xE000, 0x4000}, {12, 0xFC00, 0x1000}, {13, 0xEC00, 0x0400}, {13, 0xEC00, 0x0800},
    {14, 0xFE0F, 0x940A}, {15, 0xFC00, 0x2400}, {16, 0xFE0F, 0x9403}, {17, 0xFE0F, 0x9406},
    {18, 0xFC00, 0x2C00}, {19, 0xFF00, 0x0100}, {20, 0xFE0F, 0x9401}, {21, 0xFC00, 0x2800},
    {22, 0xF000, 0x6000}, {23, 0xFE0F, 0x9407}, {24, 0xFD00, 0x9900}, {25, 0xFF00, 0x9700},
    {26, 0xFC00, 0xFC00}, {27, 0xFE0F, 0x9402}, {28, 0xFE0F, 0x9409}, {29, 0xFE0C, 0x940C},
    {30, 0xE000, 0xC000},
    // LD and ST, pointer forms: X, X+, -X; Y+, Z+, -Y, -Z; displacement.
    {31, 0xFE0F, 0x900C}, {31, 0xFE0F, 0x900D}, {31, 0xFE0F, 0x900E}, {31, 0xFE07, 0x9001},
    {31, 0xFE07, 0x9002}, {31, 0xD200, 0x8000}, {32, 0xFE0F, 0x920C}, {32, 0xFE0F, 0x920D},
    {32, 0xFE0F, 0x920E}, {32, 0xFE07, 0x9201}, {32, 0xFE07, 0x9202}, {32, 0xD200, 0x8200},
    {33, 0xFE0F, 0x9000}, {34, 0xFE0F, 0x9200}, {35, 0xFE0D, 0x9004}, {35, 0xFE0D, 0x9005},
    {35, 0xFFEF, 0x95C8}, {36, 0xFE0D, 0x9005}, {37, 0xFFEF, 0x95C8}, {38, 0xFE0F, 0x900F},
    {39, 0xFE0F, 0x920F}, {40, 0xFF8F, 0x9508}, {41, 0xFFFF, 0x95A8}, {42, 0xFFFF, 0x9588},
    // Pointer pre-decrement (-X; -Y, -Z), displacement, post-increment (X+; Y+, Z+).
    {43, 0xFD0F, 0x900E}, {43, 0xFD07, 0x9002}, {44, 0xD000, 0x8000}, {48, 0xFD0F, 0x900D},
    {48, 0xFD07, 0x9001}, {45, 0xF800, 0xB000}, {46, 0xF800, 0xB800}, {47, 0xF000, 0xE000},
    // Pointer register: X; Y+, -Y; Z+, -Z (the displacement forms below).
    {50, 0xFD0F, 0x900C}, {50, 0xFD0F, 0x900D}, {50, 0xFD0F, 0x900E}, {51, 0xFD0F, 0x9009},
    {51, 0xFD0F, 0x900A}, {52, 0xFD0F, 0x9001}, {52, 0xFD0F, 0x9002}, {51, 0xD008, 0x8008},
    {52, 0xD008, 0x8000},
    {56, 0xFE1F, 0x9419}, {57, 0xFFEF, 0x95E8}, {58, 0xFFFF, 0x9598},
    // Result written to Rd: the SUBI/SBCI and SUB/SBC halves of classes 11 and 13.
    {49, 0xE000, 0x4000}, {49, 0xEC00, 0x0800},
    // Data-space access: CALL, ICALL, RCALL (with RET, LD, ST, LDS, STS, PUSH, POP below).
    {55, 0xFE0E, 0x940E}, {55, 0xFF0F, 0x9509}, {55, 0xFF1F, 0x9519}, {55, 0xF000, 0xD000},
};

constexpr uint64_t bit(unsigned b) { return uint64_t{1} << b; }

// Attributes that follow from classes.
constexpr uint64_t kWritesRd = bit(0) | bit(2) | bit(3) | bit(4) | bit(5) | bit(10) | bit(14) | bit(15) |
                               bit(16) | bit(17) | bit(18) | bit(19) | bit(20) | bit(21) | bit(22) | bit(23) |
                               bit(27);
constexpr uint64_t kImmediate = bit(3) | bit(11) | bit(22) | bit(47);
constexpr uint64_t kDataAccess = bit(40) | bit(31) | bit(32) | bit(33) | bit(34) | bit(38) | bit(39);
constexpr uint64_t kTwoWord = bit(29) | bit(33) | bit(34);

}  // namespace

void decodeClasses(uint16_t word, uint32_t out[3]) {
  uint64_t c = 0;
  if (word >> 8) {
    for (const Pattern& p : kPatterns)
      if ((word & p.mask) == p.value) c |= bit(p.bit);
    // JMP/CALL are the only class-29 words; two-word LDS/STS come from 33/34.
    if (c & kWritesRd) c |= bit(49);
    if (c & kImmediate) c |= bit(54);
    if (c & kDataAccess) c |= bit(55);
    if (c & kTwoWord) c |= bit(53);
  }
  out[0] = static_cast<uint32_t>(c);
  out[1] = static_cast<uint32_t>(c >> 32);
  out[2] = 0;
}

}  // namespace ta
