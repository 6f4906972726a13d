// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <utility>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "reaction/ReactionBeside.h"

namespace velkora::testing_support {

// The shipped 2020 tables as a program would find them beside it, read once for all tests.
class ShippedTables {
 public:
  ShippedTables() : Beside_(Copied(Directory_)) {}

  ReactionTables Tables() const { return Beside_.Tables(); }

 private:
  static ReactionTablesBeside Copied(const testing_support::TemporaryDirectory& Directory) {
    for (const auto& [Published, Beside] : {std::pair{"mass.mas20.txt", "MassTable.dat"},
                                            {"rct1.mas20.txt", "ReactionTable1.dat"},
                                            {"rct2_1.mas20.txt", "ReactionTable2.dat"},
                                            {"nubase_4.mas20.txt", "NubaseTable.dat"}})
      std::filesystem::copy_file(std::filesystem::path(VELKORA_DATA_DIR) / Published,
                                 std::filesystem::path(Directory.Path()) / Beside);
    SystemFileInput Files(Directory.Path());
    return ReactionTablesBeside(Files);
  }

  testing_support::TemporaryDirectory Directory_;
  ReactionTablesBeside Beside_;
};

inline const ShippedTables& Shipped() {
  static const ShippedTables Tables;
  return Tables;
}

}  // namespace velkora::testing_support
