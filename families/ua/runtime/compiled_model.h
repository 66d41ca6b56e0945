// What a compiled model offers the runtime: a table of its nodes (nets and
// memories, each with its dotted path and its storage inside the model), an
// evaluation for a new time, and a hook told of every deposit. The runtime
// knows nothing else of the model; carbonModelWrap (below) turns one into a
// runtime handle that the C interface drives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/ua/runtime/carbon_capi.h"

namespace carbon_rt {

// Reads and writes a plain field of 1, 2, 4 or 8 bytes as a 64-bit value.
inline uint64_t loadField(const void* p, int bytes) {
  switch (bytes) {
    case 1: return *static_cast<const uint8_t*>(p);
    case 2: return *static_cast<const uint16_t*>(p);
    case 4: return *static_cast<const uint32_t*>(p);
    default: return *static_cast<const uint64_t*>(p);
  }
}
inline void storeField(void* p, int bytes, uint64_t v) {
  switch (bytes) {
    case 1: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); break;
    case 2: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); break;
    case 4: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); break;
    default: *static_cast<uint64_t*>(p) = v; break;
  }
}

// One node of the design database. A net is held in one plain field of 1, 2,
// 4 or 8 bytes (at most 64 bits wide); a memory is an array of such fields,
// one per row, rows running from `low` to `high` in declared order `left`
// to `right`.
struct Node {
  std::string path;
  int width = 0;        // bits of a net, or of one memory row
  int lsb = 0;          // numbering of the lowest bit
  bool memory = false;
  void* storage = nullptr;
  int bytes = 0;        // size of the field (of one row)
  int64_t left = 0;     // declared row bounds of a memory
  int64_t right = 0;
  int64_t rows = 0;     // rows of storage behind a memory
  int index = 0;        // position in the node table
};

class CompiledModel {
 public:
  virtual ~CompiledModel() = default;
  // Evaluates the model for its current inputs at a new time.
  virtual void schedule(uint64_t time) = 0;
  // Called after a deposit into a node, so the model can react (a load
  // request, for example) before its next evaluation.
  virtual void deposited(const Node& node) {}

  const std::vector<Node>& nodes() const { return nodes_; }

 protected:
  template <typename T>
  void addNet(const char* path, int width, T& field) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "net field");
    add(path, width, false, &field, sizeof(T), 0, 0);
  }
  template <typename T, std::size_t N>
  void addMemory(const char* path, int rowWidth, T (&rows)[N], int64_t left, int64_t right) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "row field");
    add(path, rowWidth, true, rows, sizeof(T), left, right);
    nodes_.back().rows = static_cast<int64_t>(N);
  }
  // Leaves a node out of the database (a model built without it).
  void dropNode(const std::string& path) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i].path != path) continue;
      nodes_.erase(nodes_.begin() + static_cast<long>(i));
      for (std::size_t j = 0; j < nodes_.size(); ++j) nodes_[j].index = static_cast<int>(j);
      return;
    }
  }

 private:
  void add(const char* path, int width, bool memory, void* storage, int bytes, int64_t left,
           int64_t right) {
    Node n;
    n.path = path;
    n.width = width;
    n.memory = memory;
    n.storage = storage;
    n.bytes = bytes;
    n.left = left;
    n.right = right;
    n.index = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
  }
  std::vector<Node> nodes_;
};

// Takes ownership of a compiled model and returns the runtime's handle for it
// (null for a null model). carbonDestroy frees both.
carbon_model_descr* carbonModelWrap(std::unique_ptr<CompiledModel> model);
// The model behind a handle, for tests and the create function (null for null).
CompiledModel* carbonModelImpl(carbon_model_descr* model);

}  // namespace carbon_rt
