// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "platform/FileInput.h"
#include "sheet/NuclideSheet.h"

namespace velkora {

// The sheet of Key as the window shows it: the mass table's Masses, and what the reaction tables
// and NUBASE beside the program give, each read afresh up to the nuclide, with their headings and
// status lines. These tables are optional: what is missing or wrong goes on a status line, never
// into a message. Without a key (as the window loads), the headings and lines alone.
NuclideSheet ReadSheetBeside(FileInput& Files, std::optional<NuclideKey> Key,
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
