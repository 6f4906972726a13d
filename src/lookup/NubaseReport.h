// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nubase/NubaseRecord.h"

namespace velkora {

// A text of a NUBASE state as the window shows it, and whether it shows it red.
struct ShownText {
  std::string Text;
  bool Estimated = false;
};

struct PropertyText {
  std::string_view Label;
  ShownText Shown;
};

// The texts of the state's half-life, spin and parity, decay modes, abundance and, for a state
// other than the ground state, excitation energy, as the window shows them, then the order of
// ground state and isomer where NUBASE marks it; empty ones left out.
std::vector<PropertyText> NubasePropertyTexts(const NubaseState& State);

// NUBASE's marks of the order of ground state and isomer, as the file prints them: "*"
// uncertain, "&" reversed with respect to ENSDF, "*&" both; empty for none.
std::string OrderMarks(const NubaseState& State);

// What each of the marks means, one line each: "* ground state and isomer order uncertain".
std::vector<std::string> OrderMarkNotes(std::string_view Marks);

// The columns of the list of a nuclide's other states, as the window's list has them.
inline constexpr std::size_t StateColumnCount = 5;
inline constexpr std::array<std::string_view, StateColumnCount> StateColumnCaptions = {
    "Other states", "Excitation energy", "Half-life", "Spin and parity", "Decay modes"};

// One row of that list: the state's name ("99mTc", "178mTa *" with its order marks) and the
// window's texts of its cells.
std::array<ShownText, StateColumnCount> StateCells(const NubaseState& State);

// A keV text in MeV, the full stop moved three places: "142.6836" is "0.1426836", "9929" is
// "9.929".
std::string KeVTextInMeV(std::string_view KeV);

// The NUBASE members of a JSON object, each after ", ": half_life, spin_parity, decay_modes,
// abundance, excitation_energy, state, exists, ordering_uncertain and ordering_reversed; nulls
// and an empty list without a NUBASE entry.
std::string NubaseJsonMembers(const NubaseState* State, std::string_view Letter);

// ", "states": [...]": the other states, each with its name and its NUBASE members.
std::string StatesJsonMember(const std::vector<const NubaseState*>& States);

// The CSV columns after the reaction energies, each after a comma: the twelve first written,
// then half_life_relation and exists.
inline constexpr std::size_t NubaseCsvColumnCount = 14;
std::string NubaseCsvHeader();
std::string NubaseCsvFields(const NubaseState* State, std::string_view Letter);

// Why a numbered isomer that names no NUBASE state is not found, with the states NUBASE gives of
// the nuclide (States, ground state first): "178m3Hf: NUBASE names no state m3 (m1 is its m, m2
// its n); it gives 178Hf, 178mHf, 178nHf, 178pHf".
std::string UnnamedIsomerMessage(std::string_view Query, std::string_view Isomer,
                                 const std::vector<const NubaseState*>& States);

// Whether the window shows anything of the states red.
bool AnyNubaseEstimate(const NubaseState* State, const std::vector<const NubaseState*>& Others);

}  // namespace velkora
