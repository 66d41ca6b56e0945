// The compiled-model runtime over a small fake model: database queries,
// examine and deposit with their refusals, and value-change callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ua/fake_model.h"

using ua_test::FakeModel;
using ua_test::Handle;

TEST(UaRuntime, DatabaseListsNodesInRegistrationOrder) {
  Handle h(new FakeModel);
  std::vector<std::string> names;
  CarbonDatabaseNodeIter* it = carbonDBLoopMatching(h.db(), "*.*");
  while (const CarbonDatabaseNode* n = carbonDBNodeIterNext(it)) names.push_back(carbonDBNodeGetFullName(h.db(), n));
  carbonDBFreeNodeIter(it);
  EXPECT_EQ(names, (std::vector<std::string>{"sim_top.small", "sim_top.u.nine", "sim_top.u.wide",
                                             "sim_top.huge", "sim_top.mem"}));
  // Only "*.*" is served.
  it = carbonDBLoopMatching(h.db(), "sim_top.*");
  EXPECT_EQ(carbonDBNodeIterNext(it), nullptr);
  carbonDBFreeNodeIter(it);

  const CarbonDatabaseNode* nine = carbonDBFindNode(h.db(), "sim_top.u.nine");
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(carbonDBGetWidth(h.db(), nine), 9);
  EXPECT_EQ(carbonDBGetLSB(h.db(), nine), 0);
  EXPECT_EQ(carbonDBIs2DArray(h.db(), nine), 0);
  EXPECT_EQ(carbonNetGetDBNode(h.descr, h.net("sim_top.u.nine")), nine);
  EXPECT_EQ(carbonDBFindNode(h.db(), "sim_top.missing"), nullptr);

  const CarbonDatabaseNode* mem = carbonDBFindNode(h.db(), "sim_top.mem");
  EXPECT_EQ(carbonDBIs2DArray(h.db(), mem), 1);
  EXPECT_EQ(carbonDBGetCarbonNet(h.db(), mem), nullptr);  // a memory is no net
  CarbonMemory* m = carbonFindMemory(h.descr, "sim_top.mem");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(carbonMemoryRowWidth(m), 12);
  EXPECT_EQ(carbonGetLeftAddr(m), 7);
  EXPECT_EQ(carbonGetRightAddr(m), 4);
  EXPECT_EQ(carbonGetMemoryRowLSB(m), 0);
  EXPECT_EQ(carbonGetMemoryRowMSB(m), 11);
  EXPECT_EQ(carbonFindMemory(h.descr, "sim_top.small"), nullptr);
  carbonFreeMemoryHandle(h.descr, &m);
  EXPECT_EQ(m, nullptr);
}

TEST(UaRuntime, ExamineAndDepositValues) {
  Handle h(new FakeModel);
  CarbonNet* huge = h.net("sim_top.huge");
  const uint32_t words[2] = {0x89ABCDEF, 0x01234567};
  ASSERT_EQ(carbonDeposit(h.descr, huge, words, nullptr), 0);
  EXPECT_EQ(h.model->huge, 0x0123456789ABCDEFull);
  uint32_t w = 0;
  ASSERT_EQ(carbonExamineWord(h.descr, huge, &w, 1, nullptr), 0);
  EXPECT_EQ(w, 0x01234567u);
  ASSERT_EQ(carbonDepositWord(h.descr, huge, 0xFFFFFFFF, 0, 0), 0);
  EXPECT_EQ(h.model->huge, 0x01234567FFFFFFFFull);

  // Values are masked to the net's width; ranges are read and written in place.
  CarbonNet* nine = h.net("sim_top.u.nine");
  const uint32_t all = 0xFFFF;
  ASSERT_EQ(carbonDeposit(h.descr, nine, &all, nullptr), 0);
  EXPECT_EQ(h.model->nine, 0x1FF);
  const uint32_t two = 2;
  ASSERT_EQ(carbonDepositRange(h.descr, nine, &two, 8, 7, nullptr), 0);
  EXPECT_EQ(h.model->nine, 0x17F);
  ASSERT_EQ(carbonExamineRange(h.descr, nine, &w, 8, 4, nullptr), 0);
  EXPECT_EQ(w, 0x17u);
  EXPECT_GT(h.model->deposits, 0);

  CarbonMemory* m = carbonFindMemory(h.descr, "sim_top.mem");
  ASSERT_EQ(carbonDepositMemoryWord(m, 5, 0xFABC, 0), 0);
  EXPECT_EQ(h.model->rows[1], 0xABC);  // row 5 is the second row from the low end
  EXPECT_EQ(carbonExamineMemoryWord(m, 5, 0), 0xABCu);
  const uint32_t three = 3;
  ASSERT_EQ(carbonDepositMemoryRange(m, 4, &three, 11, 10), 0);
  EXPECT_EQ(h.model->rows[0], 0xC00);
  ASSERT_EQ(carbonExamineMemoryRange(m, 4, &w, 11, 8), 0);
  EXPECT_EQ(w, 0xCu);
}

TEST(UaRuntime, RefusesNullHandlesBadRowsAndBadRanges) {
  Handle h(new FakeModel);
  CarbonNet* nine = h.net("sim_top.u.nine");
  CarbonMemory* m = carbonFindMemory(h.descr, "sim_top.mem");
  uint32_t w = 0;
  const uint32_t one = 1;
  struct Case {
    const char* what;
    CarbonStatus status;
  } cases[] = {
      {"examine word, null model", carbonExamineWord(nullptr, nine, &w, 0, nullptr)},
      {"examine word, null net", carbonExamineWord(h.descr, nullptr, &w, 0, nullptr)},
      {"examine word past the net", carbonExamineWord(h.descr, nine, &w, 1, nullptr)},
      {"deposit word, null net", carbonDepositWord(h.descr, nullptr, 1, 0, 0)},
      {"examine, null value", carbonExamine(h.descr, nine, nullptr, nullptr)},
      {"deposit, null model", carbonDeposit(nullptr, nine, &one, nullptr)},
      {"range msb < lsb", carbonExamineRange(h.descr, nine, &w, 2, 3, nullptr)},
      {"range beyond the net", carbonExamineRange(h.descr, nine, &w, 9, 8, nullptr)},
      {"deposit range beyond the net", carbonDepositRange(h.descr, nine, &one, 12, 4, nullptr)},
      {"memory row above", carbonExamineMemory(m, 8, &w)},
      {"memory row below", carbonDepositMemory(m, 3, &one)},
      {"memory word, null memory", carbonDepositMemoryWord(nullptr, 5, 1, 0)},
      {"memory range beyond the row", carbonExamineMemoryRange(m, 5, &w, 12, 0)},
      {"memory range msb < lsb", carbonDepositMemoryRange(m, 5, &one, 0, 1)},
      {"schedule, null model", carbonSchedule(nullptr, 1)},
      {"enable, null handle", carbonEnableNetCB(h.descr, nullptr)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.status, 1) << c.what;
  EXPECT_EQ(h.model->nine, 0);
  EXPECT_EQ(carbonExamineMemoryWord(m, 99, 0), 0u);
  EXPECT_EQ(carbonGetDB(nullptr), nullptr);
  EXPECT_EQ(carbonDBFindNode(nullptr, "sim_top.small"), nullptr);
  EXPECT_EQ(carbonDBNodeIterNext(nullptr), nullptr);
  EXPECT_EQ(carbonAddNetValueChangeCB(h.descr, nullptr, nullptr, nine), nullptr);
  carbon_model_descr* none = nullptr;
  carbonDestroy(&none);
  carbonDestroy(nullptr);
}

namespace {

struct Calls {
  std::vector<std::string> log;
  CarbonNetValueCBData* other = nullptr;
  carbon_model_descr* model = nullptr;
};

void record(carbon_model_descr* model, CarbonNet* net, void* user, uint32_t* value, uint32_t*) {
  auto* calls = static_cast<Calls*>(user);
  CarbonDatabase* db = carbonGetDB(model);
  calls->log.push_back(std::string(carbonDBNodeGetFullName(db, carbonNetGetDBNode(model, net))) + "=" +
                       std::to_string(value[0]));
}

void disableOther(carbon_model_descr* model, CarbonNet* net, void* user, uint32_t* value, uint32_t* drive) {
  record(model, net, user, value, drive);
  auto* calls = static_cast<Calls*>(user);
  carbonDisableNetCB(model, calls->other);
}

}  // namespace

TEST(UaRuntime, CallbacksFireOncePerChangedNetInRegistrationOrder) {
  auto* fake = new FakeModel;
  Handle h(fake);
  Calls calls;
  carbonAddNetValueChangeCB(h.descr, record, &calls, h.net("sim_top.u.nine"));
  carbonAddNetValueChangeCB(h.descr, record, &calls, h.net("sim_top.small"));
  fake->onSchedule = [fake] {
    fake->small = 5;
    fake->nine = 0x100;
  };
  carbonSchedule(h.descr, 1);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"sim_top.u.nine=256", "sim_top.small=5"}));
  // Nothing changed: no call.
  carbonSchedule(h.descr, 2);
  EXPECT_EQ(calls.log.size(), 2u);
  // A deposit counts as a change seen by the next schedule.
  const uint32_t seven = 7;
  carbonDeposit(h.descr, h.net("sim_top.small"), &seven, nullptr);
  fake->onSchedule = nullptr;
  carbonSchedule(h.descr, 3);
  EXPECT_EQ(calls.log.back(), "sim_top.small=7");
  EXPECT_EQ(calls.log.size(), 3u);
}

TEST(UaRuntime, CallbackMayDisableAnotherDuringDispatch) {
  auto* fake = new FakeModel;
  Handle h(fake);
  Calls first, second;
  CarbonNetValueCBData* a = carbonAddNetValueChangeCB(h.descr, disableOther, &first, h.net("sim_top.small"));
  second.model = h.descr;
  first.other = carbonAddNetValueChangeCB(h.descr, record, &second, h.net("sim_top.huge"));
  ASSERT_NE(a, nullptr);
  fake->onSchedule = [fake] {
    ++fake->small;
    ++fake->huge;
  };
  carbonSchedule(h.descr, 1);
  EXPECT_EQ(first.log.size(), 1u);
  EXPECT_TRUE(second.log.empty());  // disabled before its turn
  // Re-enabled, it reports changes from then on, not those it missed.
  carbonEnableNetCB(h.descr, first.other);
  carbonDisableNetCB(h.descr, a);
  fake->onSchedule = nullptr;
  carbonSchedule(h.descr, 2);
  EXPECT_TRUE(second.log.empty());
  fake->huge = 40;
  carbonSchedule(h.descr, 3);
  EXPECT_EQ(second.log, (std::vector<std::string>{"sim_top.huge=40"}));
}
