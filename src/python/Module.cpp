// SPDX-License-Identifier: MIT
// The extension under the package velkora: the command's own reading of a table set and its
// answers, in the command's JSON and CSV, for the package to hand to Python.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "editions/Editions.h"
#include "lookup/Command.h"
#include "platform/SystemFileInput.h"
#include "reaction/ReactionResults.h"
#include "tables/TableSet.h"

namespace py = pybind11;

namespace velkora {
namespace {

// What a call said on the command's standard error, and its exit status.
struct Said {
  int Status = AllFound;
  std::string Out;
  std::string Err;
};

// A set read once and answered from many times.
class OpenSet {
 public:
  OpenSet(std::shared_ptr<const TableSet> Set, std::string Warnings)
      : Set_(std::move(Set)), Warnings_(std::move(Warnings)) {}

  const std::string& Warnings() const { return Warnings_; }

  // The tables as the set names them (paths or names), in the order of its sources.
  std::vector<std::string> Sources() const {
    const TableSources& Of = Set_->Sources;
    return {Of.Masses.Path, Of.Reactions[0].Path, Of.Reactions[1].Path, Of.Nubase.Path};
  }

  Said Answer(LookupOptions Options) const {
    std::istringstream In;  // no query is read from standard input
    std::ostringstream Out, Err;
    Said Result;
    {
      // The tables are only read here: other Python threads may run meanwhile.
      py::gil_scoped_release Released;
      Result.Status = AnswerLookup(Options, Set_, {In, Out, Err}, false);
    }
    Result.Out = Out.str();
    Result.Err = Err.str();
    return Result;
  }

 private:
  std::shared_ptr<const TableSet> Set_;
  std::string Warnings_;
};

// The set of Sources, or what the command says of them when it cannot answer from them.
std::variant<OpenSet, std::string> ReadSet(FileInput& Files, const TableSources& Sources) {
  std::ostringstream Err;
  std::shared_ptr<const TableSet> Set;
  {
    py::gil_scoped_release Released;
    Set = ReadLookupSet(Files, Sources, Err);
  }
  if (!Set) return Err.str();
  return OpenSet(std::move(Set), Err.str());
}

// A shipped edition, by its year, read from the programs' folder.
std::variant<OpenSet, std::string> ReadEdition(const std::string& ProgramFolder,
                                               const std::string& Year) {
  const auto Shipped = EditionOfYear(Year);
  if (const auto* Unshipped = std::get_if<UnshippedYear>(&Shipped))
    throw py::value_error(UnshippedYearMessage(*Unshipped));
  SystemFileInput Files(ProgramFolder);
  return ReadSet(Files, EditionSources(Files, *std::get<const Edition*>(Shipped)));
}

// A user's files, each as its path names it; a table not given is not read.
std::variant<OpenSet, std::string> ReadFiles(const std::string& Mass,
                                             const std::optional<std::string>& Rct1,
                                             const std::optional<std::string>& Rct2,
                                             const std::optional<std::string>& Nubase) {
  const auto Source = [](const std::optional<std::string>& Path) {
    return Path ? TableSource{*Path, *Path, false} : TableSource{"", "", true};
  };
  SystemFileInput Files;
  return ReadSet(Files, {Source(Mass), {Source(Rct1), Source(Rct2)}, Source(Nubase)});
}

// The four tables in Folder under the names the window gives them beside itself, each said with
// its path, as the command says a table given.
std::variant<OpenSet, std::string> ReadFolder(const std::string& Folder) {
  SystemFileInput Files(Folder);
  TableSources Sources = TablesBesideProgram(Files);
  for (TableSource* Source :
       {&Sources.Masses, &Sources.Reactions[0], &Sources.Reactions[1], &Sources.Nubase})
    Source->Name = Source->Path;
  return ReadSet(Files, Sources);
}

OutputFormat FormatNamed(const std::string& Name) {
  if (Name == "json") return OutputFormat::Json;
  if (Name == "csv") return OutputFormat::Csv;
  throw py::value_error("format is json or csv, not " + Name);
}

Said AnswerNuclides(const OpenSet& Set, const std::vector<std::string>& Names,
                    const std::string& Format) {
  LookupOptions Options;
  Options.Format = FormatNamed(Format);
  Options.Nuclides = Names;
  return Set.Answer(std::move(Options));
}

Said AnswerAll(const OpenSet& Set, const std::string& Format) {
  LookupOptions Options;
  Options.Format = FormatNamed(Format);
  Options.All = true;
  return Set.Answer(std::move(Options));
}

// Reactions, with the projectile's energy in MeV as typed; a refused energy is the command's
// usage message.
std::variant<Said, std::string> AnswerReactions(const OpenSet& Set,
                                                const std::vector<std::string>& Reactions,
                                                const std::optional<std::string>& BeamMeV,
                                                const std::string& Format) {
  LookupOptions Options;
  Options.Format = FormatNamed(Format);
  Options.Reactions = Reactions;
  if (BeamMeV) {
    const auto Beam = ReadBeamEnergy(*BeamMeV);
    if (const auto* Reason = std::get_if<std::string>(&Beam)) return *Reason;
    Options.BeamKeV = std::get<std::optional<double>>(Beam);
    if (!Options.BeamKeV) return std::string("option --beam-energy MEV needs a value");
  }
  return Set.Answer(std::move(Options));
}

// Each shipped edition, oldest first: its year, its evaluation and NUBASE's as the files name
// them, and its files.
py::list ShippedEditionList() {
  py::list Editions;
  for (const Edition& Shipped : ShippedEditions)
    Editions.append(py::make_tuple(
        Shipped.Year, Shipped.Evaluation, Shipped.NubaseEvaluation, Shipped.MassFile,
        py::make_tuple(Shipped.ReactionFiles[0], Shipped.ReactionFiles[1]), Shipped.NubaseFile));
  return Editions;
}

}  // namespace
}  // namespace velkora

PYBIND11_MODULE(_velkora, Module) {
  using namespace velkora;
  Module.doc() = "The command velkora-lookup's reading and answers, for the package velkora.";
  py::class_<Said>(Module, "Said")
      .def_readonly("status", &Said::Status)
      .def_readonly("out", &Said::Out)
      .def_readonly("err", &Said::Err);
  py::class_<OpenSet>(Module, "OpenSet")
      .def_property_readonly("warnings", &OpenSet::Warnings)
      .def_property_readonly("sources", &OpenSet::Sources);
  Module.attr("ALL_FOUND") = AllFound;
  Module.attr("SOME_NOT_FOUND") = SomeNotFound;
  Module.attr("CANNOT_RUN") = CannotRun;
  Module.def("read_edition", &ReadEdition, py::arg("program_folder"), py::arg("year"));
  Module.def("read_files", &ReadFiles, py::arg("mass"), py::arg("rct1"), py::arg("rct2"),
             py::arg("nubase"));
  Module.def("read_folder", &ReadFolder, py::arg("folder"));
  Module.def("answer_nuclides", &AnswerNuclides, py::arg("set"), py::arg("names"),
             py::arg("format"));
  Module.def("answer_all", &AnswerAll, py::arg("set"), py::arg("format"));
  Module.def("answer_reactions", &AnswerReactions, py::arg("set"), py::arg("reactions"),
             py::arg("beam_mev"), py::arg("format"));
  Module.def("shipped_editions", &ShippedEditionList);
}
