// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "masstable/MassTable.h"

namespace velkora {

// How a printed number relates to the quantity.
enum class NubaseRelation : char {
  Equal = '=',
  About = '~',
  Below = '<',
  Above = '>',
  Unknown = '?',  // a decay mode seen, its intensity not measured
};

// The relation that C stands for before a number ("<", ">", "~", "="); none for any other
// character.
std::optional<NubaseRelation> RelationOf(char C);

// A length of time as printed: a number, possibly a limit, in one of NUBASE's units.
struct NubaseTime {
  NubaseRelation Relation = NubaseRelation::Equal;
  double Value = 0;  // in Unit
  bool Estimated = false;
  std::string Unit;
  double Seconds = 0;
};

// Seconds in one of NUBASE's time units ("ys" ... "s", "m", "h", "d", "y" ... "Yy"); none for
// any other text. The year is NUBASE's: 365.2422 days.
std::optional<double> HalfLifeUnitSeconds(std::string_view Unit);

// Value in Unit as seconds; none for an unknown unit.
std::optional<double> HalfLifeSeconds(double Value, std::string_view Unit);

enum class HalfLifeKind {
  Blank,
  Stable,            // "stbl"
  ParticleUnstable,  // "p-unst", or "p-unst#" from systematics
  Timed,             // a number, or a limit, with its unit
};

struct NubaseHalfLife {
  HalfLifeKind Kind = HalfLifeKind::Blank;
  // As printed, blanks at both ends removed: "12.32", ">5", "30#", "stbl", "p-unst#"; "y"; "0.02",
  // ">260ns".
  std::string ValueText, Unit, UncertaintyText;
  std::optional<NubaseTime> Value;  // Timed
  // A plain number, in the value's unit, and in seconds where the half-life has a value.
  std::optional<double> Uncertainty, UncertaintySeconds;
  // A limit with its own unit: ">260ns", "~1Zy", ">45 Py".
  std::optional<NubaseTime> UncertaintyLimit;
};

// The half-life fields of a record (value, unit, uncertainty, as the columns hold them), or the
// damaged one: "half-life", "half-life unit", "half-life uncertainty".
std::variant<NubaseHalfLife, DamagedField> ReadHalfLife(std::string_view ValueField,
                                                        std::string_view UnitField,
                                                        std::string_view UncertaintyField);

// A percentage as printed, with its uncertainty.
struct NubaseIntensity {
  std::string Text;  // "0.0037", "100#", "1.1e-9"
  double Value = 0;
  bool Estimated = false;
  // The printed uncertainty in the intensity's unit: "0.0006" for "0.0037 6", "0.4e-9" for
  // "1.1e-9 4", "1.9" for "10.4 1.9"; empty for none.
  std::string UncertaintyText;
  std::optional<double> Uncertainty;
};

// One entry of the decay field: "B-=100", "IT~100", "B-n=40 10", "B- ?", "IS=91.754 106".
struct NubaseBranch {
  std::string Mode;  // "B-", "IT", "B-n", "24Ne+26Ne", "IS"
  NubaseRelation Relation = NubaseRelation::Unknown;
  std::optional<NubaseIntensity> Intensity;
  std::string Text;  // the entry as printed, blanks at both ends removed
  // False for an entry outside the grammar ("IT=100[gs=0,m=100]", "B+3p=0.13 +18-8"): only its
  // Mode (as far as it reads) and its Text hold.
  bool Understood = true;
};

// The digits of an uncertainty placed at the last decimal places of Number (text arithmetic):
// "0.0037" with "6" is "0.0006", "91.754" with "106" is "0.106", "40" with "10" is "10",
// "1.1e-9" with "4" is "0.4e-9". Number may end in "#"; Digits are digits only.
std::string PlacedUncertainty(std::string_view Number, std::string_view Digits);

// One entry, blanks at both ends allowed and not empty.
NubaseBranch ReadBranch(std::string_view Entry);

struct NubaseDecays {
  std::vector<NubaseBranch> Branches;     // every other entry, in the order printed
  std::optional<NubaseBranch> Abundance;  // the first understood "IS" entry
};

// The entries of a decay field, separated by ";"; an empty entry is passed over.
NubaseDecays ReadDecays(std::string_view Field);

// The main decay mode among Branches: the entry of the largest intensity known to be above zero
// (a number, an estimate or a limit: "<0.1" counts as 0.1), the first listed of equal ones;
// where none is known, the first entry listed. An entry of intensity 0 ("B-=0") and the
// abundance ("IS") are never the main mode. None without such an entry.
const NubaseBranch* MainBranch(const std::vector<NubaseBranch>& Branches);

}  // namespace velkora
