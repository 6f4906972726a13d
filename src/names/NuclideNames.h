// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <variant>

#include "names/Query.h"
#include "names/SymbolIndex.h"

namespace velkora {

// A nuclide's name as a physicist types it: every name the command takes ("U-235", "235U",
// "Fe56", "26,56", "99mTc", "Tc-99m", "178m2Hf"), with the element symbols of the evaluations
// rather than a table's, and English element names ("uranium-235", "Iron 56"). A blank may stand
// for the hyphen between name and mass number.
std::variant<NamedKey, NoNuclide> ReadNuclideName(std::string_view Text);

}  // namespace velkora
