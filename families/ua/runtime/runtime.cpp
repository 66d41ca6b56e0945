// The compiled-model runtime: the C interface over a CompiledModel's node
// table. Nets and memory rows are read and written in place in the model's
// own fields; value-change callbacks are checked after every evaluation.
#include <cstring>
#include <memory>
#include <vector>

#include "families/ua/runtime/compiled_model.h"
#include "framework/small_snapshot.h"

using carbon_rt::CompiledModel;
using carbon_rt::loadField;
using carbon_rt::storeField;
using carbon_rt::Node;

struct CarbonDatabaseNode {
  const Node* node;
};
struct CarbonNet {
  const Node* node;
};
struct CarbonMemory {
  const Node* node;
};
struct CarbonDatabaseNodeIter {
  const CarbonDatabase* db;
  std::size_t next;
};
struct CarbonNetValueCBData {
  const Node* node;
  CarbonNet* net;
  CarbonNetValueCB fn;
  void* user;
  uint64_t last;  // value last reported (or seen while disabled)
  bool enabled;
};

struct CarbonDatabase {
  std::vector<CarbonDatabaseNode> dbNodes;
  std::vector<CarbonNet> nets;
  std::vector<CarbonMemory> memories;
};

struct carbon_model_descr {
  std::unique_ptr<CompiledModel> impl;
  CarbonDatabase db;
  std::vector<std::unique_ptr<CarbonNetValueCBData>> callbacks;
};

namespace {

uint64_t widthMask(int width) { return width >= 64 ? ~0ull : (1ull << width) - 1; }
int wordCount(int width) { return (width + 31) / 32; }

uint64_t netValue(const Node* n) { return loadField(n->storage, n->bytes) & widthMask(n->width); }

void setNetValue(carbon_model_descr* m, const Node* n, uint64_t v) {
  storeField(n->storage, n->bytes, v & widthMask(n->width));
  m->impl->deposited(*n);
}

const Node* netNode(carbon_model_descr* m, CarbonNet* net) {
  if (!m || !net || !net->node || net->node->memory) return nullptr;
  return net->node;
}

// The storage of a memory row, or null when the row lies outside the bounds.
void* rowField(const CarbonMemory* mem, int64_t row) {
  if (!mem || !mem->node) return nullptr;
  const Node* n = mem->node;
  int64_t low = n->left < n->right ? n->left : n->right;
  int64_t high = n->left < n->right ? n->right : n->left;
  if (row < low || row > high || row - low >= n->rows) return nullptr;
  return static_cast<uint8_t*>(n->storage) + (row - low) * n->bytes;
}

// A range [msb:lsb] in a node's own numbering, as bit offsets from its LSB.
bool rangeOffsets(const Node* n, int msb, int lsb, int* lo, int* count) {
  if (msb < lsb || lsb < n->lsb || msb > n->lsb + n->width - 1) return false;
  *lo = lsb - n->lsb;
  *count = msb - lsb + 1;
  return true;
}

uint64_t readWords(const uint32_t* words, int count) {
  uint64_t v = words[0];
  if (count > 32) v |= static_cast<uint64_t>(words[1]) << 32;
  return v;
}

void writeWords(uint32_t* words, int count, uint64_t v) {
  words[0] = static_cast<uint32_t>(v);
  if (count > 32) words[1] = static_cast<uint32_t>(v >> 32);
}

}  // namespace

namespace carbon_rt {

carbon_model_descr* carbonModelWrap(std::unique_ptr<CompiledModel> model) {
  if (!model) return nullptr;
  auto* m = new carbon_model_descr;
  m->impl = std::move(model);
  const auto& nodes = m->impl->nodes();
  m->db.dbNodes.reserve(nodes.size());
  m->db.nets.reserve(nodes.size());
  m->db.memories.reserve(nodes.size());
  for (const Node& n : nodes) {
    m->db.dbNodes.push_back({&n});
    m->db.nets.push_back({&n});
    m->db.memories.push_back({&n});
  }
  return m;
}

CompiledModel* carbonModelImpl(carbon_model_descr* model) { return model ? model->impl.get() : nullptr; }

}  // namespace carbon_rt

extern "C" {

CarbonDatabase* carbonGetDB(carbon_model_descr* model) { return model ? &model->db : nullptr; }

CarbonStatus carbonSchedule(carbon_model_descr* model, uint64_t time) {
  if (!model) return eCarbon_ERROR;
  model->impl->schedule(time);
  if (model->callbacks.empty()) return eCarbon_OK;
  // Walk a copy: a callback may add, enable or disable callbacks.
  SmallSnapshot<CarbonNetValueCBData*> walk;
  for (auto& cb : model->callbacks) walk.push_back(cb.get());
  for (std::size_t i = 0; i < walk.size(); ++i) {
    CarbonNetValueCBData* cb = walk[i];
    uint64_t v = netValue(cb->node);
    if (v == cb->last) continue;
    cb->last = v;
    if (!cb->enabled) continue;
    uint32_t value[2] = {static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
    uint32_t drive[2] = {0, 0};
    cb->fn(model, cb->net, cb->user, value, drive);
  }
  return eCarbon_OK;
}

void carbonDestroy(carbon_model_descr** model) {
  if (!model || !*model) return;
  delete *model;
  *model = nullptr;
}

const CarbonDatabaseNode* carbonDBFindNode(CarbonDatabase* db, const char* path) {
  if (!db || !path) return nullptr;
  for (const CarbonDatabaseNode& n : db->dbNodes)
    if (n.node->path == path) return &n;
  return nullptr;
}

CarbonNet* carbonDBGetCarbonNet(CarbonDatabase* db, const CarbonDatabaseNode* node) {
  if (!db || !node || node->node->memory) return nullptr;
  return &db->nets[node->node->index];
}

CarbonMemory* carbonFindMemory(carbon_model_descr* model, const char* path) {
  if (!model) return nullptr;
  const CarbonDatabaseNode* n = carbonDBFindNode(&model->db, path);
  if (!n || !n->node->memory) return nullptr;
  return &model->db.memories[n->node->index];
}

CarbonDatabaseNodeIter* carbonDBLoopMatching(CarbonDatabase* db, const char* pattern) {
  if (!db || !pattern) return nullptr;
  // Every node has a dotted path, so "*.*" matches all; no other pattern is served.
  std::size_t start = std::strcmp(pattern, "*.*") == 0 ? 0 : db->dbNodes.size();
  return new CarbonDatabaseNodeIter{db, start};
}

const CarbonDatabaseNode* carbonDBNodeIterNext(CarbonDatabaseNodeIter* iter) {
  if (!iter || iter->next >= iter->db->dbNodes.size()) return nullptr;
  return &iter->db->dbNodes[iter->next++];
}

void carbonDBFreeNodeIter(CarbonDatabaseNodeIter* iter) { delete iter; }

const char* carbonDBNodeGetFullName(CarbonDatabase* db, const CarbonDatabaseNode* node) {
  return db && node ? node->node->path.c_str() : nullptr;
}

const CarbonDatabaseNode* carbonNetGetDBNode(carbon_model_descr* model, CarbonNet* net) {
  if (!model || !net) return nullptr;
  return &model->db.dbNodes[net->node->index];
}

int carbonDBGetWidth(CarbonDatabase* db, const CarbonDatabaseNode* node) {
  return db && node ? node->node->width : 0;
}

int carbonDBGetLSB(CarbonDatabase* db, const CarbonDatabaseNode* node) {
  return db && node ? node->node->lsb : 0;
}

int carbonDBIs2DArray(CarbonDatabase* db, const CarbonDatabaseNode* node) {
  return db && node && node->node->memory ? 1 : 0;
}

CarbonStatus carbonExamineWord(carbon_model_descr* model, CarbonNet* net, uint32_t* value,
                               int index, uint32_t* drive) {
  const Node* n = netNode(model, net);
  if (!n || !value || index < 0 || index >= wordCount(n->width)) return eCarbon_ERROR;
  *value = static_cast<uint32_t>(netValue(n) >> (32 * index));
  if (drive) *drive = 0;
  return eCarbon_OK;
}

CarbonStatus carbonDepositWord(carbon_model_descr* model, CarbonNet* net, uint32_t value,
                               int index, uint32_t) {
  const Node* n = netNode(model, net);
  if (!n || index < 0 || index >= wordCount(n->width)) return eCarbon_ERROR;
  uint64_t v = netValue(n);
  int shift = 32 * index;
  v = (v & ~(0xFFFFFFFFull << shift)) | (static_cast<uint64_t>(value) << shift);
  setNetValue(model, n, v);
  return eCarbon_OK;
}

CarbonStatus carbonExamine(carbon_model_descr* model, CarbonNet* net, uint32_t* value,
                           uint32_t* drive) {
  const Node* n = netNode(model, net);
  if (!n || !value) return eCarbon_ERROR;
  writeWords(value, n->width, netValue(n));
  if (drive) writeWords(drive, n->width, 0);
  return eCarbon_OK;
}

CarbonStatus carbonDeposit(carbon_model_descr* model, CarbonNet* net, const uint32_t* value,
                           const uint32_t*) {
  const Node* n = netNode(model, net);
  if (!n || !value) return eCarbon_ERROR;
  setNetValue(model, n, readWords(value, n->width));
  return eCarbon_OK;
}

CarbonStatus carbonExamineRange(carbon_model_descr* model, CarbonNet* net, uint32_t* value,
                                int msb, int lsb, uint32_t* drive) {
  const Node* n = netNode(model, net);
  int lo, count;
  if (!n || !value || !rangeOffsets(n, msb, lsb, &lo, &count)) return eCarbon_ERROR;
  writeWords(value, count, (netValue(n) >> lo) & widthMask(count));
  if (drive) writeWords(drive, count, 0);
  return eCarbon_OK;
}

CarbonStatus carbonDepositRange(carbon_model_descr* model, CarbonNet* net, const uint32_t* value,
                                int msb, int lsb, const uint32_t*) {
  const Node* n = netNode(model, net);
  int lo, count;
  if (!n || !value || !rangeOffsets(n, msb, lsb, &lo, &count)) return eCarbon_ERROR;
  uint64_t mask = widthMask(count) << lo;
  uint64_t v = (netValue(n) & ~mask) | ((readWords(value, count) << lo) & mask);
  setNetValue(model, n, v);
  return eCarbon_OK;
}

CarbonNetValueCBData* carbonAddNetValueChangeCB(carbon_model_descr* model, CarbonNetValueCB fn,
                                                void* user, CarbonNet* net) {
  const Node* n = netNode(model, net);
  if (!n || !fn) return nullptr;
  model->callbacks.push_back(std::unique_ptr<CarbonNetValueCBData>(
      new CarbonNetValueCBData{n, net, fn, user, netValue(n), true}));
  return model->callbacks.back().get();
}

CarbonStatus carbonEnableNetCB(carbon_model_descr* model, CarbonNetValueCBData* handle) {
  if (!model || !handle) return eCarbon_ERROR;
  handle->enabled = true;
  return eCarbon_OK;
}

CarbonStatus carbonDisableNetCB(carbon_model_descr* model, CarbonNetValueCBData* handle) {
  if (!model || !handle) return eCarbon_ERROR;
  handle->enabled = false;
  return eCarbon_OK;
}

uint32_t carbonExamineMemoryWord(CarbonMemory* memory, int64_t row, int index) {
  void* p = rowField(memory, row);
  if (!p || index < 0 || index >= wordCount(memory->node->width)) return 0;
  return static_cast<uint32_t>((loadField(p, memory->node->bytes) & widthMask(memory->node->width)) >>
                               (32 * index));
}

CarbonStatus carbonDepositMemoryWord(CarbonMemory* memory, int64_t row, uint32_t value, int index) {
  void* p = rowField(memory, row);
  if (!p || index < 0 || index >= wordCount(memory->node->width)) return eCarbon_ERROR;
  const Node* n = memory->node;
  int shift = 32 * index;
  uint64_t v = loadField(p, n->bytes);
  v = (v & ~(0xFFFFFFFFull << shift)) | (static_cast<uint64_t>(value) << shift);
  storeField(p, n->bytes, v & widthMask(n->width));
  return eCarbon_OK;
}

CarbonStatus carbonExamineMemory(CarbonMemory* memory, int64_t row, uint32_t* words) {
  void* p = rowField(memory, row);
  if (!p || !words) return eCarbon_ERROR;
  writeWords(words, memory->node->width, loadField(p, memory->node->bytes) & widthMask(memory->node->width));
  return eCarbon_OK;
}

CarbonStatus carbonDepositMemory(CarbonMemory* memory, int64_t row, const uint32_t* words) {
  void* p = rowField(memory, row);
  if (!p || !words) return eCarbon_ERROR;
  const Node* n = memory->node;
  storeField(p, n->bytes, readWords(words, n->width) & widthMask(n->width));
  return eCarbon_OK;
}

CarbonStatus carbonExamineMemoryRange(CarbonMemory* memory, int64_t row, uint32_t* value, int msb,
                                      int lsb) {
  void* p = rowField(memory, row);
  int lo, count;
  if (!p || !value || !rangeOffsets(memory->node, msb, lsb, &lo, &count)) return eCarbon_ERROR;
  uint64_t v = loadField(p, memory->node->bytes) & widthMask(memory->node->width);
  writeWords(value, count, (v >> lo) & widthMask(count));
  return eCarbon_OK;
}

CarbonStatus carbonDepositMemoryRange(CarbonMemory* memory, int64_t row, const uint32_t* value,
                                      int msb, int lsb) {
  void* p = rowField(memory, row);
  int lo, count;
  if (!p || !value || !rangeOffsets(memory->node, msb, lsb, &lo, &count)) return eCarbon_ERROR;
  const Node* n = memory->node;
  uint64_t mask = widthMask(count) << lo;
  uint64_t v = (loadField(p, n->bytes) & ~mask) | ((readWords(value, count) << lo) & mask);
  storeField(p, n->bytes, v & widthMask(n->width));
  return eCarbon_OK;
}

int carbonMemoryRowWidth(const CarbonMemory* memory) {
  return memory && memory->node ? memory->node->width : 0;
}
int64_t carbonGetLeftAddr(const CarbonMemory* memory) {
  return memory && memory->node ? memory->node->left : 0;
}
int64_t carbonGetRightAddr(const CarbonMemory* memory) {
  return memory && memory->node ? memory->node->right : 0;
}
int carbonGetMemoryRowLSB(const CarbonMemory* memory) {
  return memory && memory->node ? memory->node->lsb : 0;
}
int carbonGetMemoryRowMSB(const CarbonMemory* memory) {
  return memory && memory->node ? memory->node->lsb + memory->node->width - 1 : -1;
}

// Memory handles belong to the database; freeing one only clears the caller's copy.
void carbonFreeMemoryHandle(carbon_model_descr*, CarbonMemory** memory) {
  if (memory) *memory = nullptr;
}

}  // extern "C"
