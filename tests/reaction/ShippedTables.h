// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "reaction/ReactionBeside.h"

namespace velkora::testing_support {

// Published files (or cuts of them) as a program would find them beside it, read once.
class ShippedTables {
 public:
  using Placed = std::vector<std::pair<std::string, std::string_view>>;  // file, name beside

  // The shipped 2020 tables.
  ShippedTables()
      : ShippedTables(VELKORA_DATA_DIR, {{"mass.mas20.txt", "MassTable.dat"},
                                         {"rct1.mas20.txt", "ReactionTable1.dat"},
                                         {"rct2_1.mas20.txt", "ReactionTable2.dat"},
                                         {"nubase_4.mas20.txt", "NubaseTable.dat"}}) {}
  ShippedTables(const std::string& Folder, const Placed& Files)
      : Beside_(std::make_unique<SetReactionTables>(Copied(Directory_, Folder, Files))) {}

  ReactionTables Tables() const { return Beside_->Tables(); }

 private:
  static std::shared_ptr<const TableSet> Copied(
      const testing_support::TemporaryDirectory& Directory, const std::string& Folder,
      const Placed& Placing) {
    for (const auto& [Published, Beside] : Placing)
      std::filesystem::copy_file(std::filesystem::path(Folder) / Published,
                                 std::filesystem::path(Directory.Path()) / Beside);
    SystemFileInput Files(Directory.Path());
    return std::make_shared<const TableSet>(ReadTableSet(Files, TablesBesideProgram(Files)));
  }

  testing_support::TemporaryDirectory Directory_;
  std::unique_ptr<SetReactionTables> Beside_;
};

inline const ShippedTables& Shipped() {
  static const ShippedTables Tables;
  return Tables;
}

#ifdef VELKORA_REACTION_FIXTURES
// Cuts of the 2003 tables: the neutron, hydrogen, ¹⁴⁹˒¹⁵⁰Ho and ¹⁵³˒¹⁵⁴Lu, whose NUBASE2003
// states include an approximate excitation (¹⁵⁰ⁿHo, "~8000") and a lower limit (¹⁵⁴ⁿLu, ">2562").
inline const ShippedTables& Fixture2003() {
  static const ShippedTables Tables(VELKORA_REACTION_FIXTURES "/ame2003",
                                    {{"mass.mas03", "MassTable.dat"},
                                     {"rct1.mas03", "ReactionTable1.dat"},
                                     {"rct2.mas03", "ReactionTable2.dat"},
                                     {"nubtab03.asc", "NubaseTable.dat"}});
  return Tables;
}
#endif

}  // namespace velkora::testing_support
