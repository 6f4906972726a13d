// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velkora {

// The most nucleons a side of a reaction may hold: as many as the tables' three-digit mass
// numbers, so that no sum of counts and mass numbers overflows.
inline constexpr int MostNucleons = 999;
// The highest excitation energy taken in brackets, "13C[3089]": 1 GeV, far above any level.
inline constexpr double MostExcitationKeV = 1e6;

// One kind of particle or nucleus of a reaction, Count times; a photon has Z and A 0.
struct ReactionParticle {
  std::int16_t Z = 0, A = 0;
  int Count = 1;
  std::string State;                    // NUBASE's letter of a final state, "m"; empty: ground
  std::optional<double> ExcitationKeV;  // "13C[3089]"
  friend bool operator==(const ReactionParticle&, const ReactionParticle&) = default;
};

// A reaction as written, A(a,b)B: the target, the projectiles and the ejectiles in the order
// written, and the final nucleus, worked out from Z and A when it was left out.
struct Reaction {
  ReactionParticle Target;
  std::vector<ReactionParticle> Projectiles, Ejectiles;
  ReactionParticle Product;
  bool ProductWorkedOut = false;
  friend bool operator==(const Reaction&, const Reaction&) = default;
};

// "12C(d,p)13C", "208Pb(48Ca,2n)", "7Li + p -> 7Be + n" ("→" too), "59Co(n,γ)60mCo",
// "12C(d,p)13C[3089]". Light particles: n, p, d, t, h or 3He, a or α, g or γ; inside the
// parentheses a count binds to the light particle after it ("2n", "pn"), and a nucleus is
// written with its mass number and symbol ("48Ca"). Refused, with the reason: an unknown name,
// a side that does not balance ("Z does not balance: 7 before, 8 after"), a count of 0, a side of
// more than MostNucleons, a target of no nucleons, an excitation that is no finite number from 0
// to MostExcitationKeV, fission.
std::variant<Reaction, std::string> ParseReaction(std::string_view Text);

// The particle as physicists write it: "n", "α", "γ", "2n", "⁴⁸Ca", "⁶⁰ᵐCo", "¹³C[3089 keV]".
std::string ParticleText(const ReactionParticle& Particle);

// The particle as a nucleus, as it is written outside the parentheses: "⁴He" rather than "α",
// "n", "⁶⁰ᵐCo".
std::string NucleusText(const ReactionParticle& Particle);

// "¹²C(d,p)¹³C", the target first, the projectile, the ejectiles and the final nucleus.
std::string ReactionText(const Reaction& Written);

}  // namespace velkora
