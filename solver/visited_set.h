// The positions a search has seen, as 64-bit hashes in an open-addressed
// table that grows within a byte budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marquell {

class VisitedSet {
 public:
  enum class Added { kNew, kSeen, kFull };

  explicit VisitedSet(std::size_t initial_slots = std::size_t{1} << 12)
      : slots_(initial_slots, 0), mask_(initial_slots - 1) {}

  // Adds a hash. kFull when the table would have to grow beyond budget bytes;
  // the hash is then not added.
  Added Add(std::uint64_t key, std::size_t budget) {
    key &= ~kRanked;
    if (key == 0) key = 1;  // 0 marks an empty slot
    if (!Room(budget)) return Added::kFull;
    std::size_t i = Slot(key);
    while (slots_[i] != 0) {
      if (slots_[i] == key) return Added::kSeen;
      i = (i + 1) & mask_;
    }
    slots_[i] = key;
    ++count_;
    return Added::kNew;
  }

  // Adds a hash with a rank (below 128), lower ranks covering higher ones:
  // kNew also when the hash was there with a higher rank, which it now has.
  Added AddRanked(std::uint64_t key, int rank, std::size_t budget) {
    const std::uint64_t tag = (key | kRanked) & ~kRankBits;
    const std::uint64_t entry = tag | static_cast<std::uint64_t>(rank);
    if (!Room(budget)) return Added::kFull;
    std::size_t i = Slot(tag);
    while (slots_[i] != 0) {
      if ((slots_[i] & ~kRankBits) == tag) {
        if ((slots_[i] & kRankBits) <= static_cast<std::uint64_t>(rank)) return Added::kSeen;
        slots_[i] = entry;
        return Added::kNew;
      }
      i = (i + 1) & mask_;
    }
    slots_[i] = entry;
    ++count_;
    return Added::kNew;
  }

  // Starts fetching the slot where the search for key begins, to be added
  // a little later.
  void Prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[Slot(key)]); }

  // Grows the table now so that n more hashes will fit; false when it
  // cannot grow within budget bytes.
  bool Reserve(std::size_t n, std::size_t budget) {
    while ((count_ + n) * 2 > slots_.size()) {
      if (slots_.size() * 3 * sizeof(std::uint64_t) > budget) return false;
      Grow();
    }
    return true;
  }

  std::size_t Bytes() const { return slots_.capacity() * sizeof(std::uint64_t); }
  std::size_t Count() const { return count_; }

 private:
  // A ranked entry has this bit set and its rank in the bits below; a plain
  // one has it clear. The slot is found from the bits above.
  static constexpr std::uint64_t kRanked = 0x80, kRankBits = 0x7F;

  std::size_t Slot(std::uint64_t key) const { return (key >> 8) & mask_; }

  // False when the table is full and cannot grow within budget bytes.
  bool Room(std::size_t budget) {
    if ((count_ + 1) * 2 <= slots_.size()) return true;
    // While it grows the table holds the old slots and twice as many new ones.
    if (slots_.size() * 3 * sizeof(std::uint64_t) > budget) return false;
    Grow();
    return true;
  }

  void Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (std::uint64_t key : old) {
      if (key == 0) continue;
      std::size_t i = Slot(key);
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = key;
    }
  }

  std::vector<std::uint64_t> slots_;
  std::size_t mask_;
  std::size_t count_ = 0;
};

}  // namespace marquell
