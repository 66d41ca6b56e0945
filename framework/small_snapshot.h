// A copy of a container's entries, taken before callbacks run so that a
// callback may add or remove entries without disturbing the walk. The first
// entries live inside the object, so a walk over a few entries allocates
// nothing.
#pragma once

#include <cstddef>
#include <vector>

template <typename T, std::size_t N = 16>
class SmallSnapshot {
 public:
  void push_back(const T& value) {
    if (count_ < N) {
      inline_[count_] = value;
    } else {
      if (heap_.empty()) heap_.assign(inline_, inline_ + N);
      heap_.push_back(value);
    }
    ++count_;
  }
  std::size_t size() const { return count_; }
  T& operator[](std::size_t i) { return count_ <= N ? inline_[i] : heap_[i]; }

 private:
  T inline_[N];
  std::vector<T> heap_;
  std::size_t count_ = 0;
};
