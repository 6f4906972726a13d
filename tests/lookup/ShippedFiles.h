// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lookup/ProgramRun.h"

namespace velkora::testing_support {

// The published files the build ships, where the source tree holds them.
inline const std::string ShippedMasses = VELKORA_SHIPPED_TABLE;
inline const std::string ShippedRct1 = VELKORA_SHIPPED_RCT1;
inline const std::string ShippedRct2 = VELKORA_SHIPPED_RCT2;
inline const std::string ShippedNubase = VELKORA_SHIPPED_NUBASE;

// The command with the options naming its files first, then Arguments; NO_COLOR unset.
inline Finished LookupNaming(std::vector<std::string> Files, std::vector<std::string> Arguments,
                             std::string Input) {
  Arguments.insert(Arguments.begin(), Files.begin(), Files.end());
  return RunProgram({VELKORA_LOOKUP, std::move(Arguments), std::move(Input), {{"NO_COLOR", {}}}});
}

}  // namespace velkora::testing_support
