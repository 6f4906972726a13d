// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "masstable/TestDoubles.h"
#include "platform/SystemFileInput.h"
#include "window/Form1.h"
#include "window/Recorder.h"

namespace velkora::testing_support {

inline std::string FileText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

inline void WriteFile(const std::filesystem::path& Path, const std::string& Text) {
  std::ofstream(Path, std::ios::binary) << Text;
}

// Form1's handlers on a program directory holding the shipped tables (NUBASE too when asked),
// which a test may then change.
class WindowOnShippedTables : public testing::Test {
 protected:
  explicit WindowOnShippedTables(bool WithNubase = true) {
    const std::filesystem::path Data = VELKORA_DATA_DIR;
    std::filesystem::copy_file(Data / "mass.mas20.txt", Dir() / "MassTable.dat");
    std::filesystem::copy_file(Data / "rct1.mas20.txt", Dir() / "ReactionTable1.dat");
    std::filesystem::copy_file(Data / "rct2_1.mas20.txt", Dir() / "ReactionTable2.dat");
    if (WithNubase)
      std::filesystem::copy_file(Data / "nubase_4.mas20.txt", Dir() / "NubaseTable.dat");
  }

  std::filesystem::path Dir() const { return Directory.Path(); }

  // Loads the window, as the program does once it starts.
  void Load() {
    Form.WindowLoading();
    Window.Log.clear();
  }

  // The message boxes of a Find.
  std::vector<std::string> Find(std::string Z, std::string A) {
    Window.Texts[{ControlName::txtZ, 0}] = std::move(Z);
    Window.Texts[{ControlName::txtA, 0}] = std::move(A);
    Window.Log.clear();
    Form.FindButtonPressed();
    std::vector<std::string> Messages;
    for (const std::string& Entry : Window.Log)
      if (Entry.find(": ") != std::string::npos) Messages.push_back(Entry);
    return Messages;
  }

  TemporaryDirectory Directory;
  Recorder Window;
  SystemFileInput Files{Directory.Path()};
  Form1 Form{{Window, Window, Window, Window, Window, Files}};
};

}  // namespace velkora::testing_support
