// SPDX-License-Identifier: MIT
#include "docs/DocumentText.h"

#include <fstream>
#include <stdexcept>

namespace velkora {
namespace {

// Stands for a special character the comparisons never need to read.
constexpr std::string_view OtherCharacter = "\uFFFD";

// Resolves roff escapes one at a time; a backslash that ends the text is kept as it stands.
std::string WithoutEscapes(std::string_view Text) {
  std::string Shown;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] != '\\' || I + 1 == Text.size()) {
      Shown += Text[I];
      continue;
    }
    // The index moves onto the escape's letter here, so the loop's own step then moves past it.
    const char Escape = Text[++I];
    if (Escape == '-' || Escape == 'e') {
      Shown += Escape == '-' ? '-' : '\\';
    } else if (Escape == 'f') {
      // Skips the one-letter font name after \f, so "\fBbold\fR" shows "bold".
      ++I;  // a font change shows nothing
    } else if (Escape == '(') {
      // Lands on the second character of a two-character name, and the loop's step passes it, so
      // "\(em" becomes one OtherCharacter.
      I += 2;
      Shown += OtherCharacter;
    } else if (Escape == '[') {
      // Without a closing bracket, everything after \[ is dropped.
      I = Text.find(']', I);
      if (I == std::string_view::npos) I = Text.size();
      Shown += OtherCharacter;
    } else if (Escape != '&') {
      Shown += Escape;
    }
  }
  return Shown;
}

// Splits on spaces, a quoted argument running to its closing quote or to the end: `"a b" c` gives
// "a b" and "c".
std::vector<std::string> MacroArguments(std::string_view Rest) {
  std::vector<std::string> Arguments;
  std::size_t I = 0;
  while (I < Rest.size()) {
    if (Rest[I] == ' ') {
      ++I;
      continue;
    }
    const bool Quoted = Rest[I] == '"';
    const std::size_t Start = Quoted ? I + 1 : I;
    std::size_t End = Rest.find(Quoted ? '"' : ' ', Start);
    if (End == std::string_view::npos) End = Rest.size();
    Arguments.emplace_back(Rest.substr(Start, End - Start));
    // Steps past the space or closing quote that ended the argument.
    I = End + 1;
  }
  return Arguments;
}

}  // namespace

std::vector<std::string> SourceLines(std::string_view RelativePath) {
  const std::string Path = std::string(VELKORA_SOURCE_DIR) + "/" + std::string(RelativePath);
  std::ifstream File(Path);
  // The getline loop below strips each line end.
  if (!File) throw std::runtime_error(Path + ": cannot be read");
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(File, Line);) Lines.push_back(Line);
  return Lines;
}

std::string RoffText(std::string_view Line) {
  if (!Line.starts_with('.')) return WithoutEscapes(Line);
  const std::size_t NameEnd = Line.find(' ');
  if (NameEnd == std::string_view::npos) return "";  // no arguments to show
  const std::string_view Name = Line.substr(1, NameEnd - 1);
  // B and I set their words in one font; the others alternate two fonts, word against word.
  const bool OneFont = Name == "B" || Name == "I";
  const bool Alternating =
      Name.size() == 2 && Name.find_first_not_of("BIR") == std::string_view::npos;
  if (!OneFont && !Alternating) return "";
  std::string Shown;
  for (const std::string& Argument : MacroArguments(Line.substr(NameEnd + 1))) {
    // Alternating macros join their words with no space: `.IR FILE ,` shows "FILE,".
    if (OneFont && !Shown.empty()) Shown += ' ';
    Shown += WithoutEscapes(Argument);
  }
  return Shown;
}

}  // namespace velkora
