// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "editions/Editions.h"
#include "platform/FileInput.h"
#include "plot/PlotData.h"

namespace velkora {

// The table sets of the shipped editions, each read whole when first asked for and kept.
class EditionSets {
 public:
  explicit EditionSets(FileInput& Files) : Files_(Files) {}

  const TableSet& Of(const Edition& Shipped);
  // The sets of Editions, each named by its evaluation ("AME2020"), in the order given.
  std::vector<PlotTables> Tables(const std::vector<const Edition*>& Editions);

 private:
  FileInput& Files_;
  std::map<std::string_view, std::unique_ptr<const TableSet>> Sets_;
};

}  // namespace velkora
