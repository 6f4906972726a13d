// SPDX-License-Identifier: MIT
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "window/Form1.h"

namespace velkora {

// UTF-8 text as Qt shows it: a CR LF is a line break.
QString DisplayText(std::string_view Text);

// Form1 as real widgets, built from its layout, with the panels beside it built from Qt's
// layouts; delivers clicks to the handlers.
class QtForm1Window final : public QWidget, public FormControls {
 public:
  QtForm1Window();

  void Connect(Form1& Handlers);
  QWidget* Control(ControlId Id) const;

  std::string Text(ControlId Box) const override;
  void SetText(ControlId Control, std::string_view Text) override;
  void SetVisible(ControlId Control, bool Visible) override;
  void SetTextColour(ControlId Box, Rgb Colour) override;
  void SetToolTip(ControlId Control, std::string_view Text) override;
  void SetFocus(ControlId Control) override;
  void SetInputMode(ControlId Box, int Mode) override;
  void SetRows(ControlId List, const std::vector<std::vector<ListCell>>& Rows) override;
  int SelectedRow(ControlId List) const override;

 protected:
  bool event(QEvent* Event) override;

 private:
  // The controls of one of the panels beside the form.
  struct PanelNames {
    ControlName Heading, Caption, Box, Copy;
    int Rows;
  };

  void MakeForm(QWidget* Form, const QStringList& Families);
  QWidget* Register(ControlId Id, QWidget* Widget);
  QGridLayout* MakeValueRows(QWidget* Panel, const PanelNames& Names, const QStringList& Families,
                             const std::function<void(QLabel&)>& StyleBox);
  QWidget* MakeEnergyPanel(const QStringList& Families);
  QWidget* MakeNubasePanel(const QStringList& Families);
  // The list of other states, made when it first has one to show.
  QTreeWidget* StatesList();

  std::vector<std::pair<ControlId, QWidget*>> Controls_;
  struct {
    QGridLayout* Grid = nullptr;
    QWidget* Placeholder = nullptr;
  } StatesPlace_;
  Form1* Handlers_ = nullptr;
  bool Activated_ = false;
  bool IconSet_ = false;
};

}  // namespace velkora
