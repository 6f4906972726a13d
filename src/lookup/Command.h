// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "lookup/Report.h"
#include "platform/FileInput.h"

namespace velkora {

struct LookupOptions {
  std::optional<std::string> Table;   // none: the MassTable.dat beside the program
  std::optional<std::string> Rct1;    // none: the ReactionTable1.dat beside the program
  std::optional<std::string> Rct2;    // none: the ReactionTable2.dat beside the program
  std::optional<std::string> Nubase;  // none: the NubaseTable.dat beside the program
  OutputFormat Format = OutputFormat::Text;
  bool All = false;
  bool Help = false;
  bool Version = false;
  std::vector<std::string> Nuclides;   // "-" stands for the lines of standard input
  std::vector<std::string> Reactions;  // "-" likewise; reactions and nuclides are not mixed
  std::optional<double> BeamKeV;       // the projectile's kinetic energy in the laboratory
  std::optional<std::string> Edition;  // a shipped edition's year, read instead of the tables
  bool Editions = false;               // each NUCLIDE in every shipped edition
};

// What is wrong with a command line, in words.
struct UsageError {
  std::string Message;
};

std::variant<LookupOptions, UsageError> ParseArguments(const std::vector<std::string>& Arguments);

std::string UsageText();

// Exit statuses.
inline constexpr int AllFound = 0;
inline constexpr int SomeNotFound = 1;
inline constexpr int CannotRun = 2;

struct LookupStreams {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;  // every message starts with the program's name
};

// Reads the mass table, the two reaction tables and NUBASE's file once, then answers each query
// as it comes (a line of standard input as soon as it arrives) and writes its result; returns the
// exit status. A reaction or NUBASE file missing beside the program is warned of and gives
// nothing; one named, or one that is there but cannot be read, stops the run like the mass
// table. Help and version are
// written here too, so that a failure to write them is reported like any other.
int RunLookup(const LookupOptions& Options, FileInput& Files, LookupStreams Streams, bool Colour);

std::string VersionText();

}  // namespace velkora
