// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "masstable/MassTable.h"
#include "nubase/NubaseLayout.h"
#include "nubase/NubaseValues.h"
#include "quantities/NuclideQuantities.h"

namespace velkora {

// The columns of a NUBASE2020 record, as its header lists them (the other layouts' are in
// NubaseLayout.h).
inline constexpr Columns NubaseAColumns = Nubase2020Layout.A;
inline constexpr Columns NubaseZStateColumns = Nubase2020Layout.ZState;  // ZZZi: Z, then i
inline constexpr Columns NubaseZColumns = Nubase2020Layout.Z;
inline constexpr Columns NubaseStateIndexColumns = Nubase2020Layout.StateIndex;
inline constexpr Columns NubaseNameColumns = Nubase2020Layout.Name;
inline constexpr Columns NubaseStateLetterColumns = Nubase2020Layout.Letter;
inline constexpr MeasuredColumns NubaseMassExcessColumns = Nubase2020Layout.MassExcess;
inline constexpr MeasuredColumns NubaseExcitationColumns = Nubase2020Layout.Excitation;
inline constexpr Columns NubaseOrderingUncertainColumns = Nubase2020Layout.OrderingUncertain;
inline constexpr Columns NubaseOrderingReversedColumns = Nubase2020Layout.OrderingReversed;
inline constexpr Columns NubaseHalfLifeColumns = Nubase2020Layout.HalfLife;
inline constexpr Columns NubaseHalfLifeUnitColumns = Nubase2020Layout.HalfLifeUnit;
inline constexpr Columns NubaseHalfLifeUncertaintyColumns = Nubase2020Layout.HalfLifeUncertainty;
inline constexpr Columns NubaseSpinColumns = Nubase2020Layout.Spin;
inline constexpr Columns NubaseDiscoveryColumns = Nubase2020Layout.Discovery;
inline constexpr Columns NubaseDecayColumns = Nubase2020Layout.Decay;

// Spin and parity as printed, blanks inside reduced to one: "1/2+*", "(3/2-)", "0+  T=2" is
// "0+ T=2".
struct NubaseSpin {
  std::string Text;
  bool Measured = false;   // "*"
  bool Estimated = false;  // "#", from systematics
};

// The older layouts list a few masses measured on an unresolved mixture of a nuclide's states as
// a state of their own (letter "x"): the ratio of the states where the half-life stands and the
// kind of mixture where the spin does, both as printed: "R=2 ~ ~ 1" and "fsmix", "R<0.1" and
// "spmix", "contamntn" and "".
struct NubaseMixture {
  std::string Ratio, Kind;
};

// One state of a nuclide: the ground state or one of the others NUBASE lists (isomers,
// levels, resonances, isobaric analogue states). Every layout decodes to the same fields.
struct NubaseState {
  NuclideKey Key;
  int StateIndex = 0;  // the i of ZZZi: 0 for the ground state
  std::string Letter;  // "m", "n", "p", "q", "r", "x", "i", "j"; empty for the ground state
  std::string Name;    // the name as 2020 prints it: "99Tc", "1n" (the older "99Tcm", "1 n")
  // Marks of the older layouts, as printed: the "W" of column 9 (2012, 2016) and the "x" before
  // a state's letter ("8Bxi", "174Wxm"); empty where the record has none, and in 2020's layout.
  std::string IndexMark, LetterMark;
  bool Exists = true;  // false for a state reported but not existing ("non-exist")
  // In keV. None where the field is blank or the state does not exist; the excitation energy of
  // a ground state with a blank field is 0.
  std::optional<MeasuredValue> MassExcess, Excitation;
  // The excitation energy and its uncertainty as printed, "#" kept: "1880.21", "0.20".
  std::string ExcitationText, ExcitationUncertaintyText;
  // A few excitation energies are printed as limits, "~8000", ">2562": Excitation holds the
  // number, this its relation.
  NubaseRelation ExcitationRelation = NubaseRelation::Equal;
  std::string Origin;  // of the excitation energy, as printed: "RQ", "BD", "IT"; empty for none
  bool OrderingUncertain = false;  // "*": ground state and isomer may be the other way round
  bool OrderingReversed = false;   // "&": ordered the other way round than in ENSDF
  NubaseHalfLife HalfLife;
  NubaseSpin Spin;
  std::optional<NubaseMixture> Mixture;  // a mixture of states: no half-life and no spin
  std::vector<NubaseBranch> Decays;
  std::optional<NubaseBranch> Abundance;  // "IS=91.754 106": percent of the element
  std::string DecayText;  // the whole decay field as printed, blanks at both ends removed
  std::string EnsdfYear;  // as printed, two digits: "06"; empty for none
  std::string Reference;  // the older layouts' reference, as printed: "02PaDGt"
  std::optional<int> DiscoveryYear;
};

// A NUBASE record of any layout, as HasNubaseShape tells: digits in the A columns, a blank, digits
// in the ZZZi columns. Comment lines ("#...") are not.
bool IsNubaseRecord(std::string_view Line);

// The record's (Z, A), for any line whose A and Z columns hold whole numbers; zeros otherwise.
// Asked of every record a reading passes, so inline: the three digits of each read in place.
inline NuclideKey NubaseKeyOf(std::string_view Line) {
  static_assert(NubaseAColumns.First == 1 && NubaseAColumns.Last == 3 &&
                NubaseZColumns.First == 5 && NubaseZColumns.Last == 7);
  const auto Digit = [Line](std::size_t At) { return Line[At] - '0'; };
  const auto IsDigit = [Line](std::size_t At) { return Line[At] >= '0' && Line[At] <= '9'; };
  if (Line.size() < NubaseZColumns.Last || !IsDigit(0) || !IsDigit(1) || !IsDigit(2) ||
      !IsDigit(4) || !IsDigit(5) || !IsDigit(6))
    return {};
  return {static_cast<std::int16_t>(Digit(4) * 100 + Digit(5) * 10 + Digit(6)),
          static_cast<std::int16_t>(Digit(0) * 100 + Digit(1) * 10 + Digit(2))};
}

// Every field of a record line in the layout; a field that is not blank and holds no value in
// NUBASE's notation (or one beyond the double range) is the damaged field. Any line is accepted:
// one that is no record is damaged in its "mass number" or "atomic number and state".
std::variant<NubaseState, DamagedField> DecodeNubaseRecord(std::string_view Line,
                                                           const NubaseLayout& Layout);

// DecodeNubaseRecord into a state made beforehand, where a reading keeps it: the damaged
// field, if any, and State then holds what was read before it.
std::optional<DamagedField> DecodeNubaseRecordInto(std::string_view Line,
                                                   const NubaseLayout& Layout, NubaseState& State);

// A record of NUBASE2020's layout.
std::variant<NubaseState, DamagedField> DecodeNubaseRecord(std::string_view Line);

// How NUBASE names the state, PlainStateName with NUBASE's symbol: "99mTc", "178nHf", "56Fe".
std::string PlainName(const NubaseState& State);

// The state's main decay mode, MainBranch of its decays; none for a stable state, whose listed
// modes ("2B+ ?") have never been seen, for one reported but not existing, and for one without
// decays.
const NubaseBranch* MainDecay(const NubaseState& State);

}  // namespace velkora
