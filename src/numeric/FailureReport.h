// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace velkora {

// A trapped failure: the platform's error number and its description.
struct FailureReport {
  std::int32_t Number = 0;
  std::string Description;

  friend bool operator==(const FailureReport&, const FailureReport&) = default;
};

// A result, or the failure that prevented it.
template <typename T>
using OrFailure = std::variant<T, FailureReport>;

inline FailureReport OverflowFailure() {
  return {6, "Overflow"};
}

// "Error No.=<number>", CR LF, the description: how a failure is put to the user.
inline std::string FailureMessageText(const FailureReport& Failure) {
  return "Error No.=" + std::to_string(Failure.Number) + "\r\n" + Failure.Description;
}

}  // namespace velkora
