// SPDX-License-Identifier: MIT
#include "editions/Editions.h"

#include "numeric/TableNumber.h"

namespace velkora {
namespace {

TableSource SourceOf(FileInput& Files, std::string_view Name) {
  // An empty file name gives an empty source whose flag is true, so the set leaves that table
  // unread.
  if (Name.empty()) return {"", "", true};
  std::string Folder = Files.ProgramDirectory();
  // A slash is appended only when one is missing, so the path never holds a doubled separator.
  if (!Folder.ends_with('/')) Folder += '/';
  Folder.append(EditionsFolder).append("/");
  return {Folder + std::string(Name), std::string(Name), false};
}

}  // namespace

TableSources EditionSources(FileInput& Files, const Edition& Of) {
  return {SourceOf(Files, Of.MassFile),
          {SourceOf(Files, Of.ReactionFiles[0]), SourceOf(Files, Of.ReactionFiles[1])},
          SourceOf(Files, Of.NubaseFile)};
}

std::string UnshippedYearMessage(const UnshippedYear& Failure) {
  std::string Message =
      "No edition of " + PrintableText(Failure.Year) + " is shipped; the shipped editions are of ";
  for (std::size_t I = 0; I < ShippedEditions.size(); ++I) {
    // Commas stand between the years and " and " before the last: "1983, 1993, …, 2016 and 2020".
    if (I > 0) Message += I + 1 == ShippedEditions.size() ? " and " : ", ";
    Message += ShippedEditions[I].Year;
  }
  return Message + ".";
}

std::variant<const Edition*, UnshippedYear> EditionOfYear(std::string_view Year) {
  // The year must match exactly, so "95" or " 1995" finds no edition.
  for (const Edition& Shipped : ShippedEditions)
    if (Shipped.Year == Year) return &Shipped;
  return UnshippedYear{std::string(Year)};
}

}  // namespace velkora
