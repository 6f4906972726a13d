// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "qtwindow/FormLook.h"
#include "qtwindow/QtEnergyPanel.h"
#include "qtwindow/QtNameBox.h"
#include "qtwindow/QtNubasePanel.h"
#include "qtwindow/QtReactionBox.h"
#include "window/Form1.h"

namespace velkora {

// Every size of the program's icon that the program has built in: the window's, and the other
// windows' of the program.
QIcon ProgramIcon();

// Form1 as real widgets, built from its layout, with the panels beside it; delivers clicks to
// the handlers.
class QtForm1Window final : public QWidget, public FormControls, public SheetPanels {
 public:
  QtForm1Window();

  void Connect(Form1& Handlers);
  // A control of the designed form.
  QWidget* Control(ControlId Id) const;
  QtEnergyPanel& EnergyPanel() const { return *Energies_; }
  QtNubasePanel& NubasePanel() const { return *Nubase_; }
  QtNameBox& NameBox() const { return *NameBox_; }
  // None until Reaction is first pressed.
  QtReactionBox* ReactionBox() const { return ReactionBox_.get(); }
  void OpenReactionBox();

  std::string Text(ControlId Box) const override;
  void SetText(ControlId Control, std::string_view Text) override;
  void SetVisible(ControlId Control, bool Visible) override;
  void SetTextColour(ControlId Box, Rgb Colour) override;
  void SetToolTip(ControlId Control, std::string_view Text) override;
  void SetFocus(ControlId Control) override;
  void SetInputMode(ControlId Box, int Mode) override;

  void ShowEnergies(const EnergyPanelView& View) override;
  void ShowNubase(const NubasePanelView& View) override;
  void SelectState(int Row) override;
  void ShowNuclideNamed(std::string_view Text) override;
  void ShowNameProblem(std::string_view Text) override;
  void ShowNameInBox(std::string_view Text) override;
  void ShowStateNote(std::string_view Text) override;

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void MakeForm(QWidget* Form, const QStringList& Families);
  // The name box above the form; the panels' controls after the form's in the tab order.
  void PlaceNameBox(QVBoxLayout& UnderForm);
  // The name box, history and stepping keys.
  void ConnectNames(Form1& Handlers);
  void ConnectCopyMenus(Form1& Handlers);
  void MakeScrollArea();
  // All of the content where the screen has room for it, else the screen's available space.
  void FitToScreen();

  std::vector<std::pair<ControlId, QWidget*>> Controls_;
  QWidget* Content_ = nullptr;
  QScrollArea* Scroll_ = nullptr;
  QtEnergyPanel* Energies_ = nullptr;
  QtNubasePanel* Nubase_ = nullptr;
  QtNameBox* NameBox_ = nullptr;
  std::unique_ptr<QtReactionBox> ReactionBox_;
  Form1* Handlers_ = nullptr;
  bool Activated_ = false;
};

}  // namespace velkora
