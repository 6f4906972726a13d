// SPDX-License-Identifier: MIT
#include "qtplatform/QtEnergyPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "qtplatform/FormLook.h"

namespace velkora {

// Fills a grid: the heading on row 0 across all three columns, then one row per energy, then the
// status line, then a row with the two buttons.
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
  const ControlLayout& Value = Designed(ControlName::txtValue);
  // The box font is made once and set on every row's box.
  const QFont BoxFont = ControlFont(Value.Font, Families);
  // Each row's caption, box and copy button go into the three arrays at the same index, so
  // Caption(Row), Energy(Row) and CopyButton(Row) refer to one row. Their object names count from
  // 0, as in "txtEnergy(3)".
  for (int Row = 0; Row < EnergyRows; ++Row) {
    auto* Caption = new QLabel(this);
    Caption->setObjectName(QStringLiteral("lblEnergy(%1)").arg(Row));
    Caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* Box = MakeValueBox(this);
    Box->setObjectName(QStringLiteral("txtEnergy(%1)").arg(Row));
    Box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Box->setFont(BoxFont);
    // Twips become pixels by integer division, which drops any remainder.
    Box->setFixedWidth(Value.Width / TwipsPerPixel);
    QPushButton* Copy = MakeCopyButton(this);
    Copy->setObjectName(QStringLiteral("cmdCopyEnergy(%1)").arg(Row));
    Grid->addWidget(Caption, Row + 1, 0);
    Grid->addWidget(Box, Row + 1, 1);
    Grid->addWidget(Copy, Row + 1, 2);
    Captions_[Row] = Caption;
    Energies_[Row] = Box;
    Copies_[Row] = Copy;
  }
  Status_ = new WrappedLine(this);
  Status_->setObjectName(QStringLiteral("lblEnergyStatus"));
  Grid->addWidget(Status_, EnergyRows + 1, 0, 1, 3);
  const ControlLayout& Find = Designed(ControlName::cmdFind);
  // Both buttons take the Find button's designed face colour.
  Chart_ = new FaceButton(QStringLiteral("Chart"), ToQColor(*Find.Background), this);
  Chart_->setObjectName(QStringLiteral("cmdChart"));
  // Chart keeps Find's exact size, while Reaction keeps only Find's height and may grow wider than
  // Find to fit its text.
  Chart_->setFixedSize(Find.Width / TwipsPerPixel, Find.Height / TwipsPerPixel);
  Reaction_ = new FaceButton(QStringLiteral("Reaction"), ToQColor(*Find.Background), this);
  Reaction_->setObjectName(QStringLiteral("cmdReaction"));
  Reaction_->setFixedHeight(Find.Height / TwipsPerPixel);
  Reaction_->setMinimumWidth(Find.Width / TwipsPerPixel);
  auto* Buttons = new QHBoxLayout;
  // The stretch pushes both buttons to the right edge, with Reaction to the left of Chart.
  Buttons->addStretch();
  Buttons->addWidget(Reaction_);
  Buttons->addWidget(Chart_);
  Grid->addLayout(Buttons, EnergyRows + 2, 0, 1, 3);
}

// Sets only the texts: the copy buttons and the Chart and Reaction buttons are left as they are.
void QtEnergyPanel::Show(const EnergyPanelView& View) {
  ShowText(*Heading_, View.Heading);
  for (int Row = 0; Row < EnergyRows; ++Row) {
    Captions_[Row]->setText(DisplayText(View.Captions[Row]));
    ShowText(*Energies_[Row], View.Energies[Row]);
  }
  Status_->Show(View.Status);
}

}  // namespace velkora
