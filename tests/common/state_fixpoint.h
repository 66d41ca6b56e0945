// Fixpoint checks on a generated model's state: a byte snapshot of the state
// block, the byte ranges in which the model differs from it after something
// ran, and a readable account of them.
//
// Works for any model class that keeps its state between the members
// `state_begin_` and `state_end_` (every family built on the shared engine
// does). A family can pass a namer that turns a state offset into the name of
// what lies there (a field, or the steps that write it); without one the
// account gives offsets only.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kivo_test {

// A run of differing bytes, as an offset from the start of the state block.
struct StateDifference {
  std::size_t offset;
  std::size_t length;
};

// Gives a name to the state byte at an offset from the start of the state
// block, or "" when it knows none.
using StateNamer = std::function<std::string(std::size_t offset)>;

template <class Model>
class StateSnapshot {
 public:
  explicit StateSnapshot(const Model& m) : bytes_(begin(m), begin(m) + size(m)) {}

  static const unsigned char* begin(const Model& m) {
    return reinterpret_cast<const unsigned char*>(&m.state_begin_);
  }
  static std::size_t size(const Model& m) {
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&m.state_end_) - begin(m));
  }

  const std::vector<unsigned char>& bytes() const { return bytes_; }
  unsigned char byte(std::size_t offset) const { return bytes_[offset]; }

  // The runs of bytes in which the model differs from the snapshot; runs
  // closer than `join` bytes apart count as one.
  std::vector<StateDifference> differences(const Model& m, std::size_t join = 1) const {
    std::vector<StateDifference> out;
    const unsigned char* now = begin(m);
    for (std::size_t k = 0; k < bytes_.size(); ++k) {
      if (now[k] == bytes_[k]) continue;
      if (!out.empty() && k - (out.back().offset + out.back().length) < join) {
        out.back().length = k + 1 - out.back().offset;
      } else {
        out.push_back({k, 1});
      }
    }
    return out;
  }

  // Writes the snapshot back into the model.
  void restore(Model& m) const {
    std::memcpy(reinterpret_cast<unsigned char*>(&m.state_begin_), bytes_.data(), bytes_.size());
  }

 private:
  std::vector<unsigned char> bytes_;
};

// Runs `fn` and returns the byte ranges of the model's state that it changed.
template <class Model, class Fn>
std::vector<StateDifference> changesMadeBy(Model& m, Fn&& fn) {
  const StateSnapshot<Model> before(m);
  fn();
  return before.differences(m);
}

// One line per difference (at most `limit`): offset, the name the namer
// gives, and the bytes before and after.
template <class Model>
std::string describeDifferences(const std::vector<StateDifference>& diffs, const StateSnapshot<Model>& before,
                                const Model& after, const StateNamer& namer = nullptr, std::size_t limit = 24) {
  std::string out;
  const unsigned char* now = StateSnapshot<Model>::begin(after);
  for (std::size_t i = 0; i < diffs.size() && i < limit; ++i) {
    const StateDifference& d = diffs[i];
    char line[160];
    std::snprintf(line, sizeof(line), "  +%zu (%zu byte%s)", d.offset, d.length, d.length == 1 ? "" : "s");
    out += line;
    if (namer) {
      const std::string name = namer(d.offset);
      if (!name.empty()) out += " " + name;
    }
    out += ":";
    for (std::size_t k = 0; k < d.length && k < 8; ++k) {
      std::snprintf(line, sizeof(line), " %02x->%02x", before.byte(d.offset + k), now[d.offset + k]);
      out += line;
    }
    if (d.length > 8) out += " ...";
    out += "\n";
  }
  if (diffs.size() > limit) out += "  ... " + std::to_string(diffs.size() - limit) + " more\n";
  return out;
}

// Runs `fn` on the model and describes what it changed ("" when nothing).
template <class Model, class Fn>
std::string describeChangesMadeBy(Model& m, Fn&& fn, const StateNamer& namer = nullptr) {
  const StateSnapshot<Model> before(m);
  fn();
  return describeDifferences(before.differences(m), before, m, namer);
}

}  // namespace kivo_test
