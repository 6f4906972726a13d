// SPDX-License-Identifier: MIT
#include "tables/TableSetCache.h"

#include <algorithm>

namespace velkora {
namespace {

// The four paths in the same order as Stamps (mass table, both reaction parts, NUBASE), so the
// stamp at index i is always of the path at index i; the pointers are into Sources and live only
// as long as it does.
std::array<const std::string*, 4> PathsOf(const TableSources& Sources) {
  return {&Sources.Masses.Path, &Sources.Reactions[0].Path, &Sources.Reactions[1].Path,
          &Sources.Nubase.Path};
}

// Compares the strings pointed to, not the pointers, so two distinct TableSources naming the same
// four files count as the same.
bool SamePaths(const TableSources& One, const TableSources& Other) {
  const auto A = PathsOf(One), B = PathsOf(Other);
  return std::equal(A.begin(), A.end(), B.begin(), [](auto* X, auto* Y) { return *X == *Y; });
}

}  // namespace

std::shared_ptr<const TableSet> TableSetCache::Current(FileInput& Files,
                                                       const TableSources& Sources) {
  Stamps Now;
  const auto Paths = PathsOf(Sources);
  std::transform(Paths.begin(), Paths.end(), Now.begin(),
                 [&Files](const std::string* Path) { return Files.Stamp(*Path); });
  // A file whose stamp cannot be told may have changed.
  const bool Known =
      std::all_of(Now.begin(), Now.end(), [](const auto& S) { return S.has_value(); });
  // Reads the whole set anew when there is no set yet, any stamp is unknown, any stamp differs, or
  // a path differs, since a different file may carry an equal stamp.
  if (Set_ == nullptr || !Known || Now != Stamps_ || !SamePaths(Set_->Sources, Sources))
    Set_ = std::make_shared<const TableSet>(ReadTableSet(Files, Sources));
  // Kept even after a new read, so the next call compares against the files as they are now.
  Stamps_ = Now;
  return Set_;
}

}  // namespace velkora
