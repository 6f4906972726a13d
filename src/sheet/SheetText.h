// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "sheet/NuclideSheet.h"

namespace velkora {

// The texts of a sheet as velkora-lookup writes them for a person, and as the window copies them.

// One block per nuclide: its name, the five values and, under them, the energies the reaction
// tables give, each aligned on its decimal point, units shown, estimates marked with "#" (and in
// red with Colour); then NUBASE's properties and the nuclide's other states; of another state,
// NUBASE's mass excess and properties.
void WriteSheetText(std::ostream& Out, const NuclideSheet& Sheet, bool Colour);

// Characters, not bytes: labels hold Greek letters and superscripts.
std::size_t CharacterCount(std::string_view Utf8);

// A text as shown: "#" after an estimate, unless the text carries the mark already (a spin from
// systematics, "3/2-#"), and red with Colour.
std::string ShownCell(const SheetValue& Shown, bool Colour);

// Adds to Marks, once each, the order marks that the sheet's list of other states shows.
void AddOrderMarks(const NuclideSheet& Sheet, std::string& Marks);

// Under the blocks, what their marks mean, a line each, after a blank line; nothing without marks.
void WriteSheetNotes(std::ostream& Out, std::string_view OrderMarks, bool AnyEstimate);

// The block of one nuclide and the notes under it, as velkora-lookup prints a query of it.
std::string SheetTextBlock(const NuclideSheet& Sheet);

// "-35.217 ± 0.4 MeV (estimated)": a value with its uncertainty and unit, as a line of text.
std::string ValueWithUncertainty(const SheetValue& Value);

// The columns of the list of a nuclide's other states that the text writes, and their captions.
inline constexpr std::array<StateColumn, 5> WrittenStateColumns = {
    StateNameColumn, ExcitationColumn, HalfLifeColumn, SpinColumn, DecayColumn};
inline constexpr std::array<std::string_view, WrittenStateColumns.size()> StateColumnCaptions = {
    "Other states", "Excitation energy", "Half-life", "Spin and parity", "Decay modes"};

}  // namespace velkora
