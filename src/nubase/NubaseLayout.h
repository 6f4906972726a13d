// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "masstable/MassTable.h"
#include "platform/FileInput.h"

namespace velkora {

// A field that a layout does not have.
inline constexpr Columns NoColumns{0, 0};

// The decay field of the older layouts runs to the end of the line.
inline constexpr std::size_t ToLineEnd = MaxLineLength;

// Where one published layout of NUBASE keeps each field of a record. The key (A, ZZZi) stands
// in the same columns in all of them.
struct NubaseLayout {
  std::string_view Editions;  // "NUBASE2012, NUBASE2016"
  Columns A, ZState, Z, StateIndex;
  Columns IndexMark;  // 2012 and 2016: a "W" in column 9 on many records
  // 2020: the name alone, "99Tc", its letter in Letter. The older layouts join the letter to the
  // name, "99Tcm", some with an "x" before it, "174Wxm", and have no Letter columns.
  Columns Name, Letter;
  MeasuredColumns MassExcess, Excitation;
  Columns Origin;  // of the excitation energy: "RQ", "BD", "IT", ...
  Columns OrderingUncertain, OrderingReversed;
  Columns HalfLife, HalfLifeUnit, HalfLifeUncertainty, Spin;
  Columns EnsdfYear;  // two digits: the ENSDF update year
  Columns Reference;  // the older layouts: a reference, an NSR key ("02PaDGt")
  Columns Discovery;  // the year of discovery, from 2012 on
  Columns Decay;
  // The older files were edited by hand: a few words stand a column or two off their field (a
  // unit in the half-life's last column, a spin from the uncertainty's last column on).
  bool StrayWords;
  // Columns that every record of the layout leaves blank (0: no more), the shape the records
  // are recognised by.
  std::array<std::size_t, 8> Blanks;
};

// NUBASE2020, as its header documents it.
inline constexpr NubaseLayout Nubase2020Layout{
    .Editions = "NUBASE2020",
    .A = {1, 3},
    .ZState = {5, 8},
    .Z = {5, 7},
    .StateIndex = {8, 8},
    .IndexMark = NoColumns,
    .Name = {12, 16},
    .Letter = {17, 17},
    .MassExcess = {{19, 31}, {32, 42}},
    .Excitation = {{43, 54}, {55, 65}},
    .Origin = {66, 67},
    .OrderingUncertain = {68, 68},
    .OrderingReversed = {69, 69},
    .HalfLife = {70, 78},
    .HalfLifeUnit = {79, 80},
    .HalfLifeUncertainty = {82, 88},
    .Spin = {89, 102},
    .EnsdfYear = {103, 104},
    .Reference = NoColumns,
    .Discovery = {115, 118},
    .Decay = {120, 209},
    .StrayWords = false,
    .Blanks = {4, 9, 10, 11, 18, 81, 119},
};

// NUBASE2012 and NUBASE2016, headerless: as 2003's, with a year of discovery after the
// reference and the decay modes from column 111.
inline constexpr NubaseLayout Nubase2016Layout{
    .Editions = "NUBASE2012, NUBASE2016",
    .A = {1, 3},
    .ZState = {5, 8},
    .Z = {5, 7},
    .StateIndex = {8, 8},
    .IndexMark = {9, 9},
    .Name = {12, 17},
    .Letter = NoColumns,
    .MassExcess = {{19, 29}, {30, 38}},
    .Excitation = {{39, 48}, {49, 56}},
    .Origin = {57, 58},
    .OrderingUncertain = {59, 59},
    .OrderingReversed = {60, 60},
    .HalfLife = {61, 69},
    .HalfLifeUnit = {70, 71},
    .HalfLifeUncertainty = {73, 79},
    .Spin = {80, 93},
    .EnsdfYear = {94, 95},
    .Reference = {97, 105},
    .Discovery = {106, 109},
    .Decay = {111, ToLineEnd},
    .StrayWords = true,
    .Blanks = {4, 10, 11, 18, 72, 96, 110},
};

// NUBASE1997 and NUBASE2003, headerless: narrower energy fields than 2020's, a reference and
// no year of discovery, the decay modes from column 107.
inline constexpr NubaseLayout Nubase2003Layout{
    .Editions = "NUBASE1997, NUBASE2003",
    .A = {1, 3},
    .ZState = {5, 8},
    .Z = {5, 7},
    .StateIndex = {8, 8},
    .IndexMark = NoColumns,
    .Name = {12, 17},
    .Letter = NoColumns,
    .MassExcess = {{19, 29}, {30, 38}},
    .Excitation = {{39, 48}, {49, 56}},
    .Origin = {57, 58},
    .OrderingUncertain = {59, 59},
    .OrderingReversed = {60, 60},
    .HalfLife = {61, 69},
    .HalfLifeUnit = {70, 71},
    .HalfLifeUncertainty = {73, 79},
    .Spin = {80, 93},
    .EnsdfYear = {94, 95},
    .Reference = {97, 105},
    .Discovery = NoColumns,
    .Decay = {107, ToLineEnd},
    .StrayWords = true,
    .Blanks = {4, 9, 10, 11, 18, 72, 96, 106},
};

// Every published layout, the latest first.
inline constexpr std::array<const NubaseLayout*, 3> NubaseLayouts{
    &Nubase2020Layout, &Nubase2016Layout, &Nubase2003Layout};

// The text of a layout's field in the line: empty for a field the layout lacks, an empty
// placing or columns the line does not reach.
std::string_view NubaseField(std::string_view Line, Columns Place);

// Whether the record leaves blank every column that records of the layout leave blank.
bool FitsNubaseLayout(std::string_view Record, const NubaseLayout& Layout);

// The layout of the records: the one that most of them fit, the latest on a tie.
const NubaseLayout& NubaseLayoutOfRecords(const std::vector<std::string>& Records);

// Whether a header line documents 2020's columns: the decay field's "120:209".
bool DocumentsNubase2020Columns(std::string_view Line);

// The latest year the record cites in the layout's year columns: the ENSDF year and the
// reference's year (two digits, read as 1950 to 2049) and the year of discovery; 0 for none.
// Reads digits only, decodes nothing.
int LatestYearCited(std::string_view Record, const NubaseLayout& Layout);

}  // namespace velkora
