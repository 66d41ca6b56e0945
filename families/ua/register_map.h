// The UA IO register description tables (exported as plain data so that
// tools can read the register layout from the plug-in) and the builder that
// turns them into BasicRegisters bound to the compiled model's nets.
#pragma once

#include <cstdint>
#include <map>

#include "families/ua/registers.h"
#include "framework/export.h"

struct RegisterDescription {
  const char* name;
  uint32_t address;        // data-space address
  uint32_t bitfieldCount;  // consecutive bitfieldDescriptions rows
};
static_assert(sizeof(RegisterDescription) == 16, "exported row layout");

struct BitfieldDescription {
  uint32_t width;  // 0: from netLsb to the top of the net
  uint32_t position;
  uint32_t netLsb;
  uint32_t memoryRow;
  uint32_t accessMode;
  uint32_t writeMode;
  uint32_t netHash;  // djbHash of the net's full database path

  Bitfield* createBitfield(carbon_model_descr* model, CarbonDatabase* db,
                           const std::map<unsigned, const CarbonDatabaseNode*>& nodes) const;
};
static_assert(sizeof(BitfieldDescription) == 28, "exported row layout");

extern "C" {
KIVO_EXPORT extern const RegisterDescription* regDescriptions;
KIVO_EXPORT extern const uint32_t regDescriptionCount;
KIVO_EXPORT extern const BitfieldDescription* bitfieldDescriptions;
KIVO_EXPORT extern const uint32_t bitfieldDescriptionCount;
KIVO_EXPORT extern const RegisterDescription* sysRegDescriptions;
KIVO_EXPORT extern const uint32_t sysRegDescriptionCount;
}

namespace ua {

using NodeMap = std::map<unsigned, const CarbonDatabaseNode*>;

void mapNodesByHash(CarbonDatabase* db, NodeMap& nodes);
void addRegister(carbon_model_descr* model, CarbonDatabase* db, const NodeMap& nodes,
                 const RegisterDescription& row, unsigned& nextField,
                 std::map<unsigned, Register*>& regs);
void addRegisters(carbon_model_descr* model, CarbonDatabase* db, const NodeMap& nodes,
                  unsigned& nextField, std::map<unsigned, Register*>& regs);
void addSystemRegisters(carbon_model_descr* model, CarbonDatabase* db, const NodeMap& nodes,
                        unsigned& nextField, std::map<unsigned, Register*>& regs);

// Builds every register of the tables into `regs` (address -> new register,
// owned by the caller). Throws std::runtime_error when a table row names a
// net the database lacks or places a field outside its net; the registers
// built before the failure are freed and `regs` is left as it was.
void createRegisterMap(carbon_model_descr* model, CarbonDatabase* db,
                       std::map<unsigned, Register*>& regs);
void createRegisterMap(carbon_model_descr* model, CarbonDatabase* db,
                       std::map<unsigned, Register*>& regs, std::map<unsigned, Register*>& sysRegs);

}  // namespace ua
