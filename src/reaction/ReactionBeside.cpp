// SPDX-License-Identifier: MIT
#include "reaction/ReactionBeside.h"

namespace velkora {

SetReactionTables::SetReactionTables(std::shared_ptr<const TableSet> Set, Spoiled Said)
    : Set_(std::move(Set)), Said_(std::move(Said)) {}

const TabledNuclide* SetReactionTables::Tabled(NuclideKey Key) {
  // The first request inserts an empty entry, so each nuclide is decoded and its problems are said
  // once. Later calls return the cached result, a missing nuclide included. Pointers into the map
  // stay valid as it grows.
  const auto [Place, Fresh] = Tabled_.try_emplace({Key.Z, Key.A});
  if (!Fresh) return Place->second ? &*Place->second : nullptr;
  const auto Say = [this](const TableProblem& Problem) {
    if (Said_) Said_(Problem);
  };
  TabledMasses Masses = MassesOf(*Set_, Key);
  // A problem is said even when a record is still found.
  if (Masses.Problem) Say(*Masses.Problem);
  // A record the table cannot be sure of is none; a damaged one still has its energies.
  if (Masses.Record == nullptr) return nullptr;
  TabledNuclide& Made = Place->second.emplace();
  Made.Masses = std::move(Masses.Quantities);
  const TabledEnergies Energies = EnergiesOf(*Set_, Key);
  // Each reaction table's problem, if any, is said too.
  for (const auto& Problem : Energies.Problems)
    if (Problem) Say(*Problem);
  Made.Reactions = Energies.Values;
  return &Made;
}

ReactionTables SetReactionTables::Tables() {
  std::array<std::string, 2> Editions;
  for (std::size_t Part = 0; Part < Editions.size(); ++Part)
    if (Set_->Reactions[Part]) Editions[Part] = Set_->Reactions[Part]->Evaluation();
  // Both lambdas capture this, which is why the object must outlive the views.
  return {[this](NuclideKey Key) { return Tabled(Key); },
          [this](NuclideKey Key, const std::string& Letter) -> std::optional<StateExcitation> {
            // An empty letter, or no NUBASE table, gives no excitation.
            if (!Set_->Nubase || Letter.empty()) return std::nullopt;
            const NuclideStates States = Set_->Nubase->StatesOf(Key);
            const NubaseState* State = States.Find(Letter);
            // A state that is found but has no excitation energy gives none as well.
            if (State == nullptr || !State->Excitation) return std::nullopt;
            return StateExcitation{*State->Excitation, State->ExcitationRelation};
          },
          Set_->Masses ? Set_->Masses->Evaluation() : "", Editions};
}

}  // namespace velkora
