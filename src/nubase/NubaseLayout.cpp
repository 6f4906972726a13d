// SPDX-License-Identifier: MIT
#include "nubase/NubaseLayout.h"

#include <algorithm>

#include "numeric/Characters.h"
#include "numeric/NumericText.h"

namespace velkora {
namespace {

// Two-digit years are read in this century's window: 1950 to 2049.
constexpr int CenturyPivot = 50;

// Reads two digit characters against the pivot: "49" gives 2049, "50" gives 1950. Callers check
// that both are digits first.
int TwoDigitYear(char Tens, char Units) {
  const int Year = (Tens - '0') * 10 + (Units - '0');
  return Year >= CenturyPivot ? 1900 + Year : 2000 + Year;
}

// "98" of the ENSDF year; 0 for any other text.
int EnsdfYearOf(std::string_view Field) {
  // Blank or any text other than exactly two digits gives 0, so it never raises the maximum in
  // LatestYearCited.
  if (Field.size() != 2 || !IsDigit(Field[0]) || !IsDigit(Field[1])) return 0;
  return TwoDigitYear(Field[0], Field[1]);
}

// "02" of the reference "02PaDGt" (an NSR key: year, then letters); 0 for any other.
int ReferenceYearOf(std::string_view Field) {
  // The third character must be a letter, so a four-digit year is not read as a reference.
  if (Field.size() < 3 || !IsDigit(Field[0]) || !IsDigit(Field[1]) || !IsLetter(Field[2])) return 0;
  return TwoDigitYear(Field[0], Field[1]);
}

int DiscoveryYearOf(std::string_view Field) {
  // Only exactly four digits count, taken as written: "1937" gives 1937, with no pivot.
  if (Field.size() != 4 || !std::all_of(Field.begin(), Field.end(), IsDigit)) return 0;
  return (Field[0] - '0') * 1000 + (Field[1] - '0') * 100 + (Field[2] - '0') * 10 +
         (Field[3] - '0');
}

}  // namespace

std::string_view NubaseField(std::string_view Line, Columns Place) {
  // Columns are 1-based and inclusive. A line that ends inside the field is clipped: {12, 16} on a
  // 14-character line gives columns 12 to 14.
  if (Place.First == 0 || Place.Last < Place.First || Line.size() < Place.First) return {};
  return Line.substr(Place.First - 1, Place.Last - Place.First + 1);
}

bool FitsNubaseLayout(std::string_view Record, const NubaseLayout& Layout) {
  for (const std::size_t Column : Layout.Blanks)
    if (Column != 0 && Record.size() >= Column && Record[Column - 1] != ' ') return false;
  return true;
}

const NubaseLayout& NubaseLayoutOfRecords(const std::vector<std::string>& Records) {
  // With no records, or none fitting, this stays the first layout. The strict ">" keeps the
  // earlier, later edition on a tie.
  const NubaseLayout* Best = NubaseLayouts.front();
  std::size_t BestFits = 0;
  for (const NubaseLayout* Layout : NubaseLayouts) {
    const auto Fits = static_cast<std::size_t>(std::count_if(
        Records.begin(), Records.end(),
        [Layout](const std::string& Record) { return FitsNubaseLayout(Record, *Layout); }));
    if (Fits > BestFits) {
      Best = Layout;
      BestFits = Fits;
    }
  }
  return *Best;
}

bool DocumentsNubase2020Columns(std::string_view Line) {
  constexpr Columns Decay = Nubase2020Layout.Decay;
  static const std::string Documented =
      std::to_string(Decay.First) + ":" + std::to_string(Decay.Last);
  return Line.starts_with('#') && Line.find(Documented) != std::string_view::npos;
}

int LatestYearCited(std::string_view Record, const NubaseLayout& Layout) {
  // Each reader gives 0 for absent or malformed text, so the maximum is 0 only when no field holds
  // a year.
  return std::max({EnsdfYearOf(NubaseField(Record, Layout.EnsdfYear)),
                   ReferenceYearOf(TrimBlanks(NubaseField(Record, Layout.Reference))),
                   DiscoveryYearOf(NubaseField(Record, Layout.Discovery))});
}

}  // namespace velkora
