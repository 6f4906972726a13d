// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/FailureReport.h"
#include "platform/FileInput.h"

namespace velkora {

inline constexpr std::string_view MassTableName = "MassTable.dat";

// A field's place in a record line: 1-based character positions, both ends included.
struct Columns {
  std::size_t First;
  std::size_t Last;
};

inline constexpr Columns ZColumns{10, 14};
inline constexpr Columns AColumns{15, 19};
inline constexpr Columns SymbolColumns{21, 23};
inline constexpr Columns MassExcessColumns{29, 41};
inline constexpr Columns BindingPerNucleonColumns{53, 63};
inline constexpr Columns BetaDecayColumns{76, 86};
inline constexpr Columns AtomicMassUnitsColumns{97, 99};
inline constexpr Columns AtomicMassMicroColumns{101, 112};

// The characters of those columns that the line has (possibly none).
inline std::string_view ColumnText(std::string_view Line, Columns Place) {
  if (Line.size() < Place.First) return {};
  const std::size_t Width = Place.Last - Place.First + 1;
  return {Line.data() + Place.First - 1, std::min(Width, Line.size() - Place.First + 1)};
}

// Where a record's value fields stand. The 2003, 2012 and 2016 evaluations share the columns
// above; the 2020 evaluation widened the fields by one digit and moved them right. The 1983,
// 1993 and 1995 evaluations give the total binding energy where the later ones give it per
// nucleon, in narrower fields; for heavy nuclides its digits run into the uncertainty before it.
struct MeasuredColumns {
  Columns Value, Uncertainty;
};

struct RecordLayout {
  MeasuredColumns MassExcess, BindingPerNucleon, BetaDecay;
  Columns AtomicMassUnits;
  MeasuredColumns AtomicMassMicro;
  bool TotalBinding = false;  // BindingPerNucleon's columns hold the total binding energy
};

inline constexpr RecordLayout EarlierLayout{{MassExcessColumns, {42, 52}},
                                            {BindingPerNucleonColumns, {64, 72}},
                                            {BetaDecayColumns, {87, 95}},
                                            AtomicMassUnitsColumns,
                                            {AtomicMassMicroColumns, {113, 123}}};
inline constexpr RecordLayout Layout2020{{{29, 42}, {43, 54}},
                                         {{55, 67}, {69, 78}},
                                         {{82, 94}, {95, 105}},
                                         {107, 109},
                                         {{111, 123}, {124, 135}}};
inline constexpr RecordLayout Layout1995{{{29, 39}, {40, 48}},     {{49, 59}, {60, 68}},
                                         {{75, 85}, {86, 94}},     AtomicMassUnitsColumns,
                                         {{101, 110}, {111, 119}}, true};

// The beta-decay tag "B-" stands before the beta-decay field in every published layout.
inline constexpr Columns DecayTag1995Columns{73, 74};
inline constexpr Columns DecayTagColumns{74, 75};
inline constexpr Columns DecayTag2020Columns{80, 81};

// The layout of a record, told by where its decay tag stands; a line without the tag (the
// demonstration table's) is in the 2003 to 2016 columns.
const RecordLayout& LayoutOf(std::string_view Line);

// Whether the line carries the decay tag where some published layout puts it.
bool HasDecayTag(std::string_view Line);

struct NuclideKey {
  std::int16_t Z = 0;
  std::int16_t A = 0;
};

// Where a kind of table keeps a record's key.
struct KeyColumns {
  Columns Z, A, Symbol;
};

inline constexpr KeyColumns MassTableKey{ZColumns, AColumns, SymbolColumns};

struct RecordKey {
  NuclideKey Key;
  std::string_view Symbol;  // blanks at both ends removed
};

// What a line is: a nuclide record has whole numbers in its Z and A columns (blanks around
// them allowed, A at least 1) and one to three letters in its symbol column; where CarriedA is
// above 0, a blank A column stands for it. Every other line (a heading, a column ruler, a job
// log) is nothing. A Z or A column that spells a number beyond 16 bits is the overflow failure,
// whatever else the line holds.
OrFailure<std::optional<RecordKey>> RecordKeyOf(std::string_view Line, const KeyColumns& Place,
                                                std::int16_t CarriedA = 0);

// A value field that holds no number where the record's layout wants one.
struct DamagedField {
  std::string_view Quantity;  // "mass excess", "mass excess uncertainty", ...
  std::string Text;           // as the line holds it, blanks at both ends removed
  bool Cut = false;           // the line ends inside the field
};

// The last field of a record whose line ends before it is whole: the line ends inside the atomic
// mass's field (one that ends with it gives no uncertainty), or inside the uncertainty's before
// that has the value's decimals. Every published record
// gives both, their decimal marks ("." or an estimate's "#") the same distance apart as the
// fields' ends, and the uncertainty to as many decimals as the value (but for 1983's exact
// carbon 12, "000000.000" with "0.0").
std::optional<DamagedField> CutAtomicMass(std::string_view Line, const RecordLayout& Layout);

// "The record of Z = 26, A = 56 is damaged: mass excess "-6O607.163"", the field's text made
// printable; a cut field ends ", cut short".
std::string DamagedRecordMessage(NuclideKey Key, const DamagedField& Field);

// Delivers the next line of File that is not a comment or empty into Lstr; sets FileEnd at the
// end marker or the end of the file. Lstr views the line until the next
// read from File. A read failure is returned with FileEnd false and Lstr on the last line read.
std::optional<FailureReport> ReadLine(TextFile& File, std::string_view& Lstr, bool& FileEnd);

// ReadLine, showing Skipped each comment it passes over.
std::optional<FailureReport> ReadLine(TextFile& File, std::string_view& Lstr, bool& FileEnd,
                                      const std::function<void(std::string_view)>& Skipped);

// The path of the table file Name in the program's directory.
std::string TableBesideProgram(FileInput& Files, std::string_view Name);

std::string MassTablePath(FileInput& Files);

}  // namespace velkora
