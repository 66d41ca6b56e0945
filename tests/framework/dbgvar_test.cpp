// The debug-variable registry: registration, print formats and set forms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fw_test_util.h"
#include "framework/dbgvar.h"

namespace {

// Tables are keyed by scope address; the tests use addresses of their own.
class DbgVarTest : public testing::Test {
 protected:
  const VerilatedScope* scope() { return reinterpret_cast<const VerilatedScope*>(&anchor); }
  void TearDown() override { dbgVarForget(scope()); }

  // Runs the command-line style operation on argv and captures its output.
  template <typename Fn>
  std::string run(Fn fn, std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    words_ = std::move(words);
    return capture([&] { result = fn(static_cast<int>(argv.size()), argv.data()); }).out;
  }
  std::string print(std::vector<std::string> words) {
    return run([&](int argc, char** argv) { return printDbgVar(scope(), argc, argv) ? 1 : 0; },
               std::move(words));
  }
  std::string set(std::vector<std::string> words) {
    return run([&](int argc, char** argv) { return setDbgVar(scope(), argc, argv) ? 1 : 0; },
               std::move(words));
  }
  static std::string line(const char* name, const std::string& rest) {
    char head[80];
    std::snprintf(head, sizeof head, "%-60s  --  ", name);
    return head + rest;
  }

  int anchor = 0;
  int result = -1;
  std::vector<std::string> words_;
};

TEST_F(DbgVarTest, FirstRegistrationOfANameStays) {
  uint8_t a = 1, b = 2;
  EXPECT_EQ(dbgvarFind(scope(), "v"), nullptr);
  dbgVarInsert(scope(), "v", &a, 8, "aux", 3, 0);
  dbgVarInsert(scope(), "v", &b, 8, "", 0, 0);
  VerilatedDbgVar* var = dbgvarFind(scope(), "v");
  ASSERT_NE(var, nullptr);
  EXPECT_EQ(var->data, &a);
  EXPECT_STREQ(var->auxText, "aux");
  EXPECT_EQ(var->auxValue, 3);
  EXPECT_EQ(dbgvarFind(scope(), "w"), nullptr);
  EXPECT_EQ(dbgvarFind(nullptr, "v"), nullptr);
}

TEST_F(DbgVarTest, DimensionBoundsAreKept) {
  uint32_t storage[8] = {};
  dbgVarInsert(scope(), "two", storage, 32, "", 0, 2, 0, 3, 7, 0);
  VerilatedDbgVar* var = dbgvarFind(scope(), "two");
  ASSERT_NE(var, nullptr);
  EXPECT_EQ(var->dims, 2);
  EXPECT_EQ(var->range0[0], 0);
  EXPECT_EQ(var->range0[1], 3);
  EXPECT_EQ(var->range1[0], 7);
  EXPECT_EQ(var->range1[1], 0);
}

TEST(DbgVarDeathTest, ThreeDimensionsEndTheProcess) {
  int anchor = 0;
  uint32_t storage[8] = {};
  const VerilatedScope* scope = reinterpret_cast<const VerilatedScope*>(&anchor);
  // The runtime's fatal error reports on standard output.
  EXPECT_DEATH(
      {
        std::fflush(stdout);
        dup2(2, 1);
        dbgVarInsert(scope, "cube", storage, 32, "", 0, 3, 0, 1, 0, 1, 0, 1);
      },
      "Unsupported multi-dimensional public varInsert: cube");
}

struct PrintCase {
  int bits;
  std::vector<uint8_t> storage;
  std::string value;
};

class DbgVarPrintTest : public DbgVarTest, public testing::WithParamInterface<PrintCase> {};

TEST_P(DbgVarPrintTest, NarrowVariablePrintsOneLine) {
  PrintCase p = GetParam();
  dbgVarInsert(scope(), "sig", p.storage.data(), p.bits, "", 0, 0);
  EXPECT_EQ(print({"sig"}), line("sig", p.value + "\n"));
  EXPECT_EQ(result, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, DbgVarPrintTest,
    testing::Values(PrintCase{1, {1}, "1'h1"}, PrintCase{8, {0x0F}, "8'h0f"},
                    PrintCase{12, {0xBC, 0x0A}, "12'habc"},
                    PrintCase{32, {0x78, 0x56, 0x34, 0x12}, "32'h12345678"},
                    PrintCase{64, {1, 0, 0, 0, 0, 0, 0, 0}, "64'h0000000000000001"}));

TEST_F(DbgVarTest, WideVariablePrintsAHexDump) {
  uint8_t wide[25];
  for (int i = 0; i < 25; ++i) wide[i] = static_cast<uint8_t>(i);
  dbgVarInsert(scope(), "wide", wide, 200, "", 0, 0);
  const std::string head = line("wide", "200'h");
  const std::string all = head +
                          "\n0000: 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f"
                          "\n0010: 10 11 12 13 14 15 16 17 18\n";
  EXPECT_EQ(print({"wide"}), all);
  EXPECT_EQ(print({"wide", "16", "8"}), head + "\n0010: 10 11 12 13 14 15 16 17\n");
  EXPECT_EQ(print({"wide", "0x14"}), head + " 14 15 16 17 18\n");
  EXPECT_EQ(print({"wide", "020", "2"}), head + "\n0010: 10 11\n");
  // Ranges beyond the storage are clipped.
  EXPECT_EQ(print({"wide", "100"}), head + "\n");
  EXPECT_EQ(print({"wide", "24", "50"}), head + " 18\n");
}

TEST_F(DbgVarTest, PrintMatchesByPatternInNameOrder) {
  uint8_t a = 1, b = 2, c = 3;
  dbgVarInsert(scope(), "cpu.sreg", &a, 8, "", 0, 0);
  dbgVarInsert(scope(), "cpu.pc", &b, 8, "", 0, 0);
  dbgVarInsert(scope(), "timer", &c, 8, "", 0, 0);
  EXPECT_EQ(print({"^cpu"}), line("cpu.pc", "8'h02\n") + line("cpu.sreg", "8'h01\n"));
  EXPECT_EQ(print({"nothing"}), "");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(print({"("}).rfind("error: ", 0), 0u);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(print({}), "ERROR: wrong set format, should not enter here\n");
  EXPECT_EQ(result, 0);
}

TEST_F(DbgVarTest, PrintWithoutRegistryPrintsNothing) {
  EXPECT_EQ(print({"."}), "");
  EXPECT_EQ(result, 1);
}

struct SetCase {
  int bits;
  std::string value;
  std::vector<uint8_t> expected;  // the first bytes of a 16-byte storage
};

class DbgVarSetTest : public DbgVarTest, public testing::WithParamInterface<SetCase> {};

TEST_P(DbgVarSetTest, SingleValueFillsTheWidthClass) {
  const SetCase& k = GetParam();
  std::vector<uint8_t> storage(16, 0xEE);
  dbgVarInsert(scope(), "v", storage.data(), k.bits, "", 0, 0);
  EXPECT_EQ(set({"v", k.value}), "");
  EXPECT_EQ(result, 1);
  std::vector<uint8_t> expected = k.expected;
  expected.resize(16, 0xEE);
  EXPECT_EQ(storage, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, DbgVarSetTest,
    testing::Values(SetCase{9, "0x1FF", {0xFF, 0x01}}, SetCase{8, "300", {0x2C}},
                    SetCase{40, "0x1FF", {0xFF, 0x01, 0, 0, 0, 0, 0, 0}},
                    SetCase{100, "0x1FF", {0xFF}}, SetCase{16, "010", {8, 0}}));

TEST_F(DbgVarTest, PatchSkipsDotsAndStopsAtABadValue) {
  uint8_t storage[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  dbgVarInsert(scope(), "v", storage, 64, "", 0, 0);
  EXPECT_EQ(set({"v", "2", ".", "0x55"}), "");
  EXPECT_EQ(storage[2], 3);
  EXPECT_EQ(storage[3], 0x55);
  EXPECT_EQ(set({"v", "0", "9", "q", "9"}), "Bad value: q\n");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(storage[0], 9);
  EXPECT_EQ(storage[2], 3);
  EXPECT_EQ(set({"v", "zz", "1"}), "wrong address format\n");
  EXPECT_EQ(result, 1);  // setDbgVar answers true whatever set answered
}

TEST_F(DbgVarTest, PatchNeverTouchesBytesOutsideTheStorage) {
  uint8_t storage[12];
  std::memset(storage, 0xEE, sizeof storage);
  dbgVarInsert(scope(), "v", storage + 2, 64, "", 0, 0);
  set({"v", "-2", "1", "2", "3"});
  set({"v", "7", "4", "5", "6"});
  EXPECT_EQ(storage[0], 0xEE);
  EXPECT_EQ(storage[1], 0xEE);
  EXPECT_EQ(storage[2], 3);
  EXPECT_EQ(storage[9], 4);
  EXPECT_EQ(storage[10], 0xEE);
  EXPECT_EQ(storage[11], 0xEE);
}

TEST_F(DbgVarTest, SetRefusals) {
  uint8_t storage = 0;
  dbgVarInsert(scope(), "cpu.pc", &storage, 8, "", 0, 0);
  EXPECT_EQ(set({"cpu.*", "1"}),
            "can't find the var. Please note set not support wildchar match.\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(set({"cpu.pc"}), "ERROR: wrong set format, should not enter here\n");
  EXPECT_EQ(result, 0);
  VerilatedDbgVar* var = dbgvarFind(scope(), "cpu.pc");
  EXPECT_EQ(capture([&] { EXPECT_EQ(var->set(0, nullptr), 0); }).out,
            "ERROR: wrong set format, should not enter here\n");
  EXPECT_TRUE(varDebug(scope(), "x", nullptr));
}

}  // namespace
