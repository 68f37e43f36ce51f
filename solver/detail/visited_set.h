// The positions a search has seen, as 64-bit hashes in an open-addressed
// table that grows within a byte budget. Beside each hash it keeps a second
// one of the position, its check, computed independently: a position counts
// as seen only when both match, so that a search whose end proves a loss
// does not take an unseen position for a seen one when its hash collides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marquell {

class VisitedSet {
 public:
  enum class Added { kNew, kSeen, kFull };

  // It starts small (2 KB), so that a search that sees few positions
  // touches little memory.
  explicit VisitedSet(std::size_t initial_slots = std::size_t{1} << 7)
      : slots_(initial_slots, 0), checks_(initial_slots, 0), mask_(initial_slots - 1) {}

  // Adds a hash with its check. kFull when the table would have to grow
  // beyond budget bytes; the hash is then not added.
  Added Add(std::uint64_t key, std::uint64_t check, std::size_t budget) {
    key &= ~kRanked;
    if (key == 0) key = 1;  // 0 marks an empty slot
    if (!Room(budget)) return Added::kFull;
    std::size_t i = Slot(check);
    while (slots_[i] != 0) {
      if (slots_[i] == key && checks_[i] == check) return Added::kSeen;
      i = (i + 1) & mask_;
    }
    Put(i, key, check);
    return Added::kNew;
  }

  // Adds a hash with a rank (below 128), lower ranks covering higher ones:
  // kNew also when the hash was there with a higher rank, which it now has.
  Added AddRanked(std::uint64_t key, std::uint64_t check, int rank, std::size_t budget) {
    const std::uint64_t tag = (key | kRanked) & ~kRankBits;
    const std::uint64_t entry = tag | static_cast<std::uint64_t>(rank);
    if (!Room(budget)) return Added::kFull;
    std::size_t i = Slot(check);
    while (slots_[i] != 0) {
      if ((slots_[i] & ~kRankBits) == tag && checks_[i] == check) {
        if ((slots_[i] & kRankBits) <= static_cast<std::uint64_t>(rank)) return Added::kSeen;
        slots_[i] = entry;
        return Added::kNew;
      }
      i = (i + 1) & mask_;
    }
    Put(i, entry, check);
    return Added::kNew;
  }

  // Starts fetching the slot where the search for a hash with this check
  // begins, to be added a little later.
  void Prefetch(std::uint64_t check) const {
    const std::size_t i = Slot(check);
    __builtin_prefetch(&slots_[i]);
    __builtin_prefetch(&checks_[i]);
  }

  // Makes sure that n more hashes will fit, the table growing as they come
  // within the budget bytes left now; false when they would not.
  bool Reserve(std::size_t n, std::size_t budget) {
    std::size_t size = slots_.size();
    while ((count_ + n) * 2 > size) size *= 2;
    if (size > slots_.size()) {
      // The last growth, from half the size, and the growths before it.
      const std::size_t from = size / 2;
      const std::size_t need =
          from * 6 * sizeof(std::uint64_t) + (from - slots_.size()) * 2 * sizeof(std::uint64_t);
      if (need > budget) return false;
    }
    reserved_ = count_ + n;
    return true;
  }

  std::size_t Bytes() const {
    return (slots_.capacity() + checks_.capacity()) * sizeof(std::uint64_t);
  }
  std::size_t Count() const { return count_; }

 private:
  // A ranked entry has this bit set and its rank in the bits below; a plain
  // one has it clear. The slot is found from the check's bits, so that
  // hashes that share many bits (see SolveLimits::key_bits) do not crowd into
  // one run of slots.
  static constexpr std::uint64_t kRanked = 0x80, kRankBits = 0x7F;

  std::size_t Slot(std::uint64_t check) const { return (check >> 8) & mask_; }

  void Put(std::size_t i, std::uint64_t entry, std::uint64_t check) {
    slots_[i] = entry;
    checks_[i] = check;
    ++count_;
  }

  // While it grows the table holds the old slots and checks and twice as
  // many new ones.
  std::size_t GrowthBytes() const { return slots_.size() * 6 * sizeof(std::uint64_t); }

  // False when the table is full and cannot grow within budget bytes (nor
  // was the room reserved).
  bool Room(std::size_t budget) {
    if ((count_ + 1) * 2 <= slots_.size()) return true;
    if (count_ >= reserved_ && GrowthBytes() > budget) return false;
    Grow();
    return true;
  }

  void Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0), old_checks(checks_.size() * 2, 0);
    old.swap(slots_);
    old_checks.swap(checks_);
    mask_ = slots_.size() - 1;
    for (std::size_t j = 0; j < old.size(); ++j) {
      if (old[j] == 0) continue;
      std::size_t i = Slot(old_checks[j]);
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = old[j];
      checks_[i] = old_checks[j];
    }
  }

  std::vector<std::uint64_t> slots_;
  std::vector<std::uint64_t> checks_;  // each slot's check
  std::size_t mask_;
  std::size_t count_ = 0;
  // Reserve made room for this many hashes.
  std::size_t reserved_ = 0;
};

}  // namespace marquell
