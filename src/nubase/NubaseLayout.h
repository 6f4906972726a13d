// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "masstable/FileInput.h"
#include "masstable/MassTable.h"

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
  Columns EnsdfYear;  // two digits: the year of the ENSDF evaluation the state was taken from
  Columns Reference;  // the older layouts: the reference of the half-life or excitation energy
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
    "NUBASE2020",  {1, 3},     {5, 8},       {5, 7},       {8, 8},     NoColumns,  {12, 16},
    {17, 17},      {{19, 31}, {32, 42}},    {{43, 54}, {55, 65}},     {66, 67},   {68, 68},
    {69, 69},      {70, 78},   {79, 80},     {82, 88},     {89, 102},  {103, 104}, NoColumns,
    {115, 118},    {120, 209}, false,        {4, 9, 10, 11, 18, 81, 119, 0}};

// NUBASE2012 and NUBASE2016, headerless: as 2003's, with a discovery year after the reference
// and the decay modes from column 111.
inline constexpr NubaseLayout Nubase2016Layout{
    "NUBASE2012, NUBASE2016",  {1, 3},     {5, 8},      {5, 7},     {8, 8},     {9, 9},
    {12, 17},  NoColumns,      {{19, 29}, {30, 38}},   {{39, 48}, {49, 56}},   {57, 58},
    {59, 59},  {60, 60},       {61, 69},    {70, 71},   {73, 79},   {80, 93},   {94, 95},
    {97, 105}, {106, 109},     {111, ToLineEnd},       true,       {4, 10, 11, 18, 72, 96, 110, 0}};

// NUBASE1997 and NUBASE2003, headerless: narrower energy fields than 2020's, a reference and no
// discovery year, the decay modes from column 107.
inline constexpr NubaseLayout Nubase2003Layout{
    "NUBASE1997, NUBASE2003",  {1, 3},     {5, 8},      {5, 7},     {8, 8},     NoColumns,
    {12, 17},  NoColumns,      {{19, 29}, {30, 38}},   {{39, 48}, {49, 56}},   {57, 58},
    {59, 59},  {60, 60},       {61, 69},    {70, 71},   {73, 79},   {80, 93},   {94, 95},
    {97, 105}, NoColumns,      {107, ToLineEnd},       true,       {4, 9, 10, 11, 18, 72, 96, 106}};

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
