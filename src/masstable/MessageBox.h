#pragma once

#include <string>
#include <string_view>

#include "numeric/FailureReport.h"

namespace velkora {

enum class MessageIcon { IconNone, IconExclamation };

// A modal message with one OK button; returns when the user dismisses it.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) = 0;
};

// "Error No.=<number>", CR LF, the description.
inline std::string FailureMessageText(const FailureReport& Failure) {
  return "Error No.=" + std::to_string(Failure.Number) + "\r\n" + Failure.Description;
}

}  // namespace velkora
