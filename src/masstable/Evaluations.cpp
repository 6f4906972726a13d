// SPDX-License-Identifier: MIT
#include "masstable/Evaluations.h"

#include <algorithm>
#include <filesystem>

#include "numeric/Characters.h"

namespace velkora {
namespace {

// Every year read or built here is exactly this many characters, and the scans below size their
// windows by it.
constexpr std::size_t YearDigits = 4;
// NUBASE's first edition went with the 1995 mass evaluation; every later one with its own year.
constexpr int FirstNubaseYear = 1997;
// MassYearOf maps only the NUBASE year 1997 to this; every other NUBASE year maps to itself.
constexpr int FirstNubaseMassYear = 1995;

// Only ASCII 'A' to 'Z' are changed, whatever the locale; every other byte passes through
// unchanged.
char AsciiLower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// Accepts 1900 to 2099 only: "1995" and "2020" pass, "0995" and "2150" do not.
bool IsYear(std::string_view Text) {
  return Text.size() == YearDigits && std::all_of(Text.begin(), Text.end(), IsDigit) &&
         (Text.starts_with("19") || Text.starts_with("20"));
}

// The copy keeps the length of Text, so an index found in it is also a position in Text.
std::string Lowered(std::string_view Text) {
  std::string Lower(Text);
  for (char& C : Lower) C = AsciiLower(C);
  return Lower;
}

// "AME1995" of "The 1995 update to the atomic mass evaluation": a year standing as a word before
// the words "atomic mass evaluation".
std::optional<std::string> YearInWords(std::string_view Line) {
  // The phrase is found case-insensitively, and its index is then used on Line itself.
  const std::size_t Words = Lowered(Line).find("atomic mass evaluation");
  if (Words == std::string::npos) return std::nullopt;
  // Only years ending at or before the phrase are tried, and the earliest wins: in "The 1995
  // update to the atomic mass evaluation" the window at 4 gives "AME1995".
  for (std::size_t At = 0; At + YearDigits <= Words; ++At) {
    const std::string_view Year = Line.substr(At, YearDigits);
    // A year touching another digit, as in "19951", is not taken.
    const bool Alone = (At == 0 || !IsDigit(Line[At - 1])) &&
                       (At + YearDigits == Line.size() || !IsDigit(Line[At + YearDigits]));
    if (Alone && IsYear(Year)) return "AME" + std::string(Year);
  }
  return std::nullopt;
}

// "AME1983" of the adjustment's date "DATE 831222" (yymmdd) or "DATE 29oct95".
std::optional<std::string> YearOfDate(std::string_view Line) {
  constexpr std::string_view Date = "DATE ";
  const std::size_t At = Line.find(Date);
  if (At == std::string_view::npos) return std::nullopt;
  std::string_view Rest = Line.substr(At + Date.size());
  // Rest is cut at the next blank, or kept whole when there is none.
  Rest = Rest.substr(0, std::min(Rest.find(' '), Rest.size()));
  // yymmdd, always read as 19yy: "831222" gives "AME1983".
  if (Rest.size() == 6 && std::all_of(Rest.begin(), Rest.end(), IsDigit))
    return "AME19" + std::string(Rest.substr(0, 2));
  // ddMonyy: in "29oct95" the letter at 2 and the digits at 5 and 6 give "AME1995".
  if (Rest.size() == 7 && IsDigit(Rest[5]) && IsDigit(Rest[6]) && IsLetter(Rest[2]))
    return "AME19" + std::string(Rest.substr(5));
  return std::nullopt;
}

// Case is ignored, so "Nubase2020" and "NUBASE2020" both count.
bool IsNubase(std::string_view Evaluation) {
  return Lowered(Evaluation).starts_with("nubase");
}

// The year of the mass evaluation that goes with the evaluation.
int MassYearOf(std::string_view Evaluation) {
  const int Year = EvaluationYear(Evaluation);
  // "Nubase1997" gives 1995, "NUBASE2020" gives 2020, "AME1997" gives 1997, and a name without a
  // year gives 0.
  return IsNubase(Evaluation) && Year == FirstNubaseYear ? FirstNubaseMassYear : Year;
}

// Mismatch messages name files without their directories.
std::string FileName(const std::string& Path) {
  return std::filesystem::path(Path).filename().string();
}

}  // namespace

void HeaderEdition::Note(std::string_view Line) {
  constexpr int Named = 3, InWords = 2, Dated = 1;
  // The first name seen is final, and later lines are not looked at.
  if (Rank_ == Named) return;
  if (auto Name = EvaluationNamed(Line)) {
    Evaluation_ = *std::move(Name);
    Rank_ = Named;
  } else if (auto Words = Rank_ < InWords ? YearInWords(Line) : std::nullopt) {
    Evaluation_ = *std::move(Words);
    Rank_ = InWords;
  } else if (auto Date = Rank_ < Dated ? YearOfDate(Line) : std::nullopt) {
    Evaluation_ = *std::move(Date);
    Rank_ = Dated;
  }
}

std::optional<std::string> EvaluationNamed(std::string_view Line) {
  constexpr std::size_t NameLength = 3;
  for (std::size_t At = 0; At + NameLength + YearDigits <= Line.size(); ++At) {
    const std::string_view Name = Line.substr(At, NameLength);
    // The case must be exactly "Ame" or "AME", and a letter just before it rejects the match; a
    // digit before it does not.
    if ((Name != "Ame" && Name != "AME") || (At > 0 && IsLetter(Line[At - 1]))) continue;
    const std::string_view Year = Line.substr(At + NameLength, YearDigits);
    const std::size_t After = At + NameLength + YearDigits;
    // A digit right after the year rejects the match ("AME20201"), and the scan goes on to the
    // next position.
    if (std::all_of(Year.begin(), Year.end(), IsDigit) &&
        (After == Line.size() || !IsDigit(Line[After])))
      return "AME" + std::string(Year);
  }
  return std::nullopt;
}

int EvaluationYear(std::string_view Evaluation) {
  // "AME" and "" give 0, and so does "AME2020x", whose last four characters are not all digits.
  if (Evaluation.size() < YearDigits) return 0;
  const std::string_view Year = Evaluation.substr(Evaluation.size() - YearDigits);
  if (!std::all_of(Year.begin(), Year.end(), IsDigit)) return 0;
  return std::stoi(std::string(Year));
}

bool EvaluationsAgree(std::string_view One, std::string_view Other) {
  // A table that names no evaluation agrees with any.
  if (One.empty() || Other.empty()) return true;
  return MassYearOf(One) == MassYearOf(Other);
}

// Each table is compared with the first named one, not with its neighbour, so two later tables of
// the same differing year each give a message naming the first table.
std::vector<std::string> EvaluationMismatches(const std::vector<NamedEvaluation>& Tables) {
  std::vector<std::string> Mismatches;
  const NamedEvaluation* First = nullptr;
  for (const NamedEvaluation& Table : Tables) {
    // An unnamed table is skipped and never becomes the table the others are compared with.
    if (Table.Evaluation.empty()) continue;
    if (First == nullptr) {
      First = &Table;
    } else if (!EvaluationsAgree(Table.Evaluation, First->Evaluation)) {
      Mismatches.push_back(FileName(First->Path) + " is " + First->Evaluation + ", " +
                           FileName(Table.Path) + " is " + Table.Evaluation);
    }
  }
  return Mismatches;
}

}  // namespace velkora
