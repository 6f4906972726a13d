// SPDX-License-Identifier: MIT
#include "masstable/ReactionTable.h"

namespace velkora {
namespace {

constexpr std::size_t PointColumn2020(Columns Field) {
  return Field.Last - ReactionDecimals2020;
}

// Whether a 2020 record may have the first decimal mark after its first value's in Column: the
// first uncertainty's, or, when the values before are not calculable, a value's.
bool IsNextMark2020(std::size_t Column) {
  if (Column == PointColumn2020(ReactionLayout2020.front().Uncertainty)) return true;
  for (const MeasuredColumns& Pair : ReactionLayout2020)
    if (Column == PointColumn2020(Pair.Value)) return true;
  return false;
}

}  // namespace

const ReactionLayout& ReactionLayoutOf(std::string_view Line) {
  constexpr std::size_t FirstPoint = PointColumn2020(ReactionLayout2020.front().Value);
  static_assert(FirstPoint == EarlierReactionLayout.front().Value.Last - EarlierReactionDecimals);
  // A 0-based index is the column before it: the search starts right after the first point.
  const std::size_t Mark = Line.find_first_of(".#", FirstPoint);
  if (Mark == std::string_view::npos) {
    const std::size_t EarlierEnd = EarlierReactionLayout.back().Uncertainty.Last;
    const bool Reaches2020 = Line.find_first_not_of(' ', EarlierEnd) != std::string_view::npos;
    return Reaches2020 ? ReactionLayout2020 : EarlierReactionLayout;
  }
  return IsNextMark2020(Mark + 1) ? ReactionLayout2020 : EarlierReactionLayout;
}

}  // namespace velkora
