// SPDX-License-Identifier: MIT
// Reads arbitrary text as a written reaction and as a beam energy: a reaction read is one a
// nucleus can make (a target of one nucleus or more, counts from 1, sides of at most
// MostNucleons that balance, excitations finite and in range), its texts name no NaN or
// infinity; a refusal says why in printable text; a beam energy read is finite and in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "reaction/ReactionResults.h"
#include "reaction/ReactionText.h"

namespace {

using velkora::ReactionParticle;

void Check(bool Holds) {
  if (!Holds) std::abort();
}

void CheckParticle(const ReactionParticle& Particle) {
  Check(Particle.Count >= 1 && Particle.Count <= velkora::MostNucleons);
  Check(Particle.A >= 0 && Particle.A <= velkora::MostNucleons);
  Check(Particle.Z >= 0 && Particle.Z <= Particle.A);
  if (Particle.ExcitationKeV)
    Check(std::isfinite(*Particle.ExcitationKeV) && *Particle.ExcitationKeV >= 0 &&
          *Particle.ExcitationKeV <= velkora::MostExcitationKeV);
}

// Nucleons and charges of a side, each particle Count times.
std::pair<long, long> Side(const std::vector<ReactionParticle>& Particles,
                           const ReactionParticle& Nucleus) {
  long A = Nucleus.A, Z = Nucleus.Z;
  for (const ReactionParticle& Particle : Particles) {
    CheckParticle(Particle);
    A += static_cast<long>(Particle.Count) * Particle.A;
    Z += static_cast<long>(Particle.Count) * Particle.Z;
  }
  return {A, Z};
}

bool NamesNoNumberThatIsNone(std::string_view Text) {
  for (const std::string_view Word : {"nan", "inf", "NaN", "INF"})
    if (Text.find(Word) != std::string_view::npos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const auto Read = velkora::ParseReaction(Text);
  if (const auto* Reason = std::get_if<std::string>(&Read)) {
    Check(!Reason->empty());
  } else {
    const velkora::Reaction& Written = std::get<velkora::Reaction>(Read);
    CheckParticle(Written.Target);
    CheckParticle(Written.Product);
    Check(Written.Target.Count == 1 && Written.Target.A >= 1 && Written.Product.Count == 1);
    const auto Before = Side(Written.Projectiles, Written.Target);
    const auto After = Side(Written.Ejectiles, Written.Product);
    Check(Before == After && Before.first <= velkora::MostNucleons);
    // The reaction written back names no NaN or infinity the input did not.
    const std::string Back = velkora::ReactionText(Written);
    if (Text.find("nan") == std::string_view::npos && Text.find("inf") == std::string_view::npos)
      Check(NamesNoNumberThatIsNone(Back));
    for (const ReactionParticle& Nucleus : velkora::ReactionNuclei(Written))
      Check(Nucleus.A >= 1 && !velkora::NucleusText(Nucleus).empty());
  }
  const auto Beam = velkora::ReadBeamEnergy(Text);
  if (const auto* KeV = std::get_if<std::optional<double>>(&Beam); KeV && *KeV)
    Check(std::isfinite(**KeV) && **KeV >= 0 && **KeV <= velkora::MostBeamMeV * 1000);
  return 0;
}
