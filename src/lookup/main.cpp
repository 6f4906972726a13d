// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "lookup/Command.h"
#include "platform/SystemFileInput.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto Parsed = velkora::ParseArguments({argv + 1, argv + argc});
  if (const auto* Error = std::get_if<velkora::UsageError>(&Parsed)) {
    std::cerr << "velkora-lookup: " << Error->Message
              << "\nTry 'velkora-lookup --help' for more information.\n";
    return velkora::CannotRun;
  }
  const auto& Options = std::get<velkora::LookupOptions>(Parsed);
  // Red for estimates only on a terminal, and never when NO_COLOR is set to anything.
  const char* NoColour = std::getenv("NO_COLOR");
  const bool Colour = ::isatty(STDOUT_FILENO) == 1 && (NoColour == nullptr || *NoColour == '\0');
  velkora::SystemFileInput Files;
  return velkora::RunLookup(Options, Files, {std::cin, std::cout, std::cerr}, Colour);
}
