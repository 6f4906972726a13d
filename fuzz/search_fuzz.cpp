// SPDX-License-Identifier: MIT
// Searches arbitrary table files for a key: the outcome is consistent with the file's bytes
// and a file that reads without error never stops the scan with a read failure.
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

namespace {

const std::string& Directory() {
  static const std::string Path = [] {
    std::string Template =
        (std::filesystem::temp_directory_path() / "velkora-fuzz-XXXXXX").string();
    return std::string(::mkdtemp(Template.data()));
  }();
  return Path;
}

std::int16_t Column(std::string_view Line, velkora::Columns Place) {
  return std::get<std::int16_t>(
      velkora::ToInt16Rounded(velkora::NumericPrefixValue(velkora::ColumnText(Line, Place))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 4) return 0;
  velkora::NuclideKey Key;
  std::memcpy(&Key.Z, Data, 2);
  std::memcpy(&Key.A, Data + 2, 2);
  std::ofstream(Directory() + "/MassTable.dat", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(Data) + 4, static_cast<std::streamsize>(Size - 4));

  velkora::SystemFileInput Files(Directory());
  const auto Outcome = velkora::FindNuclide(Key, Files);
  switch (Outcome.Kind) {
    case velkora::SearchKind::Found:
      if (Outcome.Line.find_first_of("\r\n") != std::string::npos) std::abort();
      if (Outcome.Line.empty() || Outcome.Line[0] == '*') std::abort();
      if (Column(Outcome.Line, velkora::ZColumns) != Key.Z) std::abort();
      if (Column(Outcome.Line, velkora::AColumns) != Key.A || Outcome.RecordA != Key.A)
        std::abort();
      break;
    case velkora::SearchKind::Failed:
      if (Outcome.Failure != velkora::OverflowFailure()) std::abort();
      break;
    case velkora::SearchKind::NotFound:
      break;
    case velkora::SearchKind::Aborted:
      std::abort();
  }
  return 0;
}
