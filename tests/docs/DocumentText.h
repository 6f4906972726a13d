// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkora {

// A file of the source tree as its lines, without their line ends.
std::vector<std::string> SourceLines(std::string_view RelativePath);

// What a line of a manual page shows: a macro's arguments joined as the macro sets them, the
// escapes for dashes and fonts resolved; empty for a macro that shows no text of its own.
std::string RoffText(std::string_view Line);

}  // namespace velkora
