// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/FileInput.h"
#include "tables/TableSet.h"

namespace velkora {

// The set of a window's files, read again only when one of them has changed: a table edited
// between two looks is read anew, an unchanged one is not read twice.
class TableSetCache {
 public:
  // The set as the files are now. Shared, so that a view may keep the set it shows while a
  // newer one is read.
  std::shared_ptr<const TableSet> Current(FileInput& Files, const TableSources& Sources);

 private:
  using Stamps = std::array<std::optional<FileStamp>, 4>;

  std::shared_ptr<const TableSet> Set_;
  Stamps Stamps_{};
};

}  // namespace velkora
