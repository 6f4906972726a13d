// SPDX-License-Identifier: MIT
#pragma once

// Finds that end without a nuclide's values, each made once Fe-56 is on screen: what the window
// says, and whether it then shows no nuclide, keeps Fe-56, or the program ends.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/FileInput.h"

namespace velkora::testing_support {

enum class AfterFailure { Cleared, Kept, Ended };

struct FailedFind {
  const char* Name;
  const char* Fixture;  // the folder of the mass table under tests/
  // Done to the folder once Fe-56 is found; null: nothing.
  void (*Spoil)(const std::filesystem::path& Folder);
  const char* Z;
  const char* A;
  const char* Title;
  const char* Message;  // lines apart by CR LF
  bool Exclamation;
  AfterFailure After;
  friend void PrintTo(const FailedFind& Case, std::ostream* Out) { *Out << Case.Name; }
};

inline void AppendToTable(const std::filesystem::path& Folder, const std::string& Line) {
  std::ofstream(Folder / "MassTable.dat", std::ios::app | std::ios::binary) << Line << "\n";
}
inline void AppendLongLine(const std::filesystem::path& Folder) {
  AppendToTable(Folder, std::string(MaxLineLength + 1, ' '));
}
// A record of A = 55 after those of A = 57.
inline void AppendOutOfOrder(const std::filesystem::path& Folder) {
  AppendToTable(Folder,
                "0  4   29   25   55 Mn         -57706.000              8765.000"
                "              -1000.000           54   938043.000");
}
inline void AppendZOverflow(const std::filesystem::path& Folder) {
  AppendToTable(Folder, "0  0    099999   58 Zz");
}
inline void RemoveTable(const std::filesystem::path& Folder) {
  std::filesystem::remove(Folder / "MassTable.dat");
}
inline void TableAFolder(const std::filesystem::path& Folder) {
  RemoveTable(Folder);
  std::filesystem::create_directory(Folder / "MassTable.dat");
}
// Nothing ever writes to it: a reader that waited for a writer would hang.
inline void TableAFifo(const std::filesystem::path& Folder) {
  RemoveTable(Folder);
  ::mkfifo((Folder / "MassTable.dat").c_str(), 0600);
}
inline void TableALinkLoop(const std::filesystem::path& Folder) {
  RemoveTable(Folder);
  std::filesystem::create_symlink("MassTable.dat", Folder / "MassTable.dat");
}

// The case's message, "DIR" standing for the folder of the tables.
inline std::string MessageIn(const FailedFind& Case, const std::string& Folder) {
  std::string Message = Case.Message;
  if (const auto At = Message.find("DIR"); At != std::string::npos) Message.replace(At, 3, Folder);
  return Message;
}

constexpr const char* Absurd = "qtwindow/fixtures/absurd";  // Fe-56, and Fe-57 of 1E5 u
constexpr const char* ErrorTitle = "** Error **";

// clang-format off
inline const std::vector<FailedFind> FailedFinds = {
    {"ValueOverflow", Absurd, nullptr, "26", "57",
     ErrorTitle, "Error No.=6\r\nOverflow", false, AfterFailure::Cleared},
    {"DamagedRecord", "data/damaged/cut-short", nullptr, "118", "295",
     ErrorTitle, "MassTable.dat: line 18: The record of Z = 118, A = 295 is damaged: beta-decay "
     "energy \"\"", true, AfterFailure::Cleared},
    {"ReadFailure", Absurd, AppendLongLine, "26", "58",
     "Error in ReadLine", "Error No.=1001\r\nLine too long: line 4", true, AfterFailure::Cleared},
    {"OutOfOrder", Absurd, AppendOutOfOrder, "26", "58",
     ErrorTitle, "MassTable.dat: line 4: A = 55 after A = 57: records out of order", true,
     AfterFailure::Cleared},
    {"NotFound", Absurd, nullptr, "50", "120",
     "** Not Found **", "Such nucleus is NOT Found !!", true, AfterFailure::Kept},
    {"KeyBeyondSixteenBits", Absurd, nullptr, "40000", "56",
     ErrorTitle, "Error No.=6\r\nOverflow", false, AfterFailure::Kept},
    {"TableMissing", Absurd, RemoveTable, "26", "56",
     ErrorTitle, "File MassTable.dat: Not Found", true, AfterFailure::Ended},
    {"TableUnopenable", Absurd, TableAFolder, "26", "56",
     ErrorTitle, "Error No.=75\r\nPath/File access error: DIR/MassTable.dat is a directory", false,
     AfterFailure::Ended},
    {"TableAFifo", Absurd, TableAFifo, "26", "56",
     ErrorTitle, "Error No.=75\r\nPath/File access error: DIR/MassTable.dat is a FIFO", false,
     AfterFailure::Ended},
    {"TableALinkLoop", Absurd, TableALinkLoop, "26", "56",
     ErrorTitle, "Error No.=75\r\nPath/File access error: DIR/MassTable.dat is a loop of symbolic links",
     false, AfterFailure::Ended},
    {"KeyColumnOverflow", Absurd, AppendZOverflow, "26", "58",
     ErrorTitle, "Error No.=6\r\nOverflow", false, AfterFailure::Ended},
};
// clang-format on

}  // namespace velkora::testing_support
