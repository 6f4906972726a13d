// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "platform/FileInput.h"
#include "sheet/NuclideSheet.h"
#include "tables/TableSet.h"

namespace velkora {

// The panels' headings and lines as the window loads, before any nuclide: what each table beside
// the program names in its header, read no further than that. These tables are optional: what is
// missing or wrong goes on a status line, never into a message.
NuclideSheet HeadingsBeside(FileInput& Files, std::string_view MassEvaluation);

// The sheet of Key as the window shows it: the mass table's Masses, and what the set's reaction
// tables and NUBASE give, with their headings and status lines, as HeadingsBeside's. Without a
// key (a Find that failed), the headings and lines alone.
NuclideSheet SheetOfSet(const TableSet& Set, std::optional<NuclideKey> Key,
                        const NuclideQuantities* Masses, std::string_view MassEvaluation);

// "AME2020 (MeV)", or the evaluations named apart where they differ, red: "ReactionTable1.dat:
// AME2016, ReactionTable2.dat: AME2020 (MeV)", "AME2016 (MeV), masses AME2020".
StatusLine EnergyHeading(std::string_view One, std::string_view Two,
                         std::string_view MassEvaluation);

// "NUBASE2020", with ", masses AME2016" in red where the mass table is of another evaluation.
StatusLine NubaseHeading(std::string_view Evaluation, std::string_view MassEvaluation);

// "NubaseTable.dat is not beside the program".
std::string NotBesideText(std::string_view Name);

}  // namespace velkora
