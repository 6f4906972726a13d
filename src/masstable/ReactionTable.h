// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "masstable/MassTable.h"

namespace velkora {

// The files of the evaluation's two reaction tables, beside the program.
inline constexpr std::string_view ReactionTable1Name = "ReactionTable1.dat";
inline constexpr std::string_view ReactionTable2Name = "ReactionTable2.dat";

// Both tables of reaction and separation energies, a1,i3,1x,a3,i3,1x and six energies with their
// uncertainties in keV: A in 2-4, the symbol in 6-8, Z in 9-11.
inline constexpr KeyColumns ReactionTableKey{{9, 11}, {2, 4}, {6, 8}};

inline constexpr std::size_t ReactionColumnCount = 6;
using ReactionLayout = std::array<MeasuredColumns, ReactionColumnCount>;

// 6(f10.2,f8.2) from column 13: the 2003, 2012 and 2016 evaluations.
inline constexpr ReactionLayout EarlierReactionLayout{{{{13, 22}, {23, 30}},
                                                       {{31, 40}, {41, 48}},
                                                       {{49, 58}, {59, 66}},
                                                       {{67, 76}, {77, 84}},
                                                       {{85, 94}, {95, 102}},
                                                       {{103, 112}, {113, 120}}}};
// 6(f12.4,f10.4) from column 13: the 2020 evaluation.
inline constexpr ReactionLayout ReactionLayout2020{{{{13, 24}, {25, 34}},
                                                    {{35, 46}, {47, 56}},
                                                    {{57, 68}, {69, 78}},
                                                    {{79, 90}, {91, 100}},
                                                    {{101, 112}, {113, 122}},
                                                    {{123, 134}, {135, 144}}}};
// The digits after the decimal point: f10.2 and f8.2, f12.4 and f10.4.
inline constexpr std::size_t EarlierReactionDecimals = 2;
inline constexpr std::size_t ReactionDecimals2020 = 4;

// The layout of one record, told by where its decimal marks ("." or "#") stand: both layouts put
// the first value's in column 20, the 2020 one its next in column 30 (the first uncertainty's)
// or in a later value's column 42, 64, 86, 108 or 130, which no earlier field uses. A record
// without any further mark is not calculable after its first value; the 2020 layout's "*"s reach
// past column 120, where the earlier layout ends.
const ReactionLayout& ReactionLayoutOf(std::string_view Line);

}  // namespace velkora
