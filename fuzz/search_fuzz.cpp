// SPDX-License-Identifier: MIT
// Searches arbitrary files, as a table of the kind the first byte picks (the mass table or
// either reaction table), for the key in the next four bytes: the outcome is consistent with
// the file's bytes, the record found decodes in the layout the reader tells, and a file that
// reads without error never stops the scan with a read failure.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "masstable/MassTable.h"
#include "masstable/TableReader.h"
#include "numeric/NumericText.h"
#include "platform/SystemFileInput.h"
#include "quantities/NuclideQuantities.h"
#include "quantities/ReactionEnergies.h"

namespace {

const std::string& Directory() {
  static const std::string Path = [] {
    std::string Template =
        (std::filesystem::temp_directory_path() / "velkora-fuzz-XXXXXX").string();
    return std::string(::mkdtemp(Template.data()));
  }();
  return Path;
}

constexpr velkora::TableKind Kinds[] = {velkora::TableKind::MassTable,
                                        velkora::TableKind::ReactionPart1,
                                        velkora::TableKind::ReactionPart2};

std::int16_t Column(std::string_view Line, velkora::Columns Place) {
  return std::get<std::int16_t>(
      velkora::ToInt16Rounded(velkora::NumericPrefixValue(velkora::ColumnText(Line, Place))));
}

bool Blank(std::string_view Line, velkora::Columns Place) {
  return velkora::ColumnText(Line, Place).find_first_not_of(' ') == std::string_view::npos;
}

// A record found is the key's, in any edition: a captioned table, or a headless one of 1983's
// layouts, may leave A to its chain's first line.
void CheckFound(const velkora::SearchOutcome& Outcome, velkora::NuclideKey Key,
                velkora::TableKind Kind) {
  const std::string& Line = Outcome.Line;
  const velkora::KeyColumns& Place = velkora::KeyColumnsOf(Kind);
  if (Line.find_first_of("\r\n") != std::string::npos) std::abort();
  if (Line.empty() || Line[0] == '*') std::abort();
  if (Column(Line, Place.Z) != Key.Z || Outcome.RecordA != Key.A) std::abort();
  const bool MayCarry = Outcome.Format.Captioned || velkora::MayCarryA(Outcome.Format);
  if (Column(Line, Place.A) != Key.A && !(MayCarry && Blank(Line, Place.A))) std::abort();
  if (Kind == velkora::TableKind::MassTable) {
    velkora::DecodeQuantities(Line, Key.A, *Outcome.Format.Masses);
  } else {
    velkora::DecodeReactionRecord(Line, velkora::PartOf(Kind), *Outcome.Format.Reactions);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 5) return 0;
  const velkora::TableKind Kind = Kinds[Data[0] % 3];
  velkora::NuclideKey Key;
  std::memcpy(&Key.Z, Data + 1, 2);
  std::memcpy(&Key.A, Data + 3, 2);
  const std::string Path = Directory() + "/Table.dat";
  std::ofstream(Path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(Data) + 5, static_cast<std::streamsize>(Size - 5));

  velkora::SystemFileInput Files(Directory());
  auto Opened = Files.OpenForInput(Path);
  if (!std::holds_alternative<std::unique_ptr<velkora::TextFile>>(Opened)) std::abort();
  const auto Outcome =
      velkora::FindRecord(Key, *std::get<std::unique_ptr<velkora::TextFile>>(Opened), Kind);
  // A record is found only where the read stopped at it.
  if (Outcome.Found && Outcome.End != velkora::ReadEnd::Stopped) std::abort();
  switch (Outcome.End) {
    case velkora::ReadEnd::End:
    case velkora::ReadEnd::Stopped:
    case velkora::ReadEnd::NoRecord:
      if (Outcome.Found) CheckFound(Outcome, Key, Kind);
      break;
    case velkora::ReadEnd::Overflow:
      if (Outcome.Failure != velkora::OverflowFailure()) std::abort();
      break;
    case velkora::ReadEnd::WrongKind:
      if (Outcome.Failure.Number != velkora::WrongKindNumber) std::abort();
      break;
    case velkora::ReadEnd::NotText:
      if (Outcome.Failure.Number != velkora::NotTextNumber) std::abort();
      break;
    case velkora::ReadEnd::OutOfOrder:
      if (Outcome.Failure.Number != velkora::OutOfOrderNumber || Outcome.LineNumber == 0)
        std::abort();
      break;
    case velkora::ReadEnd::Unopened:
    case velkora::ReadEnd::Unreadable:
      std::abort();
  }
  return 0;
}
