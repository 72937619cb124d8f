#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

// The table states a game has seen, as their keys: a set that is filled and
// asked once a turn and emptied often, so it keeps its keys in one flat
// table (open addressing) instead of a node a key.
class CardStateSet {
 public:
  // Room for about half as many keys before the table grows.
  explicit CardStateSet(std::size_t first_slots) : first_slots_(first_slots) {}
  // false when the key was there already.
  bool Insert(std::uint64_t key) {
    if (key == kEmpty) {
      // The one key that marks an empty place is kept apart.
      if (has_empty_key_) return false;
      has_empty_key_ = true;
      ++size_;
      return true;
    }
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    for (std::size_t at = Home(key);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at] == key) return false;
      if (slots_[at] != kEmpty) continue;
      slots_[at] = key;
      ++size_;
      return true;
    }
  }
  void Clear() {
    if (size_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), kEmpty);
    size_ = 0;
    has_empty_key_ = false;
  }
  std::size_t Size() const { return size_; }

 private:
  static constexpr std::uint64_t kEmpty = 0;

  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>(key ^ (key >> 29)) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? first_slots_ : old.size() * 2, kEmpty);
    size_ = has_empty_key_ ? 1 : 0;
    for (const std::uint64_t key : old)
      if (key != kEmpty) Insert(key);
  }

  std::size_t first_slots_;  // a power of two
  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;  // with the empty-place key when it is in
  bool has_empty_key_ = false;
};

}  // namespace kv
