// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace velkora {

// Every failure the program reports: the platform's error numbers, then the program's own.
enum FailureNumber : std::int32_t {
  OverflowNumber = 6,
  FileMissing = 53,
  DeviceIoNumber = 57,
  PermissionDeniedNumber = 70,
  PathFileAccessNumber = 75,
  PathNotFoundNumber = 76,
  LineTooLongNumber = 1001,
  OutOfOrderNumber = 1002,
  NoNuclideRecordsNumber = 1003,  // a table of any kind without one record
  WrongKindNumber = 1006,         // a table of another kind than the one asked for
  NotATableNumber = 1007,         // no table of the evaluation at all
  NotTextNumber = 1008,           // a file that is empty, compressed or not 8-bit text
};

// The description a failure of the number is reported with, where it carries no details.
constexpr std::string_view FailureText(FailureNumber Number) {
  switch (Number) {
    case OverflowNumber:
      return "Overflow";
    case FileMissing:
      return "File not found";
    case DeviceIoNumber:
      return "Device I/O error";
    case PermissionDeniedNumber:
      return "Permission denied";
    case PathFileAccessNumber:
      return "Path/File access error";
    case PathNotFoundNumber:
      return "Path not found";
    case LineTooLongNumber:
      return "Line too long";
    case OutOfOrderNumber:
      return "out of order";
    case NoNuclideRecordsNumber:
      return "no nuclide records";
    case WrongKindNumber:
      return "a table of another kind";
    case NotATableNumber:
      return "not a table of the evaluation";
    case NotTextNumber:
      return "not a text table";
  }
  return "";
}

// A trapped failure: its number and its description.
struct FailureReport {
  std::int32_t Number = 0;
  std::string Description;

  friend bool operator==(const FailureReport&, const FailureReport&) = default;
};

// A result, or the failure that prevented it.
template <typename T>
using OrFailure = std::variant<T, FailureReport>;

// The failure of the number, described by its text.
inline FailureReport FailureOf(FailureNumber Number) {
  return {Number, std::string(FailureText(Number))};
}

inline FailureReport OverflowFailure() {
  return FailureOf(OverflowNumber);
}

// "Error No.=<number>", CR LF, the description: how a failure is put to the user.
inline std::string FailureMessageText(const FailureReport& Failure) {
  return "Error No.=" + std::to_string(Failure.Number) + "\r\n" + Failure.Description;
}

}  // namespace velkora
