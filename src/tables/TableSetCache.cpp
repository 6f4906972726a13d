// SPDX-License-Identifier: MIT
#include "tables/TableSetCache.h"

#include <algorithm>

namespace velkora {

std::shared_ptr<const TableSet> TableSetCache::Current(FileInput& Files,
                                                       const TableSources& Sources) {
  const Stamps Now{Files.Stamp(Sources.Masses.Path), Files.Stamp(Sources.Reactions[0].Path),
                   Files.Stamp(Sources.Reactions[1].Path), Files.Stamp(Sources.Nubase.Path)};
  // A file whose stamp cannot be told may have changed.
  const bool Known = std::all_of(Now.begin(), Now.end(), [](const auto& S) { return S.has_value(); });
  if (Set_ == nullptr || !Known || Now != Stamps_ || Set_->Sources.Masses.Path != Sources.Masses.Path)
    Set_ = std::make_shared<const TableSet>(ReadTableSet(Files, Sources));
  Stamps_ = Now;
  return Set_;
}

}  // namespace velkora
