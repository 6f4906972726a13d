// SPDX-License-Identifier: MIT
#include "window/FindHistory.h"

namespace velkora {

void FindHistory::Found(NuclideKey Key) {
  if (!Keys_.empty()) {
    const NuclideKey& Shown = Keys_[Place_];
    if (Shown.Z == Key.Z && Shown.A == Key.A) return;
    Keys_.resize(Place_ + 1);
  }
  Keys_.push_back(Key);
  Place_ = Keys_.size() - 1;
}

std::optional<NuclideKey> FindHistory::Back() {
  if (Keys_.empty() || Place_ == 0) return std::nullopt;
  return Keys_[--Place_];
}

std::optional<NuclideKey> FindHistory::Forward() {
  if (Place_ + 1 >= Keys_.size()) return std::nullopt;
  return Keys_[++Place_];
}

}  // namespace velkora
