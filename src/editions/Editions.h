// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "nubase/NubaseFile.h"
#include "platform/FileInput.h"
#include "tables/TableSet.h"

namespace velkora {

// The folder beside the program that holds every shipped edition as published.
inline constexpr std::string_view EditionsFolder = "editions";

// One shipped edition of the evaluations and its files.
struct Edition {
  std::string_view Year;        // "1995"
  std::string_view Evaluation;  // as the readers name it from the files: "AME1995"
  std::string_view MassFile;
  std::array<std::string_view, 2> ReactionFiles;  // by ReactionPart
  std::string_view NubaseFile;                    // empty: the edition has no NUBASE
  std::string_view NubaseEvaluation;              // "NUBASE1997"; empty with NubaseFile
};

// Every shipped edition, oldest first: the published files of each (for 1993 and 1995 the
// recommended variant). 2020's are the published files, whatever tables lie beside the program.
inline constexpr std::array<Edition, 7> ShippedEditions{{
    {"1983", "AME1983", "mass.mas83", {"rct1.mas83", "rct2.mas83"}, "", ""},
    {"1993", "AME1993", "mass_rmd.mas93", {"rct1_rmd.mas93", "rct2_rmd.mas93"}, "", ""},
    {"1995",
     "AME1995",
     "mass_rmd.mas95",
     {"rct1_rmd.mas95", "rct2_rmd.mas95"},
     "nubtab97.asc",
     "NUBASE1997"},
    {"2003", "AME2003", "mass.mas03", {"rct1.mas03", "rct2.mas03"}, "nubtab03.asc", "NUBASE2003"},
    {"2012", "AME2012", "mass.mas12", {"rct1.mas12", "rct2.mas12"}, "nubtab12.asc", "NUBASE2012"},
    {"2016",
     "AME2016",
     "mass16.txt",
     {"rct1-16.txt", "rct2-16.txt"},
     "nubase2016.txt",
     "NUBASE2016"},
    {"2020",
     "AME2020",
     "mass.mas20.txt",
     {"rct1.mas20.txt", "rct2_1.mas20.txt"},
     "nubase_4.mas20.txt",
     "NUBASE2020"},
}};

// Where the program finds the edition's files: the editions folder beside it, each named by its
// file name. An edition without NUBASE has a Nubase source
// without path or name, which a set read from them does not read.
TableSources EditionSources(FileInput& Files, const Edition& Of);

// A year no shipped edition is of.
struct UnshippedYear {
  std::string Year;  // as asked
};

// "No edition of 1990 is shipped; the shipped editions are of 1983, 1993, ... and 2020."
std::string UnshippedYearMessage(const UnshippedYear& Failure);

// The shipped edition of the year ("1995", "2020").
std::variant<const Edition*, UnshippedYear> EditionOfYear(std::string_view Year);

}  // namespace velkora
