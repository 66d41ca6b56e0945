// kivo-asm end to end: every output format, disassembly back to source,
// errors that leave no output, and the include generated at build time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/asm/asm.h"

namespace {

namespace fs = std::filesystem;
using namespace kivo::asmlib;

const std::string kSample = std::string(KIVO_TEST_DATA) + "/sample.s";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class KivoAsmCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(KIVO_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // Runs kivo-asm with `args`; returns its exit status and keeps its output.
  int run(const std::string& args) {
    const std::string cmd = std::string("'") + KIVO_ASM_EXE + "' " + args + " > '" + (dir_ / "stdout").string() +
                            "' 2> '" + (dir_ / "stderr").string() + "'";
    int status = std::system(cmd.c_str());
    out_ = readFile(dir_ / "stdout");
    err_ = readFile(dir_ / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

  fs::path dir_;
  std::string out_, err_;
};

TEST_F(KivoAsmCli, WritesEachFormatChosenByExtension) {
  Program p = assembleFile(kSample);
  ASSERT_TRUE(p.ok());
  const std::vector<uint8_t> bin = toBinary(p);
  const std::pair<const char*, std::string> outputs[] = {
      {"out.bin", std::string(bin.begin(), bin.end())},
      {"out.hex", toIntelHex(p)},
      {"out.lst", toListing(p)},
      {"out.inc", toCppArray(p)},
  };
  for (const auto& o : outputs) {
    ASSERT_EQ(run("'" + kSample + "' -o " + path(o.first)), 0) << err_;
    EXPECT_EQ(readFile(dir_ / o.first), o.second) << o.first;
  }
  EXPECT_NE(readFile(dir_ / "out.lst").find("copy:   ldp     r0, [z+]"), std::string::npos);
}

TEST_F(KivoAsmCli, DisassemblesBinaryAndHexToSourceThatReassemblesIdentically) {
  for (const char* ext : {".bin", ".hex"}) {
    const std::string image = std::string("image") + ext;
    const std::string again = std::string("again") + ext;
    ASSERT_EQ(run("'" + kSample + "' -o " + path(image)), 0) << err_;
    ASSERT_EQ(run("--disassemble " + path(image)), 0) << err_;
    EXPECT_NE(out_.find("ldp r0, [z+]"), std::string::npos) << out_;
    writeFile(dir_ / "round.s", out_);
    ASSERT_EQ(run(path("round.s") + " -o " + path(again)), 0) << err_;
    EXPECT_EQ(readFile(dir_ / again), readFile(dir_ / image)) << ext;
  }
}

// A compiler's image whose last section ends on an odd address: the
// disassembly ends in a one-byte .db and reassembles to the same file.
TEST_F(KivoAsmCli, OddLengthImagesReassembleToTheSameBytes) {
  Program p = assembleFile(kSample);
  ASSERT_TRUE(p.ok());
  std::vector<uint8_t> bytes = toBinary(p);
  bytes.push_back(0x7E);  // a one-byte initialised variable
  p.words.push_back(0x007E);
  p.oddEnd = true;
  writeFile(dir_ / "odd.bin", std::string(bytes.begin(), bytes.end()));
  writeFile(dir_ / "odd.hex", toIntelHex(p));
  for (const char* ext : {".bin", ".hex"}) {
    const std::string image = std::string("odd") + ext;
    const std::string again = std::string("again") + ext;
    ASSERT_EQ(run("--disassemble " + path(image)), 0) << err_;
    EXPECT_NE(out_.find(".db 0x7e"), std::string::npos) << out_;
    writeFile(dir_ / "round.s", out_);
    ASSERT_EQ(run(path("round.s") + " -o " + path(again)), 0) << err_;
    EXPECT_EQ(readFile(dir_ / again), readFile(dir_ / image)) << ext;
  }
}

TEST_F(KivoAsmCli, SourceErrorsAreReportedAndNothingIsWritten) {
  writeFile(dir_ / "bad.s", "nop\nfrob r1\nldi r3, 1\n");
  for (const char* out : {"bad.bin", "bad.hex", "bad.lst", "bad.inc"}) {
    EXPECT_EQ(run(path("bad.s") + " -o " + path(out)), 1);
    EXPECT_NE(err_.find("bad.s:2: error: unknown mnemonic 'frob'"), std::string::npos) << err_;
    EXPECT_NE(err_.find("bad.s:3: error: operand 1 of 'ldi' must be r16 .. r31"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(dir_ / out)) << out;
  }
  // Only bad.s and the captured output streams are there: no temporary files either.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 3);
}

TEST_F(KivoAsmCli, RefusesBadUsageAndUnreadableInputs) {
  EXPECT_EQ(run(""), 2);
  EXPECT_NE(err_.find("usage: kivo-asm"), std::string::npos);
  EXPECT_EQ(run("'" + kSample + "' -o " + path("out.elf")), 2);
  EXPECT_NE(err_.find("cannot tell the output format"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "out.elf"));
  EXPECT_EQ(run("'" + kSample + "' -o " + path("out.bin") + " --bogus"), 2);
  EXPECT_EQ(run("'" + kSample + "'"), 2);
  EXPECT_EQ(run(path("missing.s") + " -o " + path("out.bin")), 1);
  EXPECT_NE(err_.find("cannot read"), std::string::npos);
  EXPECT_EQ(run("--disassemble " + path("missing.hex")), 1);
  writeFile(dir_ / "broken.hex", ":040010003412CDAB2F\n");
  EXPECT_EQ(run("--disassemble " + path("broken.hex")), 1);
  EXPECT_NE(err_.find("checksum mismatch"), std::string::npos) << err_;
  writeFile(dir_ / "empty.bin", "");
  EXPECT_EQ(run("--disassemble " + path("empty.bin")), 1);
  EXPECT_NE(err_.find("holds no program bytes"), std::string::npos) << err_;
  EXPECT_EQ(run("--help"), 0);
  for (const char* bad : {"-D", "-D N", "-D =3", "-D N=", "-D N=3x"}) {
    EXPECT_EQ(run("'" + kSample + "' -o " + path("out.bin") + " " + bad), 2) << bad;
  }
  EXPECT_FALSE(fs::exists(dir_ / "out.bin"));
}

TEST_F(KivoAsmCli, DefinesGiveSymbolsToTheSource) {
  writeFile(dir_ / "def.s", "        ldi     r16, VALUE\n        ldi     r17, OTHER\n");
  ASSERT_EQ(run(path("def.s") + " -o " + path("def.bin") + " -D VALUE=0x12 -DOTHER=3"), 0) << err_;
  EXPECT_EQ(readFile(dir_ / "def.bin"), std::string("\x02\xe1\x13\xe0", 4));
  EXPECT_EQ(run(path("def.s") + " -o " + path("def.bin") + " -D VALUE=1"), 1);
  EXPECT_NE(err_.find("undefined symbol 'OTHER'"), std::string::npos) << err_;
}

// sample.inc is produced from sample.s by kivo_assemble() at build time.
const uint16_t kGenerated[] = {
#include "sample.inc"
};

TEST(KivoAssembleAtBuildTime, GeneratedIncludeHoldsTheProgramWords) {
  Program p = assembleFile(kSample);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.origin, 0x1800u);
  EXPECT_EQ(std::vector<uint16_t>(std::begin(kGenerated), std::end(kGenerated)), p.words);
  // The program itself: the copy loop branches back to its ldp, and the
  // table at the end holds the word address of the start.
  EXPECT_EQ(p.wordAt(p.symbols.at("copy")), 0x9005);  // ldp r0, [z+]
  EXPECT_EQ(p.words.back(), 0xFFFF);
  EXPECT_EQ(p.words[p.words.size() - 2], 0x0C00);
}

}  // namespace
