// SPDX-License-Identifier: MIT
#include "qtwindow/QtEnergyPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "qtwindow/FormLook.h"

namespace velkora {

QtEnergyPanel::QtEnergyPanel(const QStringList& Families, QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("EnergyPanel"));
  auto* Grid = new QGridLayout(this);
  Grid->setContentsMargins(6, 6, 10, 8);
  Grid->setHorizontalSpacing(6);
  Grid->setVerticalSpacing(2);
  // The heading in the face of the form's captions; the rows' captions in the default face,
  // which sets Greek letters at their width (the Gothic faces set them at full width), and in
  // its regular weight: loading a bold default face for them cost a tenth of the start-up.
  Heading_ = new QLabel(this);
  Heading_->setObjectName(QStringLiteral("lblEnergies"));
  Heading_->setFont(ControlFont(Designed(ControlName::Label3).Font, Families));
  Grid->addWidget(Heading_, 0, 0, 1, 3);
  const QFont BoxFont = ControlFont(Designed(ControlName::txtValue).Font, Families);
  for (int Row = 0; Row < EnergyRows; ++Row) {
    Rows_[Row] = new QtValueRow(
        {QStringLiteral("lblEnergy(%1)").arg(Row), QStringLiteral("txtEnergy(%1)").arg(Row),
         QStringLiteral("cmdCopyEnergy(%1)").arg(Row)},
        QtValueRow::BoxWidth::Designed, this);
    Rows_[Row]->Value()->setFont(BoxFont);
    Grid->addWidget(Rows_[Row], Row + 1, 0, 1, 3);
  }
  Status_ = new WrappedLine(this);
  Status_->setObjectName(QStringLiteral("lblEnergyStatus"));
  Grid->addWidget(Status_, EnergyRows + 1, 0, 1, 3);
  const ControlLayout& Find = Designed(ControlName::cmdFind);
  Chart_ = new FaceButton(QStringLiteral("Chart"), ToQColor(*Find.Background), this);
  Chart_->setObjectName(QStringLiteral("cmdChart"));
  Chart_->setFixedSize(Find.Width / TwipsPerPixel, Find.Height / TwipsPerPixel);
  Reaction_ = new FaceButton(QStringLiteral("Reaction"), ToQColor(*Find.Background), this);
  Reaction_->setObjectName(QStringLiteral("cmdReaction"));
  Reaction_->setFixedHeight(Find.Height / TwipsPerPixel);
  Reaction_->setMinimumWidth(Find.Width / TwipsPerPixel);
  Plot_ = new FaceButton(QStringLiteral("Plot"), ToQColor(*Find.Background), this);
  Plot_->setObjectName(QStringLiteral("cmdPlot"));
  Plot_->setFixedSize(Find.Width / TwipsPerPixel, Find.Height / TwipsPerPixel);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch();
  Buttons->addWidget(Reaction_);
  Buttons->addWidget(Chart_);
  Buttons->addWidget(Plot_);
  Grid->addLayout(Buttons, EnergyRows + 2, 0, 1, 3);
}

void QtEnergyPanel::Show(const EnergyPanelView& View) {
  ShowText(*Heading_, View.Heading);
  for (int Row = 0; Row < EnergyRows; ++Row)
    Rows_[Row]->Show(View.Captions[Row], View.Energies[Row]);
  AlignCaptions(Rows_);
  Status_->Show(View.Status);
}

}  // namespace velkora
