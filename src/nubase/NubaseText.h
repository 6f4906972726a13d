// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nubase/NubaseRecord.h"

namespace velkora {

// The texts a person reads of a NUBASE state, as physicists write them: estimates carry no "#"
// here, since whoever shows the text marks them (red in the window).

// "≈ ", "< ", "> " before a number that is no plain value; empty for one that is.
std::string RelationText(NubaseRelation Relation);

// "12.32 ± 0.02 y", "> 5 ms", "30 ms (> 260 ns)", "stable", "stable (> 9.9 Zy)", "particle
// unstable", "< 30 ns" (no value, a limit only); empty when the file gives no half-life.
std::string HalfLifeText(const NubaseHalfLife& HalfLife);

// "211.1 ± 1.2 ky = 6.662 × 10¹² s ± 3.8 × 10¹⁰ s": the half-life in its unit and in seconds,
// the seconds to four significant digits and their uncertainty to two; a limit stays a limit
// ("> 9.9 Zy = > 3.124 × 10²⁹ s" of a stable nuclide). Empty for a half-life without a time.
std::string HalfLifeToolTip(const NubaseHalfLife& HalfLife);

// Whether the half-life's value is an estimate from systematics.
bool HalfLifeEstimated(const NubaseHalfLife& HalfLife);

// "β⁻", "β⁺p", "α", "ε", "IT": a mode as physicists write it.
std::string DecayModeText(const std::string& Mode);

// "β⁻ 100 %", "IT ≈ 100 %; β⁻ 0.0037(6) %", "β⁻n 40(10) %", "β⁻ ?": the uncertainty in units
// of the last digits, as NUBASE prints it. An entry outside the grammar is given as printed.
std::string DecayModesText(const std::vector<NubaseBranch>& Branches);

// "91.754(106) %".
std::string AbundanceText(const NubaseBranch& Abundance);

// Whether any intensity or the abundance shown is an estimate.
bool BranchesEstimated(const std::vector<NubaseBranch>& Branches);

// The excitation energy as printed, trailing zeros too, in keV: "142.6836 ± 0.0011 keV"; "does
// not exist" for a state reported but not existing; empty for none.
std::string ExcitationText(const NubaseState& State);

// "⁹⁹ᵐTc", "¹⁷⁸ⁿHf", "⁵⁶Fe": RaisedStateName with the symbol of Z.
std::string RaisedName(const NubaseState& State);

// NUBASE's marks of the order of ground state and isomer, as the file prints them, and what
// each means.
struct OrderMark {
  char Mark;
  bool NubaseState::*Marked;
  std::string_view Meaning;
};
inline constexpr OrderMark OrderMarkList[] = {
    {'*', &NubaseState::OrderingUncertain, "ground state and isomer order uncertain"},
    {'&', &NubaseState::OrderingReversed, "order reversed with respect to ENSDF"},
};

}  // namespace velkora
