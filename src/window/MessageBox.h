// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace velkora {

enum class MessageIcon { IconNone, IconExclamation };

// A modal message with one OK button; returns when the user dismisses it.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) = 0;
};

}  // namespace velkora
