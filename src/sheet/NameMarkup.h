// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkora {

// A nuclide's or state's name parted into what stands raised before the symbol, in plain digits
// and letters ("90q"), and the rest ("Nb"); none for a text that is no such name.
struct PartedName {
  std::string Raised;
  std::string_view Rest;
};
std::optional<PartedName> PartName(std::string_view Name);

// A nuclide's or state's name as rich text, its mass number and state letter raised together:
// "⁹⁰qNb" becomes "<sup>90q</sup>Nb", since no common font has a raised q. Anything else is
// escaped and left as it stands.
std::string NameHtml(std::string_view Name);

}  // namespace velkora
