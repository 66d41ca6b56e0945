// The exported register tables and the register map built from them on the
// stand-in chip's database.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "families/ua/chip/chip.h"
#include "families/ua/register_map.h"
#include "tests/ua/fake_model.h"

namespace {

struct ChipModel {
  carbon_model_descr* descr = carbon_kivoM_create(eCarbonIODB, 0);
  ~ChipModel() { carbonDestroy(&descr); }
  ua::UaChip& chip() { return *static_cast<ua::UaChip*>(carbon_rt::carbonModelImpl(descr)); }
  CarbonDatabase* db() { return carbonGetDB(descr); }
};

struct RegisterMap {
  std::map<unsigned, Register*> regs;
  ~RegisterMap() {
    for (auto& e : regs) delete e.second;
  }
  Register* at(unsigned a) { return regs.at(a); }
};

}  // namespace

TEST(UaTables, CountsAndOrdering) {
  ASSERT_EQ(regDescriptionCount, 104u);
  ASSERT_EQ(bitfieldDescriptionCount, 215u);
  EXPECT_EQ(sysRegDescriptions, nullptr);
  EXPECT_EQ(sysRegDescriptionCount, 0u);
  EXPECT_STREQ(regDescriptions[0].name, "OSCTST");
  EXPECT_EQ(regDescriptions[0].address, 0xF7u);
  EXPECT_STREQ(regDescriptions[103].name, "PINA");
  EXPECT_EQ(regDescriptions[103].address, 0x20u);
  unsigned next = 0;
  for (uint32_t i = 0; i < regDescriptionCount; ++i) {
    const RegisterDescription& r = regDescriptions[i];
    if (i > 0) {
      EXPECT_LT(r.address, regDescriptions[i - 1].address) << r.name;
    }
    EXPECT_GE(r.address, 0x20u);
    EXPECT_LT(r.address, 0x100u);
    for (uint32_t f = 1; f < r.bitfieldCount; ++f) {
      EXPECT_GE(bitfieldDescriptions[next + f - 1].position, bitfieldDescriptions[next + f].position) << r.name;
    }
    next += r.bitfieldCount;
  }
  EXPECT_EQ(next, bitfieldDescriptionCount);
  for (uint32_t i = 0; i < bitfieldDescriptionCount; ++i) EXPECT_EQ(bitfieldDescriptions[i].memoryRow, 0u);
}

TEST(UaTables, RowsThatSharedNetsNeedAreEightBitsWide) {
  // SPL and the write field of UDR0 cover only their own byte of a shared net.
  std::map<std::string, const BitfieldDescription*> first;
  unsigned next = 0;
  for (uint32_t i = 0; i < regDescriptionCount; ++i) {
    first[regDescriptions[i].name] = &bitfieldDescriptions[next];
    next += regDescriptions[i].bitfieldCount;
  }
  EXPECT_EQ(first["SPL"]->width, 8u);
  EXPECT_EQ(first["SPH"]->width, 0u);
  EXPECT_EQ(first["UDR0"][0].width, 0u);  // read field
  EXPECT_EQ(first["UDR0"][0].accessMode, 1u);
  EXPECT_EQ(first["UDR0"][1].width, 8u);  // write field
  EXPECT_EQ(first["UDR0"][1].accessMode, 2u);
}

TEST(UaTables, EveryHashNamesExactlyOneNodeAndNodeHashesAreDistinct) {
  ChipModel m;
  std::map<uint32_t, int> nodes;
  CarbonDatabaseNodeIter* it = carbonDBLoopMatching(m.db(), "*.*");
  while (const CarbonDatabaseNode* n = carbonDBNodeIterNext(it)) {
    std::string name = carbonDBNodeGetFullName(m.db(), n);
    EXPECT_EQ(name.rfind("sim_top.", 0), 0u) << name;
    ++nodes[ua::djbHash(name)];
  }
  carbonDBFreeNodeIter(it);
  for (auto& e : nodes) EXPECT_EQ(e.second, 1) << std::hex << e.first;
  for (uint32_t i = 0; i < bitfieldDescriptionCount; ++i)
    EXPECT_EQ(nodes.count(bitfieldDescriptions[i].netHash), 1u) << i;
}

TEST(UaTables, RegisterMapOnTheChipDatabase) {
  ChipModel m;
  RegisterMap map;
  ASSERT_NO_THROW(ua::createRegisterMap(m.descr, m.db(), map.regs));
  ASSERT_EQ(map.regs.size(), 104u);
  ua::IoNets& io = m.chip().io;

  // Baud rate: one 12-bit net behind two registers.
  map.at(0xC5)->write(0xFA);
  map.at(0xC4)->write(0x34);
  EXPECT_EQ(io.ubrr0, 0xA34);
  EXPECT_EQ(map.at(0xC5)->read(), 0x0Au);
  EXPECT_EQ(map.at(0xC5)->mask(), 0x0Fu);

  // Conversion result: read only, ADCH from bit 8 up.
  io.adc = 0x2C5;
  EXPECT_EQ(map.at(0x79)->read(), 0x02u);
  EXPECT_EQ(map.at(0x78)->read(), 0xC5u);
  map.at(0x78)->write(0);
  EXPECT_EQ(io.adc, 0x2C5);

  // TWSCRB bit 2 reads one net and writes the complement into another.
  io.twscrb_2r = 1;
  io.twscrb_2w = 0;
  EXPECT_EQ(map.at(0xB9)->read() & 4u, 4u);
  map.at(0xB9)->write(0x04);
  EXPECT_EQ(io.twscrb_2w, 0);
  map.at(0xB9)->write(0x00);
  EXPECT_EQ(io.twscrb_2w, 1);
  EXPECT_EQ(io.twscrb_2r, 1);

  // Stack pointer: a one-byte write of SPL keeps the bits SPH owns.
  map.at(0x5E)->write(0x02);
  map.at(0x5D)->write(0x5A);
  EXPECT_EQ(io.sp, 0x25A);
  EXPECT_EQ(map.at(0x5D)->read(), 0x5Au);
  EXPECT_EQ(map.at(0x5E)->read(), 0x02u);

  // UDR0: a write keeps transmit bit 8 (UCSR0B bit 0); a read shows the receive net.
  map.at(0xC1)->write(0x01);
  EXPECT_EQ(io.udr0_tx, 0x100);
  map.at(0xC6)->write(0x41);
  EXPECT_EQ(io.udr0_tx, 0x141);
  io.udr0_rx = 0x1A5;
  EXPECT_EQ(map.at(0xC6)->read(), 0x1A5u);
  EXPECT_EQ(map.at(0xC1)->read() & 3u, 3u);

  // Watchdog prescaler bit 3 sits at register bit 5.
  map.at(0x60)->write(0x27);
  EXPECT_EQ(io.wdp, 0xF);
  // KLDR: 8 bits from net bit 1 of a 9-bit net.
  map.at(0x51)->write(0xFF);
  EXPECT_EQ(io.kldr, 0x1FE);
}

TEST(UaTables, MissingNetAndMisplacedFieldAreReported) {
  // A database that has none of the table's nets: the first row fails.
  ua_test::Handle h(new ua_test::FakeModel);
  std::map<unsigned, Register*> regs;
  try {
    ua::createRegisterMap(h.descr, h.db(), regs);
    FAIL();
  } catch (const std::runtime_error& e) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "Net not found. Hash=0x%x", bitfieldDescriptions[0].netHash);
    EXPECT_EQ(std::string(e.what()), expected);
  }
  EXPECT_TRUE(regs.empty());

  ua::NodeMap nodes;
  ua::mapNodesByHash(h.db(), nodes);
  BitfieldDescription tooHigh{4, 0, 8, 0, 3, 0, ua::djbHash("sim_top.small")};
  try {
    delete tooHigh.createBitfield(h.descr, h.db(), nodes);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Bitfield placed in invalid position [11:8] of underlying Verilog net of size 8");
  }
  // Width 0 takes the rest of the net; a memory node gives a memory field.
  BitfieldDescription rest{0, 0, 3, 0, 3, 0, ua::djbHash("sim_top.u.nine")};
  std::unique_ptr<Bitfield> f(rest.createBitfield(h.descr, h.db(), nodes));
  EXPECT_EQ(f->width, 6u);
  BitfieldDescription row{8, 0, 4, 6, 3, 0, ua::djbHash("sim_top.mem")};
  std::unique_ptr<Bitfield> mf(row.createBitfield(h.descr, h.db(), nodes));
  ASSERT_NE(dynamic_cast<MemoryBitfield*>(mf.get()), nullptr);
  mf->write(0xA5);
  EXPECT_EQ(h.model->rows[2], 0xA50);
}
