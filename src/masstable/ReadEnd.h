// SPDX-License-Identifier: MIT
#pragma once

namespace velkora {

// How a read of a table ended, told alike by every reader. What the read found is in what it
// returns beside this, never in the end.
enum class ReadEnd {
  End,         // the table ended: its end marker or the end of the file
  Stopped,     // the reader had what it was asked for before the end
  Unopened,    // the file could not be opened: Failure is the platform's report
  Unreadable,  // a line could not be read: Failure is the platform's report
  Overflow,    // a record's Z or A spells a number beyond 16 bits
  WrongKind,   // the file is a table of another kind
  NotText,     // the file is empty, or no 8-bit text at all
  NoRecord,    // the file holds no record of the kind: Failure tells whether its header is one
  OutOfOrder,  // a record's A is smaller than the one before it
};

// Whether the file was refused as a whole before any record of it could be read.
constexpr bool Refused(ReadEnd End) {
  switch (End) {
    case ReadEnd::Unopened:
    case ReadEnd::WrongKind:
    case ReadEnd::NotText:
    case ReadEnd::NoRecord:
      return true;
    case ReadEnd::End:
    case ReadEnd::Stopped:
    case ReadEnd::Unreadable:
    case ReadEnd::Overflow:
    case ReadEnd::OutOfOrder:
      break;
  }
  return false;
}

}  // namespace velkora
