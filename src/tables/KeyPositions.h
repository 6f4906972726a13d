// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "masstable/MassTable.h"

namespace velkora {

// Where a table holds each (Z, A): its records' positions sorted by key, those of one key in
// table order. A sorted list, as every table is read whole and then only asked: a map of the
// same would hold several times its memory in a window that keeps a set.
class KeyPositions {
 public:
  struct Entry {
    std::uint32_t Key;  // Z, then A
    std::uint32_t At;   // the record's position in its table
  };

  // Every position of a table, in table order.
  template <typename Keys>
  explicit KeyPositions(const Keys& InOrder) {
    Entries_.reserve(InOrder.size());
    for (std::size_t At = 0; At < InOrder.size(); ++At)
      Entries_.push_back({Packed(KeyOfEntry(InOrder[At])), static_cast<std::uint32_t>(At)});
    std::stable_sort(Entries_.begin(), Entries_.end(),
                     [](const Entry& One, const Entry& Other) { return One.Key < Other.Key; });
  }
  KeyPositions() = default;

  // The positions of Key, in table order; none if no record has it.
  std::span<const Entry> Of(NuclideKey Key) const {
    const auto [First, Last] =
        std::equal_range(Entries_.begin(), Entries_.end(), Entry{Packed(Key), 0},
                         [](const Entry& One, const Entry& Other) { return One.Key < Other.Key; });
    return {First, Last};
  }

 private:
  template <typename Record>
  static NuclideKey KeyOfEntry(const Record& Of) {
    if constexpr (requires { Of.Key; })
      return Of.Key;
    else
      return {Of.Z, Of.A};
  }
  static std::uint32_t Packed(NuclideKey Key) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(Key.Z)) << 16 |
           static_cast<std::uint16_t>(Key.A);
  }

  std::vector<Entry> Entries_;
};

}  // namespace velkora
