#include "window/Form1.h"

#include <gtest/gtest.h>

#include <map>

#include "masstable/TestDoubles.h"

namespace velkora {
namespace {

using testing_support::RecordLine;
using testing_support::ScriptedFileInput;

// Controls, message box, clipboard and program end that write what happens into one log.
class Recorder final : public FormControls, public MessageBox, public Clipboard, public ProgramEnd {
 public:
  std::vector<std::string> Log;
  std::map<std::pair<ControlName, int>, std::string> Texts;

  std::string Text(ControlId Box) const override {
    const auto Found = Texts.find({Box.Name, Box.Index});
    return Found == Texts.end() ? "" : Found->second;
  }
  void SetText(ControlId Control, std::string_view Text) override {
    Texts[{Control.Name, Control.Index}] = Text;
    Log.push_back("text " + std::string(ControlNameText(Control.Name)));
  }
  void SetVisible(ControlId, bool) override { Log.push_back("visible"); }
  void SetTextColour(ControlId, Rgb) override { Log.push_back("colour"); }
  void SetFocus(ControlId) override { Log.push_back("focus"); }
  void SetInputMode(ControlId, int) override { Log.push_back("input mode"); }
  void ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) override {
    Log.push_back(std::string(Title) + ": " + std::string(Text) +
                  (Icon == MessageIcon::IconExclamation ? " (!)" : ""));
  }
  void ClearClipboard() override { Log.push_back("clear"); }
  void SetClipboardText(std::string_view Text) override {
    Log.push_back("copy " + std::string(Text));
  }
  void EndProgram() override { Log.push_back("end"); }
};

class Form1Test : public testing::Test {
 protected:
  std::vector<std::string> Find(std::string Z, std::string A) {
    Window.Texts[{ControlName::txtZ, 0}] = std::move(Z);
    Window.Texts[{ControlName::txtA, 0}] = std::move(A);
    Window.Log.clear();
    Form.FindButtonPressed();
    return Window.Log;
  }

  Recorder Window;
  ScriptedFileInput Files;
  Form1 Form{{Window, Window, Window, Window, Files}};
};

using Log = std::vector<std::string>;

TEST_F(Form1Test, KeyOutsideSixteenBitsIsRefusedBeforeAnySearch) {
  for (const auto& [Z, A] : std::vector<std::pair<std::string, std::string>>{
           {"40000", "1"}, {"1", "-32769"}, {"1E9", "1E9"}}) {
    EXPECT_EQ(Find(Z, A), (Log{"** Error **: Error No.=6\r\nOverflow"})) << Z << ' ' << A;
  }
  EXPECT_TRUE(Files.OpenedPaths.empty());
}

TEST_F(Form1Test, ReadFailureIsReportedOnceAndTheWindowStaysAsItWas) {
  Files.Table.Lines = {"* comment", RecordLine("26", "56", "Fe")};
  Files.Table.FailingRead = 1;
  EXPECT_EQ(Find("26", "56"), (Log{"Error in ReadLine: Error No.=57\r\nDevice I/O error (!)"}));
  EXPECT_EQ(Files.OpenFiles, 0);
  Files.Table.Failure = {-2147483647, "Strange"};
  EXPECT_EQ(Find("26", "56"), (Log{"Error in ReadLine: Error No.=-2147483647\r\nStrange (!)"}));
}

TEST_F(Form1Test, UndecodableRecordIsReportedAndNothingOfItShown) {
  Files.Table.Lines = {RecordLine("26", "56", "Fe", "1", "1", "1", "1E5", "1")};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: Error No.=6\r\nOverflow"}));
}

TEST_F(Form1Test, FailedSearchIsReportedThenEndsTheProgram) {
  Files.OpenFailure = FailureReport{FileMissing, "File not found"};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: File MassTable.dat: Not Found (!)", "end"}));
  Files.OpenFailure = FailureReport{75, "Path/File access error"};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: Error No.=75\r\nPath/File access error", "end"}));
  Files.OpenFailure.reset();
  Files.Table.Lines = {RecordLine("99999", "56", "Fe")};
  EXPECT_EQ(Find("26", "56"), (Log{"** Error **: Error No.=6\r\nOverflow", "end"}));
}

TEST_F(Form1Test, FoundRecordFillsTheDisplayAfterDecodingIt) {
  Files.Table.Lines = {RecordLine("3", "3", "Li", "28667#", "-2267#", "*", "3", "030775#")};
  Find("3", "3");
  EXPECT_EQ(Window.Texts[std::pair(ControlName::txtValue, 2)], "-6.801");
  EXPECT_EQ(Window.Texts[std::pair(ControlName::txtValue, 3)], "Not Calculable");
  EXPECT_EQ(Window.Texts[std::pair(ControlName::Label8, 0)], "Li");
}

TEST_F(Form1Test, CopyTrimsTheBoxTextAndEndAsksNothing) {
  Window.Texts[{ControlName::txtValue, 4}] = "  1.5 ";
  Form.CopyButtonPressed(4);
  Form.EndButtonPressed();
  EXPECT_EQ(Window.Log, (Log{"clear", "copy 1.5", "end"}));
}

}  // namespace
}  // namespace velkora
