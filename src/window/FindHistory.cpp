// SPDX-License-Identifier: MIT
#include "window/FindHistory.h"

namespace velkora {

void FindHistory::Found(const FoundEntry& Entry) {
  if (!Entries_.empty()) {
    // Equality ignores Typed, so finding "m2" again as NUBASE's "n" at the same place keeps the
    // history.
    if (Entries_[Place_] == Entry) return;
    // Entries [a, b, c] at place 0, then d found: the result is [a, d] at place 1.
    Entries_.resize(Place_ + 1);
  }
  Entries_.push_back(Entry);
  Place_ = Entries_.size() - 1;
}

std::optional<FoundEntry> FindHistory::Back() {
  if (Entries_.empty() || Place_ == 0) return std::nullopt;
  return Entries_[--Place_];
}

std::optional<FoundEntry> FindHistory::Forward() {
  if (Place_ + 1 >= Entries_.size()) return std::nullopt;
  return Entries_[++Place_];
}

}  // namespace velkora
