// SPDX-License-Identifier: MIT
#include "reaction/ReactionText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "names/NuclideNames.h"
#include "numeric/Characters.h"
#include "numeric/NumericText.h"
#include "quantities/Elements.h"

namespace velkora {
namespace {

// A light particle's spelling, with the Z and A it stands for.
struct LightParticle {
  std::string_view Written;
  std::int16_t Z, A;
};

// As typed; the first of each Z and A is how it is written back.
constexpr std::array<LightParticle, 10> LightParticles{{
    {"n", 0, 1},
    {"p", 1, 1},
    {"d", 1, 2},
    {"t", 1, 3},
    {"h", 2, 3},
    {"α", 2, 4},
    {"γ", 0, 0},
    {"a", 2, 4},
    {"g", 0, 0},
    {"3He", 2, 3},
}};

// The digit set used to find where a leading count ends.
constexpr std::string_view Digits = "0123456789";

std::string Quoted(std::string_view Text) {
  return "\"" + std::string(Text) + "\"";
}

// A count of particles, "2" of "2n": a whole number from 1 up to as many as a side may hold.
std::optional<int> CountOf(std::string_view Written) {
  // from_chars accepts no sign, no blanks and no trailing text. An overflowing count comes back as
  // an error, so it is refused like a malformed one.
  int Count = 0;
  const auto [End, Error] = std::from_chars(Written.data(), Written.data() + Written.size(), Count);
  if (Error != std::errc() || End != Written.data() + Written.size() || Count < 1 ||
      Count > MostNucleons)
    return std::nullopt;
  return Count;
}

std::string NoCount(std::string_view Written) {
  return Quoted(Written) + ": a count of particles is a whole number from 1 to " +
         std::to_string(MostNucleons);
}

// The light particle Text starts with, none if it starts with none.
const LightParticle* LightAt(std::string_view Text) {
  // Matches prefixes, tried in table order, and the first match wins. So "pn" reads as p followed
  // by n, and "3He…" reaches the "3He" entry only because no earlier entry begins with a digit.
  for (const LightParticle& Light : LightParticles)
    if (Text.starts_with(Light.Written)) return &Light;
  return nullptr;
}

const LightParticle* LightOf(std::string_view Text) {
  const LightParticle* Light = LightAt(Text);
  // Succeeds only when the whole text is the light particle's spelling, so "na" or "pp" give none.
  return Light != nullptr && Light->Written.size() == Text.size() ? Light : nullptr;
}

using ReadParticle = std::variant<ReactionParticle, std::string>;

// A nucleus written outside the parentheses: any name the program takes, a light particle, or
// either with an excitation energy in keV in brackets, "13C[3089]".
ReadParticle ReadNucleus(std::string_view Text) {
  Text = TrimTyped(Text);
  std::optional<double> Excitation;
  // The bracket must close the text. The first '[' opens it, and the number lies between that '['
  // and the final ']'.
  if (Text.ends_with(']')) {
    const auto Open = Text.find('[');
    if (Open == std::string_view::npos)
      return "no \"[\" before \"]\" in \"" + std::string(Text) + "\"";
    // The length Text.size() − Open − 2 leaves out both brackets. "13C[3089]" has Open 3 and size
    // 9, so substr(4, 4) gives "3089".
    const std::string_view Number = TrimTyped(Text.substr(Open + 1, Text.size() - Open - 2));
    double KeV = 0;
    const auto [End, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), KeV);
    // from_chars can read "inf" or "nan", so the isfinite test is still needed alongside the range
    // check.
    if (Error != std::errc() || End != Number.data() + Number.size() || !std::isfinite(KeV) ||
        KeV < 0 || KeV > MostExcitationKeV)
      return Quoted(Number) + " is not an excitation energy in keV; give one from 0 to " +
             std::to_string(static_cast<long>(MostExcitationKeV)) + " keV";
    Excitation = KeV;
    Text = TrimTyped(Text.substr(0, Open));
  }
  if (Text.empty()) return std::string("a nucleus is missing");
  // A light particle may carry an excitation too, as "n[100]".
  if (const LightParticle* Light = LightOf(Text))
    return ReactionParticle{Light->Z, Light->A, 1, "", Excitation};
  auto Named = ReadNuclideName(Text);
  if (const auto* None = std::get_if<NoNuclide>(&Named))
    return "\"" + std::string(Text) + "\": " + None->Reason;
  const auto& Key = std::get<NamedKey>(Named);
  // A named isomeric state already fixes the energy, so a bracketed energy on top of it is
  // refused.
  if (!Key.State.empty() && Excitation)
    return "\"" + std::string(Text) + "\" names a state and an excitation energy both";
  return ReactionParticle{Key.Z, Key.A, 1, Key.State, Excitation};
}

// A term of the arrow form: a nucleus, or a count of a light particle, "2n".
ReadParticle ReadTerm(std::string_view Text) {
  Text = TrimTyped(Text);
  // Leading digits followed by a light particle form a count: "2n" gives Count 2, Z 0, A 1. Text
  // made only of digits, or of no digits, is read as a nucleus instead, so "12C" goes to
  // ReadNucleus.
  const auto Counted = Text.find_first_not_of(Digits);
  if (Counted > 0 && Counted != std::string_view::npos)
    if (const LightParticle* Light = LightOf(Text.substr(Counted));
        Light && Light->Written != "3He") {
      const auto Count = CountOf(Text.substr(0, Counted));
      if (!Count) return NoCount(Text);
      return ReactionParticle{Light->Z, Light->A, *Count, "", std::nullopt};
    }
  return ReadNucleus(Text);
}

// One side within the parentheses, "2n", "pn", "48Ca", "αn": a count binds to the light
// particle after it, and a nucleus is its mass number and symbol.
std::variant<std::vector<ReactionParticle>, std::string> ReadInside(std::string_view Text) {
  Text = TrimTyped(Text);
  if (Text.empty()) return std::string("a side of the parentheses is empty");
  // "f" is refused here, before the loop would read it as an unknown symbol.
  if (Text == "f")
    return std::string(
        "fission is not a reaction worked out here: it makes no one final "
        "nucleus but many fragments");
  std::vector<ReactionParticle> Read;
  std::size_t At = 0;
  while (At < Text.size()) {
    std::string_view Rest = Text.substr(At);
    // Light particles are tried before digits, so "3He" is read as helium-3 rather than as a count
    // of 3.
    if (const LightParticle* Light = LightAt(Rest); Light != nullptr) {
      Read.push_back({Light->Z, Light->A, 1, "", std::nullopt});
      At += Light->Written.size();
      continue;
    }
    // min turns npos into the remaining length. Then 0 means a leading character that is neither a
    // digit nor a light particle, and the full length means nothing but digits remains.
    const auto Counted = std::min(Rest.find_first_not_of(Digits), Rest.size());
    if (Counted == 0 || Counted == Rest.size())
      return Quoted(Rest) + " in \"(" + std::string(Text) +
             ")\" is no particle: n, p, d, t, h, a, g, or a nucleus such as 48Ca";
    if (const LightParticle* Light = LightAt(Rest.substr(Counted)); Light != nullptr) {
      const auto Count = CountOf(Rest.substr(0, Counted));
      if (!Count) return NoCount(Rest.substr(0, Counted + Light->Written.size()));
      Read.push_back({Light->Z, Light->A, *Count, "", std::nullopt});
      At += Counted + Light->Written.size();
      continue;
    }
    // A symbol of one or two letters, the second only where it makes a known symbol.
    std::size_t End = Counted + 1;
    // Without this lookup, "48Ca" would read as 48C followed by an α, because "a" is also the
    // alpha. A two-letter symbol wins whenever the name it makes is readable.
    if (End < Rest.size() && Rest[End] >= 'a' && Rest[End] <= 'z' &&
        std::holds_alternative<NamedKey>(ReadNuclideName(Rest.substr(0, End + 1))))
      ++End;
    auto Nucleus = ReadNucleus(Rest.substr(0, End));
    if (auto* Reason = std::get_if<std::string>(&Nucleus)) return std::move(*Reason);
    Read.push_back(std::get<ReactionParticle>(Nucleus));
    At += End;
  }
  return Read;
}

// Takes a pointer to member, so one function sums either Z or A, each weighted by the particle's
// count. For "2n", A adds 2.
int Sum(const std::vector<ReactionParticle>& Particles, std::int16_t ReactionParticle::*Number) {
  int Total = 0;
  for (const ReactionParticle& Particle : Particles) Total += Particle.Count * Particle.*Number;
  return Total;
}

std::optional<std::string> Unbalanced(const Reaction& Read) {
  std::vector<ReactionParticle> Before = Read.Projectiles, After = Read.Ejectiles;
  Before.push_back(Read.Target);
  After.push_back(Read.Product);
  // Z is checked before A, and only the first imbalance is reported.
  for (const auto& [Name, Number] :
       {std::pair{"Z", &ReactionParticle::Z}, std::pair{"A", &ReactionParticle::A}}) {
    const int In = Sum(Before, Number), Out = Sum(After, Number);
    if (In != Out)
      return std::string(Name) + " does not balance: " + std::to_string(In) + " before, " +
             std::to_string(Out) + " after";
  }
  return std::nullopt;
}

// The final nucleus that Z and A leave.
std::variant<ReactionParticle, std::string> WorkedOut(const Reaction& Read) {
  std::vector<ReactionParticle> Before = Read.Projectiles;
  Before.push_back(Read.Target);
  // Charge and mass number left after the ejectiles. For 12C(d,p) this is Z 6 + 1 − 1 = 6 and A 12
  // + 2 − 1 = 13, giving ¹³C.
  const int Z = Sum(Before, &ReactionParticle::Z) - Sum(Read.Ejectiles, &ReactionParticle::Z);
  const int A = Sum(Before, &ReactionParticle::A) - Sum(Read.Ejectiles, &ReactionParticle::A);
  // Refuses anything with no element symbol, as well as a negative Z, an A below 1, or more
  // protons than nucleons.
  if (A < 1 || Z < 0 || Z > A || !ElementSymbol(Z))
    return "no nucleus is left after the ejectiles: Z " + std::to_string(Z) + ", A " +
           std::to_string(A);
  return ReactionParticle{static_cast<std::int16_t>(Z), static_cast<std::int16_t>(A), 1, "",
                          std::nullopt};
}

std::optional<std::string> TooManyNucleons(const std::vector<ReactionParticle>& Side,
                                           const ReactionParticle& Nucleus) {
  // The total is kept in a long because count times A can exceed std::int16_t.
  long Nucleons = Nucleus.A;
  for (const ReactionParticle& Particle : Side)
    Nucleons += static_cast<long>(Particle.Count) * Particle.A;
  if (Nucleons <= MostNucleons) return std::nullopt;
  return "a side of " + std::to_string(Nucleons) + " nucleons: at most " +
         std::to_string(MostNucleons) + " are taken, as a nucleus of the tables may have";
}

// A particle of more protons than nucleons, "8Ca": a name reads as one, but no nucleus is.
std::optional<std::string> MoreProtonsThanNucleons(const Reaction& Read) {
  // Photons, with Z and A both 0, pass. The first offending particle, target and product first,
  // gives the reason.
  std::vector<const ReactionParticle*> All{&Read.Target, &Read.Product};
  for (const auto* Side : {&Read.Projectiles, &Read.Ejectiles})
    for (const ReactionParticle& Particle : *Side) All.push_back(&Particle);
  for (const ReactionParticle* Particle : All)
    if (Particle->Z > Particle->A)
      return ParticleText(*Particle) + " is no nucleus: " + std::to_string(Particle->Z) +
             " protons in " + std::to_string(Particle->A) + " nucleons";
  return std::nullopt;
}

// A side no nucleus can come from: more nucleons than a nucleus holds, a target of none.
std::optional<std::string> BeforeOutOfBounds(const Reaction& Read) {
  // A counted or massless target, such as "2n" or a photon, is refused before any sums are taken.
  if (Read.Target.Count != 1) return std::string("one target nucleus reacts");
  if (Read.Target.A < 1)
    return "the target " + ParticleText(Read.Target) + " is no nucleus: its mass number is 0";
  if (auto Reason = MoreProtonsThanNucleons(Read)) return Reason;
  return TooManyNucleons(Read.Projectiles, Read.Target);
}

std::variant<Reaction, std::string> Balanced(Reaction Read, bool WithProduct) {
  // The before side is bounded first, so a product worked out from it has its Z and A within
  // range. With a worked-out product the balance holds by construction; with a written one, the
  // final check is the real test.
  if (auto Reason = BeforeOutOfBounds(Read)) return std::move(*Reason);
  if (!WithProduct) {
    auto Product = WorkedOut(Read);
    if (auto* Reason = std::get_if<std::string>(&Product)) return std::move(*Reason);
    Read.Product = std::get<ReactionParticle>(Product);
    Read.ProductWorkedOut = true;
  }
  if (Read.Product.Count != 1) return std::string("one final nucleus is made");
  if (auto Reason = TooManyNucleons(Read.Ejectiles, Read.Product)) return std::move(*Reason);
  if (auto Reason = Unbalanced(Read)) return std::move(*Reason);
  return Read;
}

std::variant<Reaction, std::string> ParseArrow(std::string_view Text, std::size_t Arrow,
                                               std::size_t ArrowSize) {
  Reaction Read;
  std::vector<ReactionParticle> Sides[2];
  // Splits at the arrow, then on each '+'. An empty term reaches ReadNucleus and is refused there
  // as a missing nucleus.
  const std::string_view Parts[2] = {Text.substr(0, Arrow), Text.substr(Arrow + ArrowSize)};
  for (int Side = 0; Side < 2; ++Side) {
    std::string_view Rest = Parts[Side];
    // Plus starts at 0 only so the loop runs once. find returning npos makes substr take the rest,
    // and that ends the loop.
    for (std::size_t Plus = 0; Plus != std::string_view::npos;) {
      Plus = Rest.find('+');
      auto Term = ReadTerm(Rest.substr(0, Plus));
      if (auto* Reason = std::get_if<std::string>(&Term)) return std::move(*Reason);
      Sides[Side].push_back(std::get<ReactionParticle>(Term));
      if (Plus != std::string_view::npos) Rest = Rest.substr(Plus + 1);
    }
  }
  // The first term before the arrow is the target and the first after it is the product. In "7Li +
  // p -> 7Be + n", the projectile is p and the ejectile is n.
  if (Sides[0].size() < 2 || Sides[1].empty())
    return std::string(
        "a reaction is a target and a projectile before \"->\", and what is made after it");
  Read.Target = Sides[0].front();
  Read.Projectiles.assign(Sides[0].begin() + 1, Sides[0].end());
  Read.Product = Sides[1].front();
  Read.Ejectiles.assign(Sides[1].begin() + 1, Sides[1].end());
  return Balanced(std::move(Read), true);
}

std::variant<Reaction, std::string> ParseParentheses(std::string_view Text) {
  const auto Open = Text.find('('), Close = Text.find(')');
  // The comma is searched from '(' onward. If '(' is missing, that search gives npos, which the
  // check below reports.
  const auto Comma = Text.find(',', Open);
  if (Open == std::string_view::npos || Close == std::string_view::npos || Close < Open ||
      Comma > Close)
    return std::string("write a reaction as 12C(d,p)13C or 7Li + p -> 7Be + n");
  Reaction Read;
  if (TrimTyped(Text.substr(0, Open)).empty())
    return "the target is missing before \"(\": write it first, as in 7Li" +
           std::string(Text.substr(Open));
  auto Target = ReadNucleus(Text.substr(0, Open));
  if (auto* Reason = std::get_if<std::string>(&Target)) return std::move(*Reason);
  Read.Target = std::get<ReactionParticle>(Target);
  auto In = ReadInside(Text.substr(Open + 1, Comma - Open - 1));
  if (auto* Reason = std::get_if<std::string>(&In)) return std::move(*Reason);
  Read.Projectiles = std::get<0>(std::move(In));
  auto Out = ReadInside(Text.substr(Comma + 1, Close - Comma - 1));
  if (auto* Reason = std::get_if<std::string>(&Out)) return std::move(*Reason);
  Read.Ejectiles = std::get<0>(std::move(Out));
  const std::string_view ProductText = TrimTyped(Text.substr(Close + 1));
  // A blank after ')' means the product is worked out from the balance, as in 12C(d,p), which
  // gives ¹³C.
  if (!ProductText.empty()) {
    auto Product = ReadNucleus(ProductText);
    if (auto* Reason = std::get_if<std::string>(&Product)) return std::move(*Reason);
    Read.Product = std::get<ReactionParticle>(Product);
  }
  return Balanced(std::move(Read), !ProductText.empty());
}

// Only a plain particle, with no state and no excitation, gets a letter. The first table entry for
// its Z and A wins, so helium-4 is written "α" and a photon "γ", never "a" or "g".
std::string LightText(const ReactionParticle& Particle) {
  if (!Particle.State.empty() || Particle.ExcitationKeV) return "";
  for (const LightParticle& Light : LightParticles)
    if (Light.Z == Particle.Z && Light.A == Particle.A) return std::string(Light.Written);
  return "";
}

// Plain digits, as typed: an excitation is bounded, so they are few.
std::string ShortestText(double X) {
  // to_chars without a precision gives the shortest digits that read back to the same value, so
  // 3089 becomes "3089".
  std::array<char, 32> Digits{};
  const auto End =
      std::to_chars(Digits.data(), Digits.data() + Digits.size(), X, std::chars_format::fixed).ptr;
  return std::string(Digits.data(), End);
}

std::string Joined(const std::vector<ReactionParticle>& Particles) {
  std::string Text;
  // Particles are joined with no separator, the way ReadInside reads them back: "pn", "2n".
  for (const ReactionParticle& Particle : Particles) Text += ParticleText(Particle);
  return Text;
}

}  // namespace

std::variant<Reaction, std::string> ParseReaction(std::string_view Text) {
  Text = TrimTyped(Text);
  // An arrow anywhere selects the arrow form, with "->" tried before "→". Any other text is read
  // as the parentheses form.
  for (const std::string_view Arrow : {"->", "→"})
    if (const auto At = Text.find(Arrow); At != std::string_view::npos)
      return ParseArrow(Text, At, Arrow.size());
  return ParseParentheses(Text);
}

std::string ParticleText(const ReactionParticle& Particle) {
  // A count prefix appears only when it is above 1, so "n" is written rather than "1n".
  std::string Text = Particle.Count > 1 ? std::to_string(Particle.Count) : "";
  // Helium-3 is written as a nucleus name rather than as "h".
  if (const std::string Light = LightText(Particle); !Light.empty() && Light != "h")
    return Text + Light;
  // A Z with no element symbol is written with UnknownSymbol.
  const std::string_view Symbol = ElementSymbol(Particle.Z).value_or(UnknownSymbol);
  // Excited, even the neutron keeps its mass number: "¹n[100 keV]".
  Text += Particle.ExcitationKeV ? SuperscriptNumber(Particle.A) + std::string(Symbol)
                                 : RaisedStateName(Particle.A, Particle.State, Symbol);
  if (Particle.ExcitationKeV) Text += "[" + ShortestText(*Particle.ExcitationKeV) + " keV]";
  return Text;
}

std::string NucleusText(const ReactionParticle& Particle) {
  const std::string Light = LightText(Particle);
  // Of the light particles, only those with charge are written as nucleus names; the neutron and
  // photon keep their letters. Anything with a state, excitation or heavier nucleus goes through
  // ParticleText.
  if (Light.empty() || Particle.Z == 0) return ParticleText(Particle);
  return RaisedName(Particle.A, ElementSymbol(Particle.Z).value_or(UnknownSymbol));
}

std::string ReactionText(const Reaction& Written) {
  // Always writes the parentheses form, even for a reaction typed with an arrow, with the target
  // and product as nucleus names.
  return NucleusText(Written.Target) + "(" + Joined(Written.Projectiles) + "," +
         Joined(Written.Ejectiles) + ")" + NucleusText(Written.Product);
}

}  // namespace velkora
