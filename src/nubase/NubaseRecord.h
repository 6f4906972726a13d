// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "masstable/MassTable.h"
#include "nubase/NubaseValues.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {

// The columns of a record, as every revision's header lists them.
inline constexpr Columns NubaseAColumns{1, 3};
inline constexpr Columns NubaseZStateColumns{5, 8};  // ZZZi: Z, then the state index
inline constexpr Columns NubaseZColumns{5, 7};
inline constexpr Columns NubaseStateIndexColumns{8, 8};
inline constexpr Columns NubaseNameColumns{12, 16};
inline constexpr Columns NubaseStateLetterColumns{17, 17};
inline constexpr MeasuredColumns NubaseMassExcessColumns{{19, 31}, {32, 42}};
inline constexpr MeasuredColumns NubaseExcitationColumns{{43, 54}, {55, 65}};
inline constexpr Columns NubaseOrderingUncertainColumns{68, 68};
inline constexpr Columns NubaseOrderingReversedColumns{69, 69};
inline constexpr Columns NubaseHalfLifeColumns{70, 78};
inline constexpr Columns NubaseHalfLifeUnitColumns{79, 80};
inline constexpr Columns NubaseHalfLifeUncertaintyColumns{82, 88};
inline constexpr Columns NubaseSpinColumns{89, 102};
inline constexpr Columns NubaseDiscoveryColumns{115, 118};
inline constexpr Columns NubaseDecayColumns{120, 209};

// Spin and parity as printed, blanks inside reduced to one: "1/2+*", "(3/2-)", "0+  T=2" is
// "0+ T=2".
struct NubaseSpin {
  std::string Text;
  bool Measured = false;   // "*"
  bool Estimated = false;  // "#", from systematics
};

// One state of a nuclide: the ground state or one of the others NUBASE lists (isomers,
// levels, resonances, isobaric analogue states).
struct NubaseState {
  NuclideKey Key;
  int StateIndex = 0;  // the i of ZZZi: 0 for the ground state
  std::string Letter;  // "m", "n", "p", "q", "r", "x", "i", "j"; empty for the ground state
  std::string Name;    // the name column as printed: "99Tc"
  bool Exists = true;  // false for a state reported but not existing ("non-exist")
  // In keV. None where the field is blank or the state does not exist; the excitation energy of
  // a ground state with a blank field is 0.
  std::optional<MeasuredValue> MassExcess, Excitation;
  // The excitation energy and its uncertainty as printed, "#" kept: "1880.21", "0.20".
  std::string ExcitationText, ExcitationUncertaintyText;
  bool OrderingUncertain = false;  // "*": ground state and isomer may be the other way round
  bool OrderingReversed = false;   // "&": ordered the other way round than in ENSDF
  NubaseHalfLife HalfLife;
  NubaseSpin Spin;
  std::vector<NubaseBranch> Decays;
  std::optional<NubaseBranch> Abundance;  // "IS=91.754 106": percent of the element
  std::string DecayText;  // the whole decay field as printed, blanks at both ends removed
  std::optional<int> DiscoveryYear;
};

// A NUBASE record: the A and the ZZZi columns hold digits. Comment lines ("#...") are not.
bool IsNubaseRecord(std::string_view Line);

// The record's (Z, A), for any line whose A and Z columns hold whole numbers; zeros otherwise.
NuclideKey NubaseKeyOf(std::string_view Line);

// Every field of a record line; a field that is not blank and holds no value in NUBASE's notation
// (or one beyond the double range) is the damaged field. Any line is accepted: one that is no
// record is damaged in its "mass number" or "atomic number and state".
std::variant<NubaseState, DamagedField> DecodeNubaseRecord(std::string_view Line);

// How NUBASE names the state: mass number, state letter, symbol: "99mTc", "178nHf", "56Fe".
std::string NubaseDisplayName(const NubaseState& State);

}  // namespace velkora
