// SPDX-License-Identifier: MIT
#include "qtwindow/QtReactionBox.h"

#include <QGridLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "qtchart/QtChartWindow.h"
#include "qtwindow/FormLook.h"

namespace velkora {
namespace {

// The reaction written out stands larger than the rest.
constexpr double WrittenScale = 1.5;

// Where a value comes from, and what the tables lack: grey, as the panels' status lines.
QPalette NotePalette(const QWidget& Note) {
  // A copy of the widget's own palette, with only the window-text colour changed.
  QPalette Colours = Note.palette();
  Colours.setColor(QPalette::WindowText, ToQColor(StatusGrey));
  return Colours;
}

}  // namespace

QtReactionBox::QtReactionBox(Form1& Handlers, QWidget& Main)
    : QWidget(nullptr, Qt::Window), Handlers_(Handlers), Main_(Main) {
  setObjectName(QStringLiteral("ReactionBox"));
  setWindowTitle(QStringLiteral("Reaction"));
  setPalette(FormPalette());
  setAutoFillBackground(true);

  auto* Column = new QVBoxLayout(this);
  auto* Inputs = new QGridLayout;
  Reaction_ = new QLineEdit(this);
  Reaction_->setObjectName(QStringLiteral("txtReaction"));
  Reaction_->setPlaceholderText(QStringLiteral("12C(d,p)13C, 208Pb(48Ca,2n), 7Li + p -> 7Be + n"));
  // Wide enough for the whole example plus two M widths, so the placeholder is never cut off.
  Reaction_->setMinimumWidth(
      Reaction_->fontMetrics().horizontalAdvance(Reaction_->placeholderText() + "MM"));
  Beam_ = new QLineEdit(this);
  Beam_->setObjectName(QStringLiteral("txtBeam"));
  Beam_->setPlaceholderText(QStringLiteral("none"));
  Calculate_ = new QPushButton(QStringLiteral("&Calculate"), this);
  Calculate_->setObjectName(QStringLiteral("cmdCalculate"));
  Calculate_->setDefault(true);
  // Row runs 0 then 1 for the two edits. setBuddy lets each label's & key move focus to its edit.
  int Row = 0;
  for (auto [Text, Edit] : {std::pair{QStringLiteral("&Reaction"), Reaction_},
                            std::pair{QStringLiteral("&Beam energy (MeV)"), Beam_}}) {
    auto* Label = new QLabel(Text, this);
    Label->setBuddy(Edit);
    Inputs->addWidget(Label, Row, 0);
    Inputs->addWidget(Edit, Row++, 1);
  }
  // Calculate sits in row 1, column 2, beside the beam energy edit.
  Inputs->addWidget(Calculate_, 1, 2);
  Inputs->setColumnStretch(1, 1);
  Column->addLayout(Inputs);

  Written_ = new QLabel(this);
  Written_->setObjectName(QStringLiteral("lblWritten"));
  QFont Large = Written_->font();
  // The reaction's font size times 1.5, for example 10 pt becomes 15 pt.
  Large.setPointSizeF(Large.pointSizeF() * WrittenScale);
  Written_->setFont(Large);
  Written_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Column->addWidget(Written_);

  auto* Lines = new QVBoxLayout;
  // All MostLines rows and notes are built once; Show only hides and refills them.
  for (int Line = 0; Line < MostLines; ++Line) {
    Rows_[Line] = new QtValueRow(
        {QStringLiteral("lblResult(%1)").arg(Line), QStringLiteral("txtResult(%1)").arg(Line),
         QStringLiteral("cmdCopyResult(%1)").arg(Line)},
        QtValueRow::BoxWidth::Spare, this);
    Notes_[Line] = new QLabel(this);
    Notes_[Line]->setPalette(NotePalette(*Notes_[Line]));
    Lines->addWidget(Rows_[Line]);
    Lines->addWidget(Notes_[Line]);
    QObject::connect(Rows_[Line]->CopyButton(), &QPushButton::clicked, this, [this, Line] {
      // The captured Line is checked against the last shown view, so a click never reads past
      // Shown_.Lines.
      if (Line < static_cast<int>(Shown_.Lines.size()))
        Handlers_.CopyReactionLine(Shown_.Lines[Line]);
    });
  }
  Column->addLayout(Lines);

  Nuclei_ = new QHBoxLayout;
  NucleiCaption_ = new QLabel(QStringLiteral("Find in the window:"), this);
  Nuclei_->addWidget(NucleiCaption_);
  // The stretch is kept last, and ShowNuclei inserts its buttons before it.
  Nuclei_->addStretch();
  Column->addLayout(Nuclei_);
  Problem_ = new QLabel(this);
  Problem_->setObjectName(QStringLiteral("lblReactionProblem"));
  Problem_->setWordWrap(true);
  Column->addWidget(Problem_);
  Status_ = new QLabel(this);
  Status_->setWordWrap(true);
  Status_->setPalette(NotePalette(*Status_));
  Column->addWidget(Status_);
  Column->addStretch();

  for (QLineEdit* Edit : {Reaction_, Beam_})
    QObject::connect(Edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
  QObject::connect(Calculate_, &QPushButton::clicked, this, [this] { Calculate(); });
  // An empty view hides every line, the written reaction, the nucleus caption, the problem and the
  // status.
  Show({});
}

void QtReactionBox::Calculate() {
  // Both texts go to the handler converted by toStdString, which gives UTF-8.
  Show(Handlers_.ReactionEntered(Reaction_->text().toStdString(), Beam_->text().toStdString()));
  // Grown to show every line it now has, never shrunk under the user's hand.
  resize(size().expandedTo(sizeHint()));
}

void QtReactionBox::PlaceBeside(const QWidget& Main) {
  // With no screen the geometry is left as it was.
  if (const QScreen* Screen = Main.screen())
    setGeometry(ChartGeometry(Screen->availableGeometry(), Main.frameGeometry(), sizeHint(),
                              minimumSizeHint()));
}

void QtReactionBox::Show(const ReactionBoxView& View) {
  // Kept for the copy buttons, which copy lines of the view last shown.
  Shown_ = View;
  Written_->setText(DisplayText(View.Written));
  Written_->setVisible(!View.Written.empty());
  // At most MostLines lines show: a view with 6 lines shows only the first 4.
  const std::size_t Used = std::min(View.Lines.size(), Rows_.size());
  for (std::size_t Line = 0; Line < Rows_.size(); ++Line) {
    Rows_[Line]->setVisible(Line < Used);
    Notes_[Line]->setVisible(Line < Used);
    if (Line < Used) Rows_[Line]->Show(View.Lines[Line].Caption, View.Lines[Line].Value);
  }
  // The captions of the lines shown alone set their width; each note starts under its box.
  AlignCaptions(std::span(Rows_.data(), Used));
  // This must come after AlignCaptions, because BoxIndent reads the minimum width it sets.
  for (std::size_t Line = 0; Line < Used; ++Line) {
    Notes_[Line]->setText(DisplayText(View.Lines[Line].Note));
    Notes_[Line]->setContentsMargins(Rows_[Line]->BoxIndent(), 0, 0, 0);
  }
  ShowNuclei(View.Nuclei);
  ShowText(*Problem_, View.Problem);
  // The problem line takes no room when its text is empty.
  Problem_->setVisible(!View.Problem.Text.empty());
  Status_->setText(DisplayText(View.TablesStatus));
  Status_->setVisible(!View.TablesStatus.empty());
}

void QtReactionBox::ShowNuclei(const std::vector<ReactionNucleus>& Nuclei) {
  // Deleting a button also takes it out of Nuclei_, so each view starts with no buttons.
  for (QPushButton* Button : NucleusButtons_) delete Button;
  NucleusButtons_.clear();
  NucleiCaption_->setVisible(!Nuclei.empty());
  for (const ReactionNucleus& Nucleus : Nuclei) {
    auto* Button = new QPushButton(DisplayText(Nucleus.Name), this);
    Button->setToolTip(QStringLiteral("Find %1 in the main window").arg(DisplayText(Nucleus.Name)));
    // Copied into the lambda, so the click still has the text after the view's vector is gone.
    const std::string Typed = Nucleus.Typed;
    QObject::connect(Button, &QPushButton::clicked, this, [this, Typed] {
      Handlers_.NameEntered(Typed);
      Main_.raise();
      Main_.activateWindow();
    });
    // Insertion goes just before the stretch. With the caption and the stretch (count 2), the
    // first button lands at 1 and the next at 2, and the stretch stays last.
    Nuclei_->insertWidget(Nuclei_->count() - 1, Button);
    NucleusButtons_.push_back(Button);
  }
}

}  // namespace velkora
