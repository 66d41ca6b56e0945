// The UA plug-in's entry points, device table, model creation, net binding
// and teardown.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <strings.h>

#include "families/common/identity.h"
#include "families/ua/model_carbon.h"
#include "families/ua/register_map.h"
#include "framework/export.h"
#include "framework/live_devices.h"

namespace ua {

const DeviceInfo deviceTable[] = {
    {"Kivo-UA1V", 0, 8192, 256, 512},
    {"Kivo-UA1", 0, 8192, 256, 512},
    {"Kivo-U0", 0, 8192, 256, 512},
    {nullptr, 0, 0, 0, 0},
};

namespace {

// Path hashes of the nodes the host layer binds in dev_init.
constexpr uint32_t kHashCpuClock = 0x04BA58F8;
constexpr uint32_t kHashPc = 0x0D08DFC1;
constexpr uint32_t kHashPcLoad = 0xF76E392B;
constexpr uint32_t kHashRegfile = 0x9C887F53;
constexpr uint32_t kHashInstruction = 0x5C457328;
constexpr uint32_t kHashValid = 0xD5140B2D;
constexpr uint32_t kHashCpuWait = 0xAED49090;
constexpr uint32_t kHashAsleep = 0x3100681E;
constexpr uint32_t kHashControl = 0x63814FE5;
constexpr uint32_t kHashSignature = 0x8BAB8118;
constexpr uint32_t kHashRamWrite = 0x15A3D5AF, kHashRamRead = 0x15A3D50A, kHashRamAddress = 0xCA1E2E4A;
constexpr uint32_t kHashEeWrite = 0x8D33B8EF, kHashEeRead = 0x7F25FA18, kHashEeAddress = 0x8603655E;
constexpr uint32_t kHashRegWrite = 0x4F411DC7, kHashRegAddress = 0x4F411ABC;
constexpr uint32_t kHashIoWrite = 0x4674A167, kHashIoRead = 0x4674A0C2, kHashIoAddress = 0x15087102;
constexpr uint32_t kHashFlash = 0xEAE1225D, kHashSram = 0xFF8B581F, kHashEeprom = 0xD1386372;
constexpr uint32_t kHashFuse[3] = {0xD3726CEB, 0x41BDBD99, 0xD372504A};
constexpr uint32_t kHashLock = 0x19EED5EF;

const DeviceInfo& chooseDevice(const char* name) {
  if (!name || !*name) {
    std::printf("Warning: No device specifed, assuming %s\n", deviceTable[0].name);
    return deviceTable[0];
  }
  for (const DeviceInfo* row = deviceTable; row->name; ++row)
    if (strcasecmp(row->name, name) == 0) return *row;
  std::fprintf(stderr, "Error: Device %s not supported by this model, using default: %s\n", name,
               deviceTable[0].name);
  return deviceTable[0];
}

}  // namespace
}  // namespace ua

using namespace ua;

Model_carbon::Model_carbon(const char* name, CreateFn create) {
  registerLiveDevice(static_cast<Model*>(this));
  breakRecord.core = 0;
  breakRecord.address2 = ~0ull;
  breakRecord.size = 1;
  breakRecord.segment = SEG_PROGRAM;
  breakRecord.type = BP_BREAK_INSTR;
  breakRecord.hitAccess = 1;
  watchCursor = watches.end();

  if (!std::getenv("CARBON_MEM_DISABLE"))
    std::fprintf(stderr, "Warning: CARBON_MEM_DISABLE env var not set, will leak memory!\n");
  const DeviceInfo& row = chooseDevice(name);
  deviceName = row.name;

  createFn = create ? create : carbon_kivoM_create;
  int kind = std::getenv("CARBON_USE_FULLDB") ? eCarbonFullDB : eCarbonIODB;
  model = createFn(kind, 0);
  if (!model && kind == eCarbonFullDB) {
    std::fprintf(stderr, "%s model creation with full DB failed. Trying I/O DB", deviceName);
    kind = eCarbonIODB;
    model = createFn(kind, 0);
  }
  if (!model) {
    std::fprintf(stderr, "FATAL: %s model creation with I/O DB failed\n", deviceName);
    status = -1;
    return;
  }
  if (kind == eCarbonFullDB)
    std::printf("Notice: %s model created with FULL db, Norvane internal use only!\n", deviceName);

  try {
    database = carbonGetDB(model);
    resetActiveNet = findNet("sim_top.qixreset", true);
    porResetNet = findNet("sim_top.por_reset", true);
    extResetNet = findNet("sim_top.ext_reset", true);
    bodResetNet = findNet("sim_top.bod_reset", true);
    oscMainNet = findNet("sim_top.osc_main", true);
    oscWdtNet = findNet("sim_top.osc_wdt", false);
    oscExtNet = findNet("sim_top.osc_ext", false);
    if (!oscExtNet) oscExtNet = findNet("sim_top.cp2ext", false);
    oscRtcNet = findNet("sim_top.osc_rtc", false);
    cpuClockNet = findNet("sim_top.clk", false);
    cycleCounterNet = findNet("sim_top.cycle_count", true);
    lifetimeCounterNet = findNet("sim_top.lifetime_count", true);
    pcNet = findNet("sim_top.pc", false);
    regfileMemory = findMem("sim_top.rfread_data", false);
    instructionNet = findNet("sim_top.iinst", false);
    validInstructionNet = findNet("sim_top.valinst", false);
    cpuWaitNet = findNet("sim_top.cpuwait", false);
    cpuAsleepNet = findNet("sim_top.cpuwait_slp", false);
    instructionControlNet = findNet("sim_top.instruc_ctrl", false);
    signatureNet = findNet("sim_top.signature", false);
    static const char* const names[5][3] = {
        {"sim_top.flashwe", "sim_top.flashre", "sim_top.flashadr"},
        {"sim_top.ramwe", "sim_top.ramre", "sim_top.ramadr"},
        {"sim_top.eewe", "sim_top.eere", "sim_top.eeadr"},
        {"sim_top.regfwe", "sim_top.regfre", "sim_top.regfadr"},
        {"sim_top.iowe", "sim_top.iore", "sim_top.ioadr"},
    };
    for (int s = 0; s < 5; ++s) {
      writeStrobeNets[s] = findNet(names[s][0], false);
      readStrobeNets[s] = findNet(names[s][1], false);
      addressNets[s] = findNet(names[s][2], false);
    }
    if (findNet("sim_top.master_we", false)) {
      for (int s : {1, 2, 4}) {
        writeStrobeNets[s] = findNet("sim_top.master_we", false);
        readStrobeNets[s] = findNet("sim_top.master_re", false);
        addressNets[s] = findNet("sim_top.master_adr", false);
      }
    }

    fuseBase = 0;
    fuseCount = 7;
    lockBase = 7;
    lockCount = 1;
    regfileSize = 32;
    dev_init(row);

    dataTop = std::max(sramStart + sramSize, extraDataEnd) - 1;
    if (ramBlocks.empty()) {
      rowsPerBlock = 0;
      if (sramSize != 0) {
        std::fprintf(stderr, "Error: RAM size reported to %d, but no RAM blocks configured\n",
                     static_cast<int>(sramSize));
        sramSize = 0;
      }
    } else {
      CarbonMemory* first = ramBlocks[0].memory;
      int64_t right = carbonGetRightAddr(first), left = carbonGetLeftAddr(first);
      rowsPerBlock = right != 0 ? static_cast<uint32_t>(right + 1)
                     : left != 0 ? static_cast<uint32_t>(left + 1)
                                 : 0;
    }

    regfileRowWidth = static_cast<uint32_t>(carbonMemoryRowWidth(regfileMemory));
    int64_t rfRight = carbonGetRightAddr(regfileMemory), rfLeft = carbonGetLeftAddr(regfileMemory);
    regfileRows = rfRight != 0 ? static_cast<uint32_t>(rfRight + 1)
                  : rfLeft != 0 ? static_cast<uint32_t>(rfLeft + 1)
                                : 0;
    if (regfileRows == 0) std::fprintf(stderr, "ERROR: Could not determine regfile size!\n");
    regfileSize = regfileRows * regfileRowWidth / 8;
    regfileMask = regfileSize - 1;

    init_iomap();
    tickCounter = 0;
    runFlag = false;
    watchCursor = watches.begin();
    nextBreakId = cycleCallbackId = stepCallbackId = 1;

    reset(RESET_POWER_ON);
    pokeNet64(lifetimeCounterNet, 0);
  } catch (...) {
    // Free what was built before the failure; the caller reports it.
    forgetLiveDevice(static_cast<Model*>(this));
    delete ioFacade;
    ioFacade = nullptr;
    carbonDestroy(&model);
    throw;
  }
}

Model_carbon::~Model_carbon() {
  removeBreakpoint(0);
  removeStepCallback(0);
  removeCycleCallback(0);
  delete ioFacade;
  ioFacade = nullptr;
  carbonDestroy(&model);
  for (auto& entry : pinMap) delete entry.second;
  delete[] breakpointList;
  delete[] pinArray;
  forgetLiveDevice(static_cast<Model*>(this));
}

Model_carbon* Model_carbon::create(const char* name, CreateFn create) {
  Model_carbon* m = nullptr;
  try {
    m = new Model_carbon(name, create);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return nullptr;
  } catch (...) {
    std::fprintf(stderr, "model creation failed\n");
    return nullptr;
  }
  if (m->status < 0) {
    delete m;
    return nullptr;
  }
  return m;
}

CarbonNet* Model_carbon::findNet(const char* path, bool required) {
  const CarbonDatabaseNode* node = path ? carbonDBFindNode(database, path) : nullptr;
  CarbonNet* net = node ? carbonDBGetCarbonNet(database, node) : nullptr;
  if (!net && required) std::fprintf(stderr, "findNet() failed for net %s\n", path ? path : "(null)");
  return net;
}

CarbonMemory* Model_carbon::findMem(const char* path, bool required) {
  const CarbonDatabaseNode* node = path ? carbonDBFindNode(database, path) : nullptr;
  CarbonMemory* mem = node ? carbonFindMemory(model, path) : nullptr;
  if (!mem && required) std::fprintf(stderr, "findMem() failed for net %s\n", path ? path : "(null)");
  return mem;
}

const char* Model_carbon::getPath(uint32_t hash) {
  const char* found = nullptr;
  CarbonDatabaseNodeIter* it = carbonDBLoopMatching(database, "*.*");
  while (const CarbonDatabaseNode* node = carbonDBNodeIterNext(it)) {
    const char* name = carbonDBNodeGetFullName(database, node);
    if (name && djbHash(name) == hash) {
      found = name;
      break;
    }
  }
  carbonDBFreeNodeIter(it);
  if (!found) std::fprintf(stderr, "Couldn't find path matching hash \"%u\"!\n", hash);
  return found;
}

// A hash that matches no path leaves the binding null; no name lookup follows.
CarbonNet* Model_carbon::findNet(uint32_t hash) {
  const char* path = getPath(hash);
  return path ? findNet(path, true) : nullptr;
}

CarbonMemory* Model_carbon::findMem(uint32_t hash) {
  const char* path = getPath(hash);
  return path ? findMem(path, true) : nullptr;
}

void Model_carbon::dev_init(const DeviceInfo& row) {
  deviceName = row.name;
  flashWords = static_cast<uint32_t>(row.flashBytes) / 2;
  eepromSize = static_cast<uint32_t>(row.eepromBytes);
  sramSize = static_cast<uint32_t>(row.sramBytes);
  coreVariant = 0;
  regfileMapped = true;
  eepromMapped = false;
  sramStart = ioEnd = 0x100;
  sramOffset = 0;
  dataMask = 0x7FF;
  segmentBase[4] = 32;

  cpuClockNet = findNet(kHashCpuClock);
  pcNet = findNet(kHashPc);
  pcLoadNet = findNet(kHashPcLoad);
  regfileMemory = findMem(kHashRegfile);
  instructionNet = findNet(kHashInstruction);
  validInstructionNet = findNet(kHashValid);
  cpuWaitNet = findNet(kHashCpuWait);
  cpuAsleepNet = findNet(kHashAsleep);
  instructionControlNet = findNet(kHashControl);
  signatureNet = findNet(kHashSignature);
  writeStrobeNets[0] = readStrobeNets[0] = addressNets[0] = nullptr;
  writeStrobeNets[1] = findNet(kHashRamWrite);
  readStrobeNets[1] = findNet(kHashRamRead);
  addressNets[1] = findNet(kHashRamAddress);
  writeStrobeNets[2] = findNet(kHashEeWrite);
  readStrobeNets[2] = findNet(kHashEeRead);
  addressNets[2] = findNet(kHashEeAddress);
  writeStrobeNets[3] = findNet(kHashRegWrite);
  readStrobeNets[3] = nullptr;
  addressNets[3] = findNet(kHashRegAddress);
  writeStrobeNets[4] = findNet(kHashIoWrite);
  readStrobeNets[4] = findNet(kHashIoRead);
  addressNets[4] = findNet(kHashIoAddress);
  flashMemory = findMem(kHashFlash);
  // A missing SRAM memory is not appended: the device then has no RAM block.
  if (CarbonMemory* sram = findMem(kHashSram)) ramBlocks.push_back(RamBlock{sram, {0, 0, 0}});
  eepromMemory = findMem(kHashEeprom);
  for (int i = 0; i < 3; ++i) fuseNets[i] = findNet(kHashFuse[i]);
  fuseNets[7] = findNet(kHashLock);
  fuseCount = 3;

  pokeFuses(0, 0x42);
  pokeFuses(1, 0xDF);
  pokeFuses(2, 0xFF);
  pokeLockbits(0, 0xFF);
  pokeEeprom(0, 0xFF);
}

void Model_carbon::init_iomap() {
  ioFacade = new IoFacade;
  std::map<unsigned, Register*> regs;
  createRegisterMap(model, database, regs);
  ioFacade->addRegisters(regs);
}

extern "C" {

KIVO_EXPORT Model* model_ctor(const char* device) {
  return Model_carbon::create(device, carbon_kivoM_create);
}

KIVO_EXPORT void model_dtor(Model* model) {
  if (!model || !isLiveDevice(model)) return;
  delete static_cast<Model_carbon*>(model);
}

KIVO_EXPORT PinModel* pinmodel(Model* model) {
  if (!model || !isLiveDevice(model)) return nullptr;
  return static_cast<Model_carbon*>(model)->getPinModel();
}

}  // extern "C"
