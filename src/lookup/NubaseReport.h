// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "nubase/NubaseRecord.h"
#include "sheet/NuclideSheet.h"

namespace velkora {

// A keV text in MeV, the full stop moved three places: "142.6836" is "0.1426836", "9929" is
// "9.929".
std::string KeVTextInMeV(std::string_view KeV);

// The NUBASE members of a JSON object, each after ", ": half_life, spin_parity, decay_modes,
// main_decay_mode, abundance, excitation_energy, state, exists, ordering_uncertain and
// ordering_reversed; nulls and an empty list without a NUBASE entry. The excitation energy's
// value is a number in MeV or null, its relation ("=", "~", ">") and its text as the file
// writes it, in keV ("~8000"), beside it.
std::string NubaseJsonMembers(const NubaseState* State, std::string_view Letter);

// The state's main decay mode as NUBASE writes it ("B-", "2n", "A"); empty for a stable state,
// one without decays, and without a NUBASE entry.
std::string MainDecayMode(const NubaseState* State);

// ", "states": [...]": the other states, each with its name and its NUBASE members.
std::string StatesJsonMember(const std::vector<const NubaseState*>& States);

// A CSV column, and what it holds without a NUBASE entry.
struct CsvColumn {
  std::string_view Name;
  std::string_view Empty;
};

// The CSV columns after the reaction energies: the twelve first written, then
// half_life_relation and exists.
inline constexpr std::array<CsvColumn, 14> NubaseCsvColumns{{
    {"half_life", ""},
    {"half_life_seconds", ""},
    {"half_life_seconds_unc", ""},
    {"half_life_est", "0"},
    {"spin_parity", ""},
    {"decay_modes", ""},
    {"abundance", ""},
    {"abundance_unc", ""},
    {"state", ""},
    {"excitation_energy", ""},
    {"excitation_energy_unc", ""},
    {"excitation_energy_est", "0"},
    {"half_life_relation", ""},
    {"exists", ""},
}};

// Those columns of the state, each after a comma; without an entry, their empty values and the
// state's letter.
std::string NubaseCsvFields(const NubaseState* State, std::string_view Letter);

// The columns written after every other, so that those before stand where they stood: the
// excitation energy's relation ("=", "~", ">") and its text as the file writes it, in keV
// ("~8000"), beside the number alone in excitation_energy.
inline constexpr std::array<CsvColumn, 2> NubaseLastCsvColumns{{
    {"excitation_energy_relation", ""},
    {"excitation_energy_text", ""},
}};

// Those columns of the state, each after a comma; empty without an entry.
std::string NubaseLastCsvFields(const NubaseState* State);

// Why a numbered isomer that names no NUBASE state is not found, with the states NUBASE gives of
// the nuclide (States, ground state first): "178m3Hf: NUBASE names no state m3 (m1 is its m, m2
// its n); it gives 178Hf, 178mHf, 178nHf, 178pHf".
std::string UnnamedIsomerMessage(std::string_view Query, std::string_view Isomer,
                                 const std::vector<const NubaseState*>& States);

}  // namespace velkora
