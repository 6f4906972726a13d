// SPDX-License-Identifier: MIT
// velkora-lookup's whole input path: arbitrary bytes, cut at each NUL, are its arguments and,
// after the last NUL, its standard input; the tables beside it are small fixtures held in
// memory (the 2003 editions' neutron, hydrogen, holmium and lutetium, whose NUBASE states have
// approximate and limit excitations). A usage error says something; a run ends with a status
// of 0, 1 or 2, its JSON parses, and no output names a NaN or infinity the input did not.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lookup/Command.h"
#include "masstable/MassTable.h"
#include "masstable/ReactionTable.h"
#include "nubase/NubaseFile.h"
#include "platform/FileInput.h"

namespace {

void Check(bool Holds) {
  if (!Holds) std::abort();
}

// A file's text held in memory, read a line at a time.
class HeldFile final : public velkora::TextFile {
 public:
  explicit HeldFile(const std::string& Text) : Text_(Text) {}

  velkora::OrFailure<bool> AtEnd() override { return At_ >= Text_.size(); }

  std::optional<velkora::FailureReport> ReadNextLine(std::string_view& Line) override {
    const std::size_t End = std::min(Text_.find('\n', At_), Text_.size());
    Line = std::string_view(Text_).substr(At_, End - At_);
    if (Line.ends_with('\r')) Line.remove_suffix(1);
    At_ = End + 1;
    ++Number_;
    return std::nullopt;
  }

  std::size_t LineNumber() const override { return Number_; }

 private:
  const std::string& Text_;
  std::size_t At_ = 0, Number_ = 0;
};

constexpr std::string_view Beside = "/program";

// The fixtures as the tables beside the program, read from the source tree once.
class HeldTables final : public velkora::FileInput {
 public:
  HeldTables() {
    const std::string Fixtures = VELKORA_FUZZ_FIXTURES;
    for (const auto& [Name, Fixture] : {std::pair{velkora::MassTableName, "mass.mas03"},
                                        {velkora::ReactionTable1Name, "rct1.mas03"},
                                        {velkora::ReactionTable2Name, "rct2.mas03"},
                                        {velkora::NubaseTableName, "nubtab03.asc"}}) {
      std::ostringstream Text;
      Text << std::ifstream(Fixtures + "/" + Fixture, std::ios::binary).rdbuf();
      Files_[std::string(Beside) + "/" + std::string(Name)] = Text.str();
    }
  }

  velkora::OrFailure<std::unique_ptr<velkora::TextFile>> OpenForInput(
      const std::string& Path) override {
    const auto Found = Files_.find(Path);
    if (Found == Files_.end())
      return velkora::FailureReport{velkora::FileMissing, "no such file: " + Path};
    return std::unique_ptr<velkora::TextFile>(std::make_unique<HeldFile>(Found->second));
  }

  std::string ProgramDirectory() override { return std::string(Beside); }

 private:
  std::map<std::string, std::string> Files_;
};

// "nan" or "inf" standing alone, as a number would be written.
bool NamesNoneNumber(std::string_view Text) {
  const auto Letter = [](char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); };
  for (const std::string_view Word : {"nan", "inf"})
    for (std::size_t At = Text.find(Word); At != std::string_view::npos;
         At = Text.find(Word, At + 1)) {
      const bool Alone = (At == 0 || !Letter(Text[At - 1])) &&
                         (At + Word.size() == Text.size() || !Letter(Text[At + Word.size()]));
      if (Alone) return true;
    }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  std::vector<std::string> Arguments;
  std::size_t At = 0;
  for (std::size_t Nul = Bytes.find('\0'); Nul != std::string_view::npos;
       Nul = Bytes.find('\0', At)) {
    Arguments.emplace_back(Bytes.substr(At, Nul - At));
    At = Nul + 1;
  }
  const std::string Input(Bytes.substr(At));

  const auto Parsed = velkora::ParseArguments(Arguments);
  if (const auto* Error = std::get_if<velkora::UsageError>(&Parsed)) {
    Check(!Error->Message.empty());
    return 0;
  }
  static HeldTables Files;
  std::istringstream In(Input);
  std::ostringstream Out, Err;
  const auto& Options = std::get<velkora::LookupOptions>(Parsed);
  const int Status = velkora::RunLookup(Options, Files, {In, Out, Err}, Size % 2 == 1);
  Check(Status == velkora::AllFound || Status == velkora::SomeNotFound ||
        Status == velkora::CannotRun);
  // JSON output, of nuclides or reactions, parses as a whole, whatever was refused on the way.
  if (Options.Format == velkora::OutputFormat::Json && !Options.Help && !Options.Version &&
      !Out.str().empty())
    Check(!nlohmann::json::parse(Out.str(), nullptr, false).is_discarded());
  // The input may echo back cut from the letters around it (an option's "-tinf" as "inf"), so
  // only input with no "nan" or "inf" anywhere holds the output to none.
  if (Bytes.find("nan") == std::string_view::npos && Bytes.find("inf") == std::string_view::npos) {
    Check(!NamesNoneNumber(Out.str()));
    Check(!NamesNoneNumber(Err.str()));
  }
  return 0;
}
