// SPDX-License-Identifier: MIT
#include "lookup/Command.h"

#include <getopt.h>

#include <algorithm>

#include "lookup/NuclideTable.h"
#include "lookup/Query.h"
#include "lookup/Report.h"
#include "masstable/MassTable.h"

namespace velkora {
namespace {

constexpr std::string_view ProgramName = "velkora-lookup";

std::optional<OutputFormat> FormatNamed(std::string_view Name) {
  if (Name == "text") return OutputFormat::Text;
  if (Name == "csv") return OutputFormat::Csv;
  if (Name == "json") return OutputFormat::Json;
  return std::nullopt;
}

std::string LongName(int Option) {
  return Option == 't' ? "--table FILE" : "--format text|csv|json";
}

// The operands, with the lines of standard input in place of "-"; blank lines are skipped.
std::optional<std::vector<std::string>> CollectQueries(const std::vector<std::string>& Nuclides,
                                                       std::istream& In) {
  std::vector<std::string> Queries;
  for (const std::string& Nuclide : Nuclides) {
    if (Nuclide != "-") {
      Queries.emplace_back(TrimQuery(Nuclide));
      continue;
    }
    for (std::string Line; std::getline(In, Line);)
      if (const std::string_view Query = TrimQuery(Line); !Query.empty())
        Queries.emplace_back(Query);
    if (In.bad()) return std::nullopt;
  }
  return Queries;
}

LookupResult ResultOf(std::string Query, const Answer& Found) {
  LookupResult Result;
  Result.Query = std::move(Query);
  Result.What = Found.What;
  Result.Z = Found.Z;
  Result.A = Found.A;
  Result.Reason = Found.Reason;
  return Result;
}

Answer Listed(const NuclideRecord& Record) {
  Answer Result;
  Result.What = Answer::Kind::Found;
  Result.Z = Record.Z;
  Result.A = Record.A;
  Result.Record = &Record;
  return Result;
}

std::string NotFoundMessage(const LookupResult& Result) {
  std::string Message(ProgramName);
  if (!Result.Query.empty()) Message += ": " + Result.Query;
  if (Result.What == Answer::Kind::NoNuclide) return Message + ": " + Result.Reason;
  return Message + ": not in the table (Z = " + std::to_string(Result.Z) +
         ", A = " + std::to_string(Result.A) + ")";
}

}  // namespace

std::variant<LookupOptions, UsageError> ParseArguments(const std::vector<std::string>& Arguments) {
  static constexpr option LongOptions[] = {
      {"table", required_argument, nullptr, 't'}, {"format", required_argument, nullptr, 'f'},
      {"all", no_argument, nullptr, 'a'},         {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},     {nullptr, 0, nullptr, 0}};
  std::vector<std::string> Words{std::string(ProgramName)};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words) Argv.push_back(Word.data());
  Argv.push_back(nullptr);
  const int Argc = static_cast<int>(Words.size());

  LookupOptions Options;
  optind = 0;  // a fresh scan
  opterr = 0;  // the messages are ours
  for (int Option;
       (Option = getopt_long(Argc, Argv.data(), ":t:f:ahV", LongOptions, nullptr)) != -1;) {
    switch (Option) {
      case 't':
        Options.Table = optarg;
        break;
      case 'f':
        if (const auto Format = FormatNamed(optarg)) {
          Options.Format = *Format;
          break;
        }
        return UsageError{"unknown format '" + std::string(optarg) + "': text, csv or json"};
      case 'a':
        Options.All = true;
        break;
      case 'h':
        Options.Help = true;
        break;
      case 'V':
        Options.Version = true;
        break;
      case ':':
        return UsageError{"option " + LongName(optopt) + " needs a value"};
      default: {
        const std::string_view Word = Argv[static_cast<std::size_t>(optind - 1)];
        return UsageError{"unknown option '" +
                          (Word.starts_with("--") ? std::string(Word)
                                                  : std::string{'-', static_cast<char>(optopt)}) +
                          "'"};
      }
    }
  }
  for (int I = optind; I < Argc; ++I)
    Options.Nuclides.emplace_back(Argv[static_cast<std::size_t>(I)]);
  if (Options.Help || Options.Version) return Options;
  if (Options.All && !Options.Nuclides.empty()) return UsageError{"--all takes no NUCLIDE"};
  if (!Options.All && Options.Nuclides.empty()) return UsageError{"no NUCLIDE given"};
  return Options;
}

std::string UsageText() {
  return R"(Usage: velkora-lookup [--table FILE] [--format text|csv|json] [--all] NUCLIDE...
Looks nuclides up in a nuclear mass table and prints, for each, the element symbol and five
values with their uncertainties: mass excess, binding energy per nucleon, binding energy and
beta-decay energy in MeV, and atomic mass in u.

A NUCLIDE is an element symbol and a mass number in either order, with or without a hyphen
(56Fe, Fe56, Fe-56, fe-56), or Z,A (26,56). A NUCLIDE of - reads more of them from standard
input, one per line.

  -t, --table FILE     read FILE instead of the MassTable.dat beside the program
  -f, --format FORMAT  text (the default), csv or json
  -a, --all            list every nuclide of the table, in table order
  -h, --help           print this help and exit
  -V, --version        print the version and exit

Exit status: 0 when every NUCLIDE was found, 1 when any was not found or named no nuclide,
2 for a usage error or a table that cannot be read.
)";
}

int RunLookup(const LookupOptions& Options, FileInput& Files, LookupStreams Streams, bool Colour) {
  const std::string Prefix = std::string(ProgramName) + ": ";
  const auto Queries = CollectQueries(Options.Nuclides, Streams.In);
  if (!Queries) {
    Streams.Err << Prefix << "standard input: read error\n";
    return CannotRun;
  }
  const std::string Path = Options.Table ? *Options.Table : MassTablePath(Files);
  const auto Read = ReadNuclideRecords(Files, Path);
  if (const auto* Failure = std::get_if<FailureReport>(&Read)) {
    Streams.Err << Prefix << Path << ": " << Failure->Description << '\n';
    return CannotRun;
  }
  const auto& Records = std::get<std::vector<NuclideRecord>>(Read);

  std::vector<LookupResult> Results;
  std::vector<const NuclideRecord*> Answered;
  const std::size_t Count = Options.All ? Records.size() : Queries->size();
  Results.reserve(Count);
  Answered.reserve(Count);
  if (Options.All) {
    for (const NuclideRecord& Record : Records) {
      Results.push_back(ResultOf("", Listed(Record)));
      Answered.push_back(&Record);
    }
  } else {
    const NuclideIndex Index(Records);
    for (const std::string& Query : *Queries) {
      const Answer Found = Index.Resolve(ParseQuery(Query));
      Results.push_back(ResultOf(Query, Found));
      Answered.push_back(Found.Record);
    }
  }
  for (std::size_t I = 0; I < Results.size(); ++I) {
    if (Answered[I] == nullptr) continue;
    const auto Decoded = DecodeQuantities(Answered[I]->Line, Answered[I]->A);
    if (const auto* Failure = std::get_if<FailureReport>(&Decoded)) {
      Streams.Err << Prefix << Path << ": " << NuclideName(Answered[I]->A, Answered[I]->Symbol)
                  << ": " << Failure->Description << '\n';
      return CannotRun;
    }
    if (const auto* Damaged = std::get_if<DamagedField>(&Decoded)) {
      Streams.Err << Prefix << Path << ": "
                  << DamagedRecordMessage({Answered[I]->Z, Answered[I]->A}, *Damaged) << '\n';
      return CannotRun;
    }
    Results[I].Quantities = std::get<NuclideQuantities>(Decoded);
    if (Options.All) Results[I].Query = NuclideName(Results[I].A, Results[I].Quantities.Symbol);
  }

  switch (Options.Format) {
    case OutputFormat::Text:
      WriteText(Streams.Out, Results, Colour);
      break;
    case OutputFormat::Csv:
      WriteCsv(Streams.Out, Results);
      break;
    case OutputFormat::Json:
      WriteJson(Streams.Out, Results);
      break;
  }
  Streams.Out.flush();
  if (!Streams.Out) {
    Streams.Err << Prefix << "standard output: write error\n";
    return CannotRun;
  }
  bool AnyMissing = false;
  for (const LookupResult& Result : Results) {
    if (Result.What == Answer::Kind::Found) continue;
    Streams.Err << NotFoundMessage(Result) << '\n';
    AnyMissing = true;
  }
  return AnyMissing ? SomeNotFound : AllFound;
}

}  // namespace velkora
