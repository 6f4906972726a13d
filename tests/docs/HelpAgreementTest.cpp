// SPDX-License-Identifier: MIT
// The command's options are told three times: by --help, in docs/velkora-lookup.md and in the
// manual page. --help is the source; the other two are held to it here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "docs/DocumentText.h"
#include "lookup/Command.h"

namespace velkora {
namespace {

constexpr std::string_view CommandDocument = "docs/velkora-lookup.md";
constexpr std::string_view ManualPage = "src/lookup/velkora-lookup.1";
constexpr std::size_t ShownBeyond = 40;              // of a text that does not open as it should
constexpr std::string_view DocumentIndent = "    ";  // a block of text as the document quotes it

struct Option {
  std::string Short;  // the letter, or empty
  std::string Long;
  std::string Argument;  // empty for an option that takes none
  std::string Description;
};

// "-t, --table FILE" as every list writes it.
std::string Heading(const Option& Listed) {
  return (Listed.Short.empty() ? "" : "-" + Listed.Short + ", ") + "--" + Listed.Long +
         (Listed.Argument.empty() ? "" : " " + Listed.Argument);
}

std::vector<std::string> Headings(const std::vector<Option>& Options) {
  std::vector<std::string> All;
  for (const Option& Listed : Options) All.push_back(Heading(Listed));
  return All;
}

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> All;
  std::size_t Start = 0;
  for (std::size_t End; (End = Text.find('\n', Start)) != std::string::npos; Start = End + 1)
    All.push_back(Text.substr(Start, End - Start));
  return All;
}

// A line of --help that lists an option: "  -t, --table FILE    read FILE instead of ...", its
// letter, name, argument and description.
const std::regex HelpOptionLine(R"(  (?:-(\w), |    )--([a-z0-9-]+)(?: ([A-Z]+))?  +(\S.*))");

std::vector<std::string> HelpOptionLines() {
  std::vector<std::string> Listed;
  for (const std::string& Line : Lines(UsageText()))
    if (std::regex_match(Line, HelpOptionLine)) Listed.push_back(Line);
  return Listed;
}

std::vector<Option> HelpOptions() {
  std::vector<Option> Listed;
  for (const std::string& Line : HelpOptionLines()) {
    std::smatch Parts;
    std::regex_match(Line, Parts, HelpOptionLine);
    Listed.push_back(Option{Parts[1], Parts[2], Parts[3], Parts[4]});
  }
  return Listed;
}

// The block quoted under the document's "## Options", without its indent.
std::vector<std::string> DocumentOptionLines() {
  const std::vector<std::string> Document = SourceLines(CommandDocument);
  auto Line = std::find(Document.begin(), Document.end(), "## Options");
  Line = std::find_if(Line, Document.end(),
                      [](const std::string& Text) { return Text.starts_with(DocumentIndent); });
  std::vector<std::string> Quoted;
  for (; Line != Document.end() && Line->starts_with(DocumentIndent); ++Line)
    Quoted.push_back(Line->substr(DocumentIndent.size()));
  return Quoted;
}

// Each option of the manual page's OPTIONS: its tag after .TP, and the text up to the next.
std::vector<Option> ManualOptions() {
  static const std::regex Tag(R"((?:-(\w), )?--([a-z0-9-]+)(?: (\S+))?)");
  const std::vector<std::string> Page = SourceLines(ManualPage);
  auto Line = std::find(Page.begin(), Page.end(), ".SH OPTIONS");
  if (Line != Page.end()) ++Line;
  std::vector<Option> Listed;
  for (; Line != Page.end() && !Line->starts_with(".SH"); ++Line) {
    if (*Line == ".TP" && Line + 1 != Page.end()) {
      const std::string TagText = RoffText(*++Line);
      std::smatch Parts;
      if (std::regex_match(TagText, Parts, Tag))
        Listed.push_back(Option{Parts[1], Parts[2], Parts[3], ""});
      else
        ADD_FAILURE() << ManualPage << ": an option's tag that names no option: " << TagText;
    } else if (const std::string Text = RoffText(*Line); !Listed.empty() && !Text.empty()) {
      std::string& Description = Listed.back().Description;
      Description += (Description.empty() ? "" : " ") + Text;
    }
  }
  return Listed;
}

// Every "--name" a text mentions.
std::set<std::string> MentionedOptions(const std::vector<std::string>& Text) {
  static const std::regex Mention(R"(--([a-z][a-z0-9-]*))");
  std::set<std::string> Mentioned;
  for (const std::string& Line : Text)
    for (std::sregex_iterator Found(Line.begin(), Line.end(), Mention), End; Found != End; ++Found)
      Mentioned.insert((*Found)[1]);
  return Mentioned;
}

std::set<std::string> LongNames(const std::vector<Option>& Options) {
  std::set<std::string> Names;
  for (const Option& Listed : Options) Names.insert(Listed.Long);
  return Names;
}

std::string Capitalised(std::string Text) {
  if (!Text.empty()) Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
  return Text;
}

TEST(HelpAgreementTest, EveryOptionTheHelpListsIsOneTheCommandTakes) {
  const std::vector<Option> Help = HelpOptions();
  ASSERT_TRUE(LongNames(Help).contains("help")) << UsageText();
  for (const Option& Listed : Help) {
    for (const std::string& Spelling :
         {"--" + Listed.Long, Listed.Short.empty() ? "" : "-" + Listed.Short}) {
      if (Spelling.empty()) continue;
      std::vector<std::string> Arguments{Spelling};
      if (!Listed.Argument.empty()) Arguments.push_back("text");
      const auto Parsed = ParseArguments(Arguments);
      const auto* Refused = std::get_if<UsageError>(&Parsed);
      EXPECT_FALSE(Refused && Refused->Message.starts_with("unknown option")) << Spelling;
    }
  }
  const auto Unknown = ParseArguments({"--not-an-option"});
  ASSERT_TRUE(std::holds_alternative<UsageError>(Unknown));
  EXPECT_TRUE(std::get<UsageError>(Unknown).Message.starts_with("unknown option"));
}

TEST(HelpAgreementTest, DocumentQuotesTheHelpsOptionsAsItPrintsThem) {
  EXPECT_EQ(DocumentOptionLines(), HelpOptionLines());
}

TEST(HelpAgreementTest, ManualPageListsTheHelpsOptionsWithTheirArguments) {
  EXPECT_EQ(Headings(ManualOptions()), Headings(HelpOptions()));
}

// Each option's text in the manual page opens with the help's line, as its first sentence or
// before a colon, semicolon or comma that details it.
TEST(HelpAgreementTest, ManualPageOpensEachOptionWithTheHelpsDescription) {
  const std::vector<Option> Manual = ManualOptions();
  for (const Option& Listed : HelpOptions()) {
    const auto Described = std::find_if(Manual.begin(), Manual.end(), [&](const Option& Other) {
      return Other.Long == Listed.Long;
    });
    if (Described == Manual.end()) continue;  // the test of the headings names it
    const std::string Opening = Capitalised(Listed.Description);
    const std::string& Text = Described->Description;
    const bool Opens = Capitalised(Text).starts_with(Opening) &&
                       (Text.size() == Opening.size() ||
                        std::string_view(".:;,").find(Text[Opening.size()]) != std::string::npos);
    EXPECT_TRUE(Opens) << "--" << Listed.Long << ": the manual page says\n  "
                       << Text.substr(0, Opening.size() + ShownBeyond) << "..."
                       << "\nwhere --help says\n  " << Listed.Description;
  }
}

TEST(HelpAgreementTest, NeitherDocumentMentionsAnOptionTheHelpLacks) {
  const std::set<std::string> Help = LongNames(HelpOptions());
  std::vector<std::string> Page;
  for (const std::string& Line : SourceLines(ManualPage)) Page.push_back(RoffText(Line));
  for (const auto& [Path, Text] :
       {std::pair{CommandDocument, SourceLines(CommandDocument)}, std::pair{ManualPage, Page}}) {
    for (const std::string& Mentioned : MentionedOptions(Text))
      EXPECT_TRUE(Help.contains(Mentioned)) << Path << " mentions --" << Mentioned;
  }
}

}  // namespace
}  // namespace velkora
