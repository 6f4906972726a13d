// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "window/Form1.h"

namespace velkora::testing_support {

using Texts5 = std::array<std::string, 5>;

// What the window shows of a Find: colours as "black", "red" or "rgb(r,g,b)", and "unset"
// for a colour or visibility the handlers never set.
struct Display {
  std::string Symbol;
  Texts5 Values;
  Texts5 Colours;
  std::string Note;   // Label7: "shown", "hidden" or "unset"
  Texts5 ToolTips{};  // empty: none

  friend bool operator==(const Display&, const Display&) = default;
  friend void PrintTo(const Display& D, std::ostream* Out) {
    *Out << "symbol \"" << D.Symbol << "\", values";
    for (const std::string& Value : D.Values) *Out << " \"" << Value << '"';
    *Out << ", colours";
    for (const std::string& Colour : D.Colours) *Out << ' ' << Colour;
    *Out << ", note " << D.Note << ", tooltips";
    for (const std::string& Tip : D.ToolTips) *Out << " \"" << Tip << '"';
  }
};

inline std::string ColourName(const std::optional<Rgb>& Colour) {
  if (!Colour) return "unset";
  if (*Colour == Black) return "black";
  if (*Colour == Red) return "red";
  return "rgb(" + std::to_string(Colour->R) + "," + std::to_string(Colour->G) + "," +
         std::to_string(Colour->B) + ")";
}

// Controls, panels, message box, clipboard and program end that keep what the controls and
// panels show and write what happens into one log.
class Recorder final : public FormControls,
                       public SheetPanels,
                       public MessageBox,
                       public Clipboard,
                       public ProgramEnd {
 public:
  using Key = std::pair<ControlName, int>;
  std::vector<std::string> Log;
  std::map<Key, std::string> Texts;
  std::map<Key, Rgb> Colours;
  std::map<Key, bool> Visible;
  std::map<Key, std::string> ToolTips;
  // The views the panels were last given; none before the window loads.
  std::optional<EnergyPanelView> Energies;
  std::optional<NubasePanelView> Nubase;
  int Selected = -1;
  std::string Named;        // which nuclide the values are of
  std::string NameProblem;  // the line under the name box
  std::string NameInBox;    // the name box's text
  std::string StateNote;    // beside the form's values while a state is shown
  std::optional<ControlId> Focus;

  std::string Focused() const { return Focus ? std::string(ControlNameText(Focus->Name)) : "none"; }

  std::string Text(ControlId Box) const override {
    const auto Found = Texts.find({Box.Name, Box.Index});
    return Found == Texts.end() ? "" : Found->second;
  }
  void SetText(ControlId Control, std::string_view Text) override {
    Texts[{Control.Name, Control.Index}] = Text;
    Log.push_back("text " + std::string(ControlNameText(Control.Name)));
  }
  void SetVisible(ControlId Control, bool Shown) override {
    Visible[{Control.Name, Control.Index}] = Shown;
    Log.push_back("visible");
  }
  void SetTextColour(ControlId Box, Rgb Colour) override {
    Colours[{Box.Name, Box.Index}] = Colour;
    Log.push_back("colour");
  }
  void SetToolTip(ControlId Control, std::string_view Text) override {
    ToolTips[{Control.Name, Control.Index}] = Text;
    Log.push_back("tooltip");
  }
  void SetFocus(ControlId Control) override {
    Focus = Control;
    Log.push_back("focus");
  }
  void SetInputMode(ControlId, int) override { Log.push_back("input mode"); }
  void ShowEnergies(const EnergyPanelView& View) override { Energies = View; }
  void ShowNubase(const NubasePanelView& View) override { Nubase = View; }
  void SelectState(int Row) override {
    Selected = Row;
    Log.push_back("select state " + std::to_string(Row));
  }
  void ShowNuclideNamed(std::string_view Text) override { Named = Text; }
  void ShowNameProblem(std::string_view Text) override { NameProblem = Text; }
  void ShowNameInBox(std::string_view Text) override { NameInBox = Text; }
  void ShowStateNote(std::string_view Text) override { StateNote = Text; }
  void ShowMessage(std::string_view Text, std::string_view Title, MessageIcon Icon) override {
    Log.push_back(std::string(Title) + ": " + std::string(Text) +
                  (Icon == MessageIcon::IconExclamation ? " (!)" : ""));
  }
  void ClearClipboard() override { Log.push_back("clear"); }
  void SetClipboardText(std::string_view Text) override {
    Log.push_back("copy " + std::string(Text));
  }
  void EndProgram() override { Log.push_back("end"); }

  Display Shown() const {
    Display D;
    D.Symbol = Text({ControlName::Label8});
    for (int Row = 0; Row < 5; ++Row) {
      D.Values[Row] = Text({ControlName::txtValue, Row});
      const auto Colour = Colours.find({ControlName::txtValue, Row});
      D.Colours[Row] =
          ColourName(Colour == Colours.end() ? std::nullopt : std::optional<Rgb>(Colour->second));
      const auto Tip = ToolTips.find({ControlName::txtValue, Row});
      if (Tip != ToolTips.end()) D.ToolTips[Row] = Tip->second;
    }
    const auto Note = Visible.find({ControlName::Label7, 0});
    D.Note = Note == Visible.end() ? "unset" : (Note->second ? "shown" : "hidden");
    return D;
  }
};

// The chart's side of the form: what it was asked to do, in order.
class RecordingChart final : public NuclideChart {
 public:
  std::vector<std::string> Seen;
  void OpenChart() override { Seen.push_back("open"); }
  void ShowFound(std::optional<NuclideKey> Key) override {
    Seen.push_back(Key ? "found " + std::to_string(Key->Z) + " " + std::to_string(Key->A)
                       : "found none");
  }
};

}  // namespace velkora::testing_support
