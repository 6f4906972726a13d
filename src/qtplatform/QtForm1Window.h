// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

#include "qtplatform/FormLook.h"
#include "qtplatform/QtEnergyPanel.h"
#include "qtplatform/QtNubasePanel.h"
#include "window/Form1.h"

namespace velkora {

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

  std::string Text(ControlId Box) const override;
  void SetText(ControlId Control, std::string_view Text) override;
  void SetVisible(ControlId Control, bool Visible) override;
  void SetTextColour(ControlId Box, Rgb Colour) override;
  void SetToolTip(ControlId Control, std::string_view Text) override;
  void SetFocus(ControlId Control) override;
  void SetInputMode(ControlId Box, int Mode) override;

  void ShowEnergies(const EnergyPanelView& View) override;
  void ShowNubase(const NubasePanelView& View) override;
  int SelectedState() const override;

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void MakeForm(QWidget* Form, const QStringList& Families);
  void MakeScrollArea();
  // All of the content where the screen has room for it, else the screen's available space.
  void FitToScreen();

  std::vector<std::pair<ControlId, QWidget*>> Controls_;
  QWidget* Content_ = nullptr;
  QScrollArea* Scroll_ = nullptr;
  QtEnergyPanel* Energies_ = nullptr;
  QtNubasePanel* Nubase_ = nullptr;
  Form1* Handlers_ = nullptr;
  bool Activated_ = false;
  bool IconSet_ = false;
};

}  // namespace velkora
