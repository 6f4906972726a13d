// SPDX-License-Identifier: MIT
#include "sheet/NameMarkup.h"

#include <utility>

#include "numeric/Characters.h"

namespace velkora {
namespace {

std::string Escaped(std::string_view Text) {
  std::string Html;
  for (const char C : Text) {
    switch (C) {
      case '<':
        Html += "&lt;";
        break;
      case '>':
        Html += "&gt;";
        break;
      case '&':
        Html += "&amp;";
        break;
      case '"':
        Html += "&quot;";
        break;
      default:
        Html += C;
    }
  }
  return Html;
}

// The plain character a name starts with if it is raised, or a state letter on the baseline;
// its length in bytes, 0 when the raised part has ended.
std::size_t RaisedAt(std::string_view Text, std::string& Plain) {
  for (const auto& [Letter, Up] : RaisedForms) {
    if (Text.starts_with(Up)) {
      Plain += Letter;
      return Up.size();
    }
  }
  if (!Text.empty() && Text.front() >= 'a' && Text.front() <= 'z') {
    Plain += Text.front();
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<PartedName> PartName(std::string_view Name) {
  std::string Raised;
  std::size_t End = 0;
  while (const std::size_t Length = RaisedAt(Name.substr(End), Raised)) End += Length;
  // Only a mass number before an element symbol is raised: "n", "ms" and the like are not names.
  const bool Named = End > 0 && End < Name.size() && Name[End] >= 'A' && Name[End] <= 'Z' &&
                     IsDigit(Raised.front());
  if (!Named) return std::nullopt;
  return PartedName{std::move(Raised), Name.substr(End)};
}

std::string NameHtml(std::string_view Name) {
  const auto Parted = PartName(Name);
  if (!Parted) return Escaped(Name);
  return "<sup>" + Parted->Raised + "</sup>" + Escaped(Parted->Rest);
}

}  // namespace velkora
