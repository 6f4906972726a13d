// SPDX-License-Identifier: MIT
#include "lookup/Command.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "editions/EditionCompare.h"
#include "editions/Editions.h"
#include "lookup/EditionsReport.h"
#include "lookup/NubaseReport.h"
#include "lookup/NuclideTable.h"
#include "lookup/ReactionReport.h"
#include "lookup/Report.h"
#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "names/Query.h"
#include "numeric/NumericText.h"
#include "numeric/TableNumber.h"
#include "quantities/Elements.h"
#include "reaction/ReactionBeside.h"
#include "reaction/ReactionResults.h"
#include "tables/TableSet.h"

namespace velkora {
namespace {

constexpr std::string_view ProgramName = "velkora-lookup";

// getopt values of the options that have no short form.
constexpr int Rct1Option = 256;
constexpr int Rct2Option = 257;
constexpr int NubaseOption = 258;
constexpr int ReactionOption = 259;
constexpr int BeamOption = 260;
constexpr int EditionOption = 261;
constexpr int EditionsOption = 262;

std::optional<OutputFormat> FormatNamed(std::string_view Name) {
  if (Name == "text") return OutputFormat::Text;
  if (Name == "csv") return OutputFormat::Csv;
  if (Name == "json") return OutputFormat::Json;
  return std::nullopt;
}

std::string LongName(int Option) {
  switch (Option) {
    case 't':
      return "--table FILE";
    case Rct1Option:
      return "--rct1 FILE";
    case Rct2Option:
      return "--rct2 FILE";
    case NubaseOption:
      return "--nubase FILE";
    case ReactionOption:
      return "--reaction REACTION";
    case BeamOption:
      return "--beam-energy MEV";
    case EditionOption:
      return "--edition YEAR";
    default:
      return "--format text|csv|json";
  }
}

void Say(std::ostream& Err, const std::string& Message) {
  Err << ProgramName << ": " << PrintableText(Message) << '\n';
}

// The tables the options name, the others beside the program: the mass table must be there,
// the others may be missing. Of a shipped edition, its own files, which must all be there.
TableSources SourcesOf(const LookupOptions& Options, FileInput& Files, const Edition* Shipped) {
  TableSources Sources = Shipped ? EditionSources(Files, *Shipped) : TablesBesideProgram(Files);
  const auto Take = [](TableSource& Source, const std::optional<std::string>& Named) {
    if (Named) Source = {*Named, *Named, false};
    Source.Name = Source.Path;  // said with the path, as the user may be in another directory
  };
  Take(Sources.Masses, Options.Table);
  Take(Sources.Reactions[0], Options.Rct1);
  Take(Sources.Reactions[1], Options.Rct2);
  Take(Sources.Nubase, Options.Nubase);
  return Sources;
}

// What a table beside the program that is missing leaves out.
std::string_view LeftOut(const TableSet& Set, const TableSource& Source) {
  return &Source == &Set.Sources.Nubase ? "no NUBASE properties" : "no reaction energies";
}

std::optional<TableProblem> CutShortOf(const std::optional<RecordTable>& Table) {
  return Table ? Table->CutShort() : std::nullopt;
}

// A NUBASE file read up to a record out of order still answers the nuclides before it.
std::optional<TableProblem> CutShortOf(const std::optional<NubaseTable>& Table) {
  if (!Table || !Table->CutShort() || Table->CutShort()->Kind != ProblemKind::CutShort) return {};
  return Table->CutShort();
}

// Says why a table cannot be read; false where the run cannot go on: a table named, or the mass
// table, that is missing, and any that is refused or was read only in part (a line that could
// not be read, a Z or A beyond 16 bits).
bool TablesRead(const TableSet& Set, std::ostream& Err) {
  const std::pair<const TableSource&, std::optional<TableProblem>> Tables[] = {
      {Set.Sources.Masses, CutShortOf(Set.Masses)},
      {Set.Sources.Reactions[0], CutShortOf(Set.Reactions[0])},
      {Set.Sources.Reactions[1], CutShortOf(Set.Reactions[1])},
      {Set.Sources.Nubase, CutShortOf(Set.Nubase)}};
  for (const auto& [Source, Cut] : Tables) {
    if (const TableProblem* Problem = Set.ProblemOf(Source)) {
      if (Problem->Kind == ProblemKind::Missing && Source.Optional) {
        Say(Err, ProblemText(*Problem) + "; " + std::string(LeftOut(Set, Source)));
        continue;
      }
      Say(Err, ProblemText(*Problem));
      return false;
    }
    if (Cut) {
      Say(Err, ProblemText(*Cut));
      return false;
    }
  }
  return true;
}

void WarnOfRepeatedRecords(const RecordTable& Table, std::ostream& Err) {
  for (const std::string& Repeated : RepeatedRecords(Table.Read().Records))
    Say(Err, "warning: " + Table.Source().Name + ": " + Repeated);
}

// IUPAC's symbol, and the table's own where it spells the element otherwise ("Ei" for Og).
void ShowSymbols(LookupResult& Result, const std::string& Symbol, const std::string& Tabled) {
  Result.Quantities.Symbol = Symbol;
  Result.TableSymbol = Tabled == Symbol ? "" : Tabled;
}

LookupResult ResultOf(std::string Query, const Answer& Found) {
  LookupResult Result;
  Result.Query = std::move(Query);
  Result.What = Found.What;
  Result.Z = Found.Z;
  Result.A = Found.A;
  Result.State = Found.State;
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
  std::string Message = Result.Query.empty() ? "" : Result.Query + ": ";
  if (Result.What == Answer::Kind::NoNuclide) return Message + Result.Reason;
  const std::string Key = "Z = " + std::to_string(Result.Z) + ", A = " + std::to_string(Result.A);
  if (!Result.State.empty())
    return Message + "not in the NUBASE table (" + Key + ", state " + Result.State + ")";
  return Message + "not in the table (" + Key + ")";
}

// The symbol of a state's nuclide as NUBASE names it: "Tc" of "99Tc".
std::string NubaseSymbol(const NubaseState& State) {
  return State.Name.substr(std::min(State.Name.find_first_not_of("0123456789"), State.Name.size()));
}

// Endless: a line that goes on past MaxSkippedLine (a device, a stream with no LF); the input
// is read no further.
enum class LineRead { Read, End, TooLong, Endless, Failed };

// How much of a line too long is passed over in search of its end.
inline constexpr std::streamsize MaxSkippedLine = std::streamsize{64} * 1024 * 1024;

// The next line of In, without its LF, into Line; a line longer than MaxLineLength is never
// held whole.
LineRead ReadQueryLine(std::istream& In, std::string& Line) {
  Line.resize(MaxLineLength + 1);
  In.getline(Line.data(), static_cast<std::streamsize>(Line.size()));
  const auto Taken = static_cast<std::size_t>(In.gcount());
  if (In.bad()) return LineRead::Failed;
  if (In.fail() && !In.eof()) {
    // The rest of the line is passed over unheld.
    In.clear();
    In.ignore(MaxSkippedLine, '\n');
    if (In.bad()) return LineRead::Failed;
    return In.gcount() < MaxSkippedLine || In.eof() ? LineRead::TooLong : LineRead::Endless;
  }
  // Taken counts the LF when there was one; a last line may end without it.
  Line.resize(In.eof() ? Taken : Taken - 1);
  if (In.eof() && Line.empty()) return LineRead::End;
  return LineRead::Read;
}

// One run: answers queries one at a time and writes each result at once.
class Answering {
 public:
  // Set: a set whose mass table was read.
  // Shipped: with --editions, every shipped edition's set, names read in Set.
  Answering(const LookupOptions& Options, LookupStreams Streams,
            std::shared_ptr<const TableSet> Set, bool Colour,
            std::shared_ptr<const ShippedSets> Shipped = nullptr)
      : Options_(Options),
        Streams_(Streams),
        Set_(std::move(Set)),
        Shipped_(std::move(Shipped)),
        Masses_(*Set_->Masses),
        Nubase_(Set_->Nubase),
        Index_(*Set_->Masses),
        Writer_(Streams.Out, Options.Format, Colour),
        ReactionWriter_(Streams.Out, Options.Format, Colour),
        EditionsWriter_(Streams.Out, Options.Format) {}

  int Run() {
    const bool Reactions = !Options_.Reactions.empty();
    Shipped_ ? EditionsWriter_.Begin() : Reactions ? ReactionWriter_.Begin() : Writer_.Begin();
    const bool Completed = Options_.All ? ListAll()
                           : Reactions  ? AnswerReactions()
                           : Shipped_   ? AnswerEditions()
                                        : AnswerOperands();
    if (Completed || Streams_.Out)
      Shipped_ ? EditionsWriter_.End() : Reactions ? ReactionWriter_.End() : Writer_.End();
    if (!Flushed()) return CannotRun;
    if (!Completed || AnyUnanswerable_) return CannotRun;
    return AnyMissing_ ? SomeNotFound : AllFound;
  }

 private:
  // Every record in table order, a record whose key cannot be read in its place.
  bool ListAll() {
    const TableRecords& Read = Masses_.Read();
    auto Damaged = Read.DamagedKeys.begin();
    const auto DamagedUpTo = [this, &Read, &Damaged](std::size_t LineNumber) {
      for (; Damaged != Read.DamagedKeys.end() && Damaged->LineNumber < LineNumber; ++Damaged) {
        LookupResult Result;
        Result.Reason = ProblemText(
            {ProblemKind::Damaged, Masses_.Source().Name, Damaged->LineNumber, Damaged->What()});
        Unanswerable(Result.Reason);
        if (!Written(Result)) return false;
      }
      return true;
    };
    for (const NuclideRecord& Record : Read.Records)
      if (!DamagedUpTo(Record.LineNumber) || !Report("", Listed(Record))) return false;
    if (!DamagedUpTo(SIZE_MAX)) return false;
    if (Read.OutOfOrder) Unanswerable(Masses_.Source().Name + ": " + Read.OutOfOrder->Description);
    return true;
  }

  bool AnswerOperands() {
    return AnswerEach(Options_.Nuclides, [this](std::string_view Query) {
      return Report(std::string(Query), Index_.Resolve(Query));
    });
  }

  bool AnswerEditions() {
    return AnswerEach(Options_.Nuclides, [this](std::string_view Query) {
      return ReportEditions(std::string(Query), Index_.Resolve(Query));
    });
  }

  // The nuclide in every shipped edition; found where any gives it.
  bool ReportEditions(std::string Query, const Answer& Found) {
    EditionsResult Result{std::move(Query), Found.What, Found.Z, Found.A, "", Found.Reason, {}, {}};
    if (Found.What != Answer::Kind::NoNuclide && !Found.State.empty()) {
      Result.What = Answer::Kind::NoNuclide;
      Result.Reason = "the editions are compared in their ground states only";
    }
    if (Result.What == Answer::Kind::NoNuclide) {
      Say(Result.Query + ": " + Result.Reason);
      AnyMissing_ = true;
      EditionsWriter_.Write(Result);
      return StillWriting();
    }
    Result.Editions = CompareEditions(*Shipped_, {Result.Z, Result.A});
    NoteEditions(Result);
    if (Result.What == Answer::Kind::NotFound) {
      if (const auto Symbol = ElementSymbol(Result.Z)) Result.Symbol = *Symbol;
      if (Result.Error.empty()) {
        Say(Result.Query + ": in no shipped edition (Z = " + std::to_string(Result.Z) +
            ", A = " + std::to_string(Result.A) + ")");
        AnyMissing_ = true;
      }
    }
    EditionsWriter_.Write(Result);
    return StillWriting();
  }

  // Found where any edition gives the nuclide; each edition's problem said and kept with it.
  void NoteEditions(EditionsResult& Result) {
    Result.What = Answer::Kind::NotFound;
    for (const EditionValues& Values : Result.Editions) {
      if (Values.What == EditionValues::Kind::Given) {
        Result.What = Answer::Kind::Found;
        if (Result.Symbol.empty()) Result.Symbol = IupacSymbol(*Values.Record);
      }
      if (!Values.Problem) continue;
      const std::string Message =
          std::string(Values.Of->Evaluation) + ": " + ProblemText(*Values.Problem);
      Unanswerable(Result.Query + ": " + Message);
      Result.Error += (Result.Error.empty() ? "" : "; ") + Message;
    }
  }

  bool AnswerReactions() {
    // A record a reaction needs that cannot be read is said as for a nuclide asked for, once.
    SetReactionTables Tables(
        Set_, [this](const TableProblem& Problem) { Unanswerable(ProblemText(Problem)); });
    const ReactionTables Sources = Tables.Tables();
    return AnswerEach(Options_.Reactions, [this, &Sources](std::string_view Query) {
      return ReportReaction(Query, Sources);
    });
  }

  // Each operand, and for "-" each line of standard input.
  template <typename Answering>
  bool AnswerEach(const std::vector<std::string>& Operands, const Answering& Answer) {
    for (const std::string& Operand : Operands) {
      if (Operand != "-") {
        if (!Answer(TrimTyped(Operand))) return false;
        continue;
      }
      if (!AnswerStandardInput(Answer)) return false;
    }
    return true;
  }

  // Blank lines are skipped; each answer leaves at once, so a pipe sees it before the next
  // line arrives.
  template <typename Answering>
  bool AnswerStandardInput(const Answering& Answer) {
    std::string Line;
    for (std::size_t Number = 1;; ++Number) {
      const LineRead Kind = ReadQueryLine(Streams_.In, Line);
      switch (Kind) {
        case LineRead::End:
          return true;
        case LineRead::Failed:
          Say("standard input: read error");
          return false;
        case LineRead::TooLong:
        case LineRead::Endless: {
          // Answered with its error; the lines after it are still read, where there are any.
          const bool Endless = Kind == LineRead::Endless;
          LookupResult Result;
          Result.Reason =
              "standard input: line " + std::to_string(Number) + ": longer than " +
              std::to_string(MaxLineLength) + " bytes" +
              (Endless ? "; no end of it within " + std::to_string(MaxSkippedLine >> 20) +
                             " MiB, the input read no further"
                       : "");
          Unanswerable(Result.Reason);
          if (!Written(Result) || !Flushed() || Endless) return false;
          continue;
        }
        case LineRead::Read:
          break;
      }
      const std::string_view Query = TrimTyped(Line);
      if (Query.empty()) continue;
      if (!Answer(Query) || !Flushed()) return false;
    }
  }

  // Writes the result of one answer; false when the run cannot go on.
  bool Report(std::string Query, const Answer& Found) {
    LookupResult Result = ResultOf(std::move(Query), Found);
    if (!Found.State.empty() && Found.What != Answer::Kind::NoNuclide) return ReportState(Result);
    NuclideStates States;  // what Result points at, until it is written
    if (const NuclideRecord* Record = Found.Record) {
      const std::string Symbol = IupacSymbol(*Record);
      if (Options_.All) Result.Query = PlainName(Record->A, Symbol);
      const NuclideKey Key{Record->Z, Record->A};
      // Every record is listed, whichever of its key's it is and wherever it stands.
      const TabledMasses Masses =
          Options_.All ? MassesOfRecord(Masses_, *Record) : MassesOf(*Set_, Key);
      // A record that cannot be read spoils its own nuclide only: the run goes on.
      if (Masses.Problem) return Refused(Result, ProblemText(*Masses.Problem));
      Result.Quantities = *Masses.Quantities;
      ShowSymbols(Result, Symbol, Record->Symbol);
      const TabledEnergies Energies = EnergiesOf(*Set_, Key);
      for (const auto& Problem : Energies.Problems)
        if (Problem) Unanswerable(ProblemText(*Problem), Result);
      Result.Energies = Energies.Values;
      if (Nubase_) {
        States = Nubase_->StatesOf(Key);
        // A NUBASE record that cannot be read spoils NUBASE's part of its nuclide only.
        if (States.Problem) {
          Unanswerable(ProblemText(*States.Problem), Result);
        } else {
          Result.Nubase = States.Find("");
          Result.OtherStates = States.Others();
        }
      }
    } else if (const auto Problem = Found.What == Answer::Kind::NotFound
                                        ? Masses_.Unsure({Found.Z, Found.A}, nullptr)
                                        : std::nullopt) {
      // The table cannot tell whether it holds the nuclide.
      return Refused(Result, ProblemText(*Problem));
    } else {
      Say(NotFoundMessage(Result));
      AnyMissing_ = true;
    }
    return Written(Result);
  }

  // A query the tables cannot answer: said, and written with the reason and without values.
  bool Refused(LookupResult& Result, const std::string& Message) {
    Result.What = Answer::Kind::NotFound;
    Unanswerable(Message, Result);
    return Written(Result);
  }

  // A reaction's energies from the tables read, or why there are none.
  bool ReportReaction(std::string_view Typed, const ReactionTables& Sources) {
    ReactionResult Result{std::string(Typed), {}, {}, {}, {}, {}};
    if (Options_.BeamKeV) Result.BeamMeV = *Options_.BeamKeV / KeVPerMeV;
    const auto Parsed = ParseReaction(Typed);
    const auto* Written = std::get_if<Reaction>(&Parsed);
    const auto Worked =
        Written != nullptr
            ? ReactionEnergiesOf(*Written, Sources, Options_.BeamKeV)
            : std::variant<ReactionKinematics, std::string>(std::get<std::string>(Parsed));
    if (const auto* Reason = std::get_if<std::string>(&Worked)) {
      Result.Reason = *Reason;
      Say(Result.Query + ": " + *Reason);
      AnyMissing_ = true;
    } else {
      Result.Written = ReactionText(*Written);
      Result.Energies = ReactionEnergyTexts(*Written, std::get<ReactionKinematics>(Worked));
      Result.Nuclei = ReactionNuclei(*Written);
    }
    ReactionWriter_.Write(Result);
    return StillWriting();
  }

  void Unanswerable(const std::string& Message) {
    Say(Message);
    AnyUnanswerable_ = true;
  }

  // The same, the message kept with the result it spoils.
  void Unanswerable(const std::string& Message, LookupResult& Result) {
    Unanswerable(Message);
    Result.Error += (Result.Error.empty() ? "" : "; ") + Message;
  }

  // A state other than the ground state is NUBASE's alone: found when its file lists it.
  bool ReportState(LookupResult& Result) {
    const NuclideKey Key{Result.Z, Result.A};
    const NuclideStates States = Nubase_ ? Nubase_->StatesOf(Key) : NuclideStates();
    if (States.Problem) return Refused(Result, ProblemText(*States.Problem));
    Result.Nubase = States.Find(Result.State);
    if (Result.Nubase == nullptr) {
      Result.What = Answer::Kind::NotFound;
      Say(IsUnnamedIsomer(Result.State)
              ? UnnamedIsomerMessage(Result.Query, Result.State, GroundFirst(States))
              : NotFoundMessage(Result));
      AnyMissing_ = true;
    } else {
      Result.What = Answer::Kind::Found;
      const NuclideRecord* Ground = Index_.ByNumbers(Key.Z, Key.A).Record;
      const auto Symbol = ElementSymbol(Key.Z);
      const std::string Tabled = Ground ? Ground->Symbol : NubaseSymbol(*Result.Nubase);
      ShowSymbols(Result, Symbol ? std::string(*Symbol) : Tabled, Tabled);
    }
    return Written(Result);
  }

  // The states, the ground state first.
  static std::vector<const NubaseState*> GroundFirst(const NuclideStates& States) {
    std::vector<const NubaseState*> Listed = States.Others();
    if (const NubaseState* Ground = States.Find("")) Listed.insert(Listed.begin(), Ground);
    return Listed;
  }

  bool Written(const LookupResult& Result) {
    Writer_.Write(Result);
    return StillWriting();
  }

  bool StillWriting() {
    if (Streams_.Out) return true;
    Say("standard output: write error");
    return false;
  }

  bool Flushed() {
    if (Streams_.Out.flush()) return true;
    if (!WriteErrorSaid_) Say("standard output: write error");
    WriteErrorSaid_ = true;
    return false;
  }

  void Say(const std::string& Message) {
    WriteErrorSaid_ = WriteErrorSaid_ || Message == "standard output: write error";
    velkora::Say(Streams_.Err, Message);
  }

  const LookupOptions& Options_;
  LookupStreams Streams_;
  std::shared_ptr<const TableSet> Set_;
  std::shared_ptr<const ShippedSets> Shipped_;
  const RecordTable& Masses_;
  const std::optional<NubaseTable>& Nubase_;
  NuclideIndex Index_;
  ReportWriter Writer_;
  ReactionReportWriter ReactionWriter_;
  EditionsReportWriter EditionsWriter_;
  bool AnyMissing_ = false;
  bool AnyUnanswerable_ = false;  // a record that cannot be read, or a search cut short
  bool WriteErrorSaid_ = false;
};

// Every shipped edition read once; names are read in the latest that has a mass table. An
// edition's problem is said with its name, and its values are left out.
int RunEditions(const LookupOptions& Options, FileInput& Files, LookupStreams Streams) {
  auto Shipped = std::make_shared<const ShippedSets>(ReadShippedEditions(Files));
  for (const EditionProblem& Problem : Shipped->Problems)
    Say(Streams.Err, std::string(Problem.Of->Evaluation) + ": " + ProblemText(Problem.Problem));
  const auto Latest =
      std::find_if(Shipped->Editions.rbegin(), Shipped->Editions.rend(),
                   [](const ShippedSet& Read) { return Read.Set.Masses.has_value(); });
  if (Latest == Shipped->Editions.rend()) return CannotRun;
  // The set shares the ownership of every edition's.
  std::shared_ptr<const TableSet> Names(Shipped, &Latest->Set);
  return Answering(Options, Streams, std::move(Names), false, std::move(Shipped)).Run();
}

}  // namespace

std::variant<LookupOptions, UsageError> ParseArguments(const std::vector<std::string>& Arguments) {
  static constexpr option LongOptions[] = {{"table", required_argument, nullptr, 't'},
                                           {"rct1", required_argument, nullptr, Rct1Option},
                                           {"rct2", required_argument, nullptr, Rct2Option},
                                           {"nubase", required_argument, nullptr, NubaseOption},
                                           {"reaction", required_argument, nullptr, ReactionOption},
                                           {"beam-energy", required_argument, nullptr, BeamOption},
                                           {"edition", required_argument, nullptr, EditionOption},
                                           {"editions", no_argument, nullptr, EditionsOption},
                                           {"format", required_argument, nullptr, 'f'},
                                           {"all", no_argument, nullptr, 'a'},
                                           {"help", no_argument, nullptr, 'h'},
                                           {"version", no_argument, nullptr, 'V'},
                                           {nullptr, 0, nullptr, 0}};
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
      case Rct1Option:
        Options.Rct1 = optarg;
        break;
      case Rct2Option:
        Options.Rct2 = optarg;
        break;
      case NubaseOption:
        Options.Nubase = optarg;
        break;
      case ReactionOption:
        Options.Reactions.emplace_back(optarg);
        break;
      case BeamOption: {
        auto Beam = ReadBeamEnergy(optarg);
        if (auto* Reason = std::get_if<std::string>(&Beam)) return UsageError{*Reason};
        Options.BeamKeV = std::get<std::optional<double>>(Beam);
        if (!Options.BeamKeV) return UsageError{"option --beam-energy MEV needs a value"};
        break;
      }
      case EditionOption:
        Options.Edition = optarg;
        break;
      case EditionsOption:
        Options.Editions = true;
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
  const bool Reactions = !Options.Reactions.empty();
  if (Options.All && !Options.Nuclides.empty()) return UsageError{"--all takes no NUCLIDE"};
  if (Reactions && (Options.All || !Options.Nuclides.empty()))
    return UsageError{"--reaction is asked alone, without NUCLIDE or --all"};
  if (Options.BeamKeV && !Reactions) return UsageError{"--beam-energy needs --reaction"};
  const bool FilesNamed = Options.Table || Options.Rct1 || Options.Rct2 || Options.Nubase;
  if (Options.Edition && FilesNamed)
    return UsageError{
        "--edition YEAR reads that edition's own files, without --table, --rct1, "
        "--rct2 or --nubase"};
  if (Options.Editions && (FilesNamed || Options.Edition))
    return UsageError{
        "--editions reads every shipped edition, without --edition, --table, "
        "--rct1, --rct2 or --nubase"};
  if (Options.Editions && (Options.All || Reactions))
    return UsageError{"--editions takes NUCLIDEs, without --all or --reaction"};
  if (!Options.All && !Reactions && Options.Nuclides.empty()) return UsageError{"no NUCLIDE given"};
  return Options;
}

std::string UsageText() {
  return R"(Usage: velkora-lookup [--table FILE] [--format text|csv|json] [--all] NUCLIDE...
       velkora-lookup [--table FILE] [--format text|csv|json] [--beam-energy MEV]
                      --reaction REACTION...
       velkora-lookup [--format text|csv|json] --editions NUCLIDE...
Looks nuclides up in a nuclear mass table and prints, for each, the element symbol and five
values with their uncertainties: mass excess, binding energy per nucleon, binding energy and
beta-decay energy in MeV, and atomic mass in u. Then, from the evaluation's two tables of
reaction and separation energies, twelve more in MeV, where the tables give them: S(n), S(p),
S(2n), S(2p), Q(α), Q(2β⁻), Q(εp), Q(β⁻n), Q(4β⁻), Q(d,α), Q(p,α) and Q(n,α). Then, from
NUBASE, the half-life, spin and parity, decay modes and abundance, and the nuclide's other
states (isomers, levels, resonances, isobaric analogue states) with their excitation energies.

A NUCLIDE is an element symbol and a mass number in either order, with or without a hyphen
(56Fe, Fe56, Fe-56, fe-56), or Z,A (26,56); an English element name may stand for the symbol
and a blank for the hyphen (uranium 235, Tc 99). Symbols are IUPAC's, whatever the table
writes (its own is shown beside them). A state letter of NUBASE (m, n, p, q, r, x, i, j)
between the mass number and the symbol, or after the mass number, names another state than
the ground state (99mTc, Tc-99m, Tc99m, 178nHf); a symbol as typed is tried first, so 1n is
the neutron. A NUCLIDE of - reads more of them from standard input, one per line.

A REACTION is written A(a,b)B, B optional, or A + a -> B + b: 12C(d,p)13C, 7Li(p,n),
208Pb(48Ca,2n)254No, 59Co(n,g)60mCo, 12C(d,p)13C[3089] (an excitation in keV). Light particles
are n, p, d, t, h or 3He, a, g; a count binds to the one after it (2n, pn). For each, its Q-value
with its uncertainty and where that comes from (the evaluation's own table where it gives the
reaction, else the masses taken as uncorrelated), and for Q < 0 its threshold; with a beam
energy (the projectile's kinetic energy in the laboratory, MeV) also the energy in the centre of
mass and the excitation of the compound nucleus. A REACTION of - reads more from standard input.

Every edition of the evaluations since 1983 ships with the program: --edition YEAR reads that
one (1983, 1993, 1995, 2003, 2012, 2016 or 2020, as published) instead of the tables beside the
program, for any query. --editions gives each NUCLIDE in every shipped edition, oldest first:
its atomic mass as the file prints it, mass excess and binding energy per nucleon, and the
atomic mass's change from the last edition before that has it, in µu (the mass excesses are
not compared, as the keV per u changed between editions) and in standard deviations of the
later edition.

  -t, --table FILE         read FILE instead of the MassTable.dat beside the program
      --rct1 FILE          read FILE instead of the ReactionTable1.dat beside the program
      --rct2 FILE          read FILE instead of the ReactionTable2.dat beside the program
      --nubase FILE        read FILE instead of the NubaseTable.dat beside the program
  -f, --format FORMAT      text (the default), csv or json
  -a, --all                list every nuclide of the table, in table order
      --reaction REACTION  answer REACTION instead of nuclides (repeatable; - for a list)
      --beam-energy MEV    the projectile's kinetic energy in MeV, for every --reaction
      --edition YEAR       read the shipped edition of YEAR instead of the tables
      --editions           give each NUCLIDE in every shipped edition, with its changes
  -h, --help               print this help and exit
  -V, --version            print the version and exit

The files of every evaluation since 1983 are read in their own layouts (NUBASE's since 1997);
a file given as another kind of table is refused, naming what it is. A reaction or NUBASE file
missing beside the program is warned of, and its values are left empty. Files of different
evaluations are warned of.

Exit status: 0 when every NUCLIDE (or REACTION) was answered, 1 when any was not found or named
no nuclide (a REACTION refused),
2 for a usage error, a YEAR of no shipped edition, a file that cannot be read or is not the
table it is given as, or a
NUCLIDE whose record is damaged or lies past a record out of order; the other NUCLIDEs are
still answered.
)";
}

std::string VersionText() {
  return std::string(ProgramName) + " " + VELKORA_VERSION + "\n";
}

int RunLookup(const LookupOptions& Options, FileInput& Files, LookupStreams Streams, bool Colour) {
  if (Options.Help || Options.Version) {
    Streams.Out << (Options.Help ? UsageText() : VersionText()) << std::flush;
    if (Streams.Out) return AllFound;
    Say(Streams.Err, "standard output: write error");
    return CannotRun;
  }
  if (Options.Editions) return RunEditions(Options, Files, Streams);
  const Edition* Shipped = nullptr;
  if (Options.Edition) {
    const auto Found = EditionOfYear(*Options.Edition);
    if (const auto* Unshipped = std::get_if<UnshippedYear>(&Found)) {
      Say(Streams.Err, UnshippedYearMessage(*Unshipped));
      return CannotRun;
    }
    Shipped = std::get<const Edition*>(Found);
  }
  auto Set =
      std::make_shared<const TableSet>(ReadTableSet(Files, SourcesOf(Options, Files, Shipped)));
  if (!TablesRead(*Set, Streams.Err)) return CannotRun;
  for (const std::string& Mismatch : EditionMismatches(*Set))
    Say(Streams.Err, "warning: " + Mismatch);
  WarnOfRepeatedRecords(*Set->Masses, Streams.Err);
  for (const auto& Table : Set->Reactions)
    if (Table) WarnOfRepeatedRecords(*Table, Streams.Err);
  return Answering(Options, Streams, std::move(Set), Colour).Run();
}

}  // namespace velkora
