// SPDX-License-Identifier: MIT
#include "qtwindow/QtNubasePanel.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "qtwindow/FormLook.h"
#include "qtwindow/RaisedNameDelegate.h"

namespace velkora {
namespace {

// Six lines of the list of a nuclide's other states, its header among them: its height before a
// nuclide is shown, and the least it takes after.
int StatesListHeight(const QFontMetrics& Metrics) {
  return 6 * Metrics.height() + 12;
}

// Room between one cell's text and the next: a half-life must not run into a spin.
constexpr int CellGap = 12;

// The decay modes' column wraps past this many characters' width.
constexpr int DecayCharacters = 36;

// A cell as wide as its text and a gap; the decay modes, the last column, wrap in what is left.
class SpacedCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return QStyledItemDelegate::sizeHint(Option, Index) + QSize(CellGap, 0);
  }
};

}  // namespace

// Words and Greek letters rather than digits: the default face sets them at their width.
QtNubasePanel::QtNubasePanel(const QStringList& Families, QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("NubasePanel"));
  Grid_ = new QGridLayout(this);
  Grid_->setContentsMargins(6, 6, 10, 8);
  Grid_->setHorizontalSpacing(6);
  Grid_->setVerticalSpacing(2);
  Heading_ = new QLabel(this);
  Heading_->setObjectName(QStringLiteral("lblNubase"));
  Heading_->setFont(ControlFont(Designed(ControlName::Label3).Font, Families));
  Grid_->addWidget(Heading_, 0, 0, 1, 3);
  for (int Row = 0; Row < PropertyRows; ++Row) {
    Rows_[Row] = new QtValueRow(
        {QStringLiteral("lblProperty(%1)").arg(Row), QStringLiteral("txtProperty(%1)").arg(Row),
         QStringLiteral("cmdCopyProperty(%1)").arg(Row)},
        QtValueRow::BoxWidth::Spare, this);
    Grid_->addWidget(Rows_[Row], Row + 1, 0, 1, 3);
  }
  // The list is an item view, whose making costs a visible part of the start-up: an empty frame
  // of its size stands in its place until there is a state to list.
  Placeholder_ = new QFrame(this);
  Placeholder_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Placeholder_->setFixedHeight(StatesListHeight(Placeholder_->fontMetrics()));
  Grid_->addWidget(Placeholder_, PropertyRows + 1, 0, 1, 2);
  Model_ = new QtStatesModel(this);
  CopyState_ = MakeCopyButton(this);
  CopyState_->setObjectName(QStringLiteral("cmdCopyState"));
  Grid_->addWidget(CopyState_, PropertyRows + 1, 2, Qt::AlignTop);
  Status_ = new WrappedLine(this);
  Status_->setObjectName(QStringLiteral("lblNubaseStatus"));
  Grid_->addWidget(Status_, PropertyRows + 2, 0, 1, 3);
  Grid_->setColumnStretch(1, 1);
}

void QtNubasePanel::Show(const NubasePanelView& View) {
  ShowText(*Heading_, View.Heading);
  for (int Row = 0; Row < PropertyRows; ++Row) {
    Rows_[Row]->Show(View.Captions[Row], View.Properties[Row]);
    Rows_[Row]->setVisible(Row < GroundStateRows || View.StateShown);
  }
  AlignCaptions(Rows_);
  ShowStates(View.States);
  Status_->Show(View.Status);
}

QTreeView* QtNubasePanel::StatesList() {
  if (States_ != nullptr) return States_;
  States_ = new QTreeView(this);
  States_->setObjectName(QStringLiteral("tblStates"));
  States_->setRootIsDecorated(false);
  // Every row shown, each as tall as its wrapped decay modes: the list grows with the states
  // rather than scroll them out of sight.
  States_->setWordWrap(true);
  States_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  States_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  States_->setItemDelegate(new SpacedCellDelegate(States_));
  States_->setItemDelegateForColumn(StateNameColumn, new RaisedNameDelegate(States_));
  States_->setModel(Model_);
  States_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  States_->header()->setSectionResizeMode(DecayColumn, QHeaderView::Stretch);
  States_->header()->setStretchLastSection(true);
  States_->setFixedHeight(StatesListHeight(States_->fontMetrics()));
  States_->setGeometry(Placeholder_->geometry());
  delete Grid_->replaceWidget(Placeholder_, States_);
  delete Placeholder_;
  Placeholder_ = nullptr;
  States_->show();
  return States_;
}

void QtNubasePanel::ShowStates(const std::vector<StateRow>& Rows) {
  Model_->Show(Rows);
  if (Rows.empty() && States_ == nullptr) return;
  QTreeView* List = StatesList();
  List->setColumnHidden(AbundanceColumn, !AnyAbundance(Rows));
  FitStatesList();
}

void QtNubasePanel::FitStatesList() {
  // Every column but the decay modes in full, and the modes in full up to a readable width, past
  // which they wrap: the window widens where the screen has room and scrolls where it has not.
  const QAbstractItemView& List = *States_;  // where the content's width of a column is public
  const auto ColumnWidth = [this, &List](int Column) {
    return std::max(List.sizeHintForColumn(Column), States_->header()->sectionSizeHint(Column));
  };
  int Width = 2 * States_->frameWidth();
  for (int Column = 0; Column < StateColumnCount; ++Column)
    if (Column != DecayColumn && !States_->isColumnHidden(Column)) Width += ColumnWidth(Column);
  const int WidestModes = DecayCharacters * States_->fontMetrics().averageCharWidth();
  States_->setMinimumWidth(Width + std::min(ColumnWidth(DecayColumn), WidestModes));
  // The rows' heights follow the decay column's width, known once the columns are laid out.
  States_->doItemsLayout();
  int Height = States_->header()->sizeHint().height() + 2 * States_->frameWidth();
  for (int Row = 0; Row < Model_->rowCount(); ++Row)
    Height += States_->visualRect(Model_->index(Row, StateNameColumn)).height();
  States_->setFixedHeight(std::max(Height, StatesListHeight(States_->fontMetrics())));
}

void QtNubasePanel::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (States_ != nullptr) FitStatesList();
}

void QtNubasePanel::SelectState(int Row) {
  const QModelIndex Index = Model_->index(Row, StateNameColumn);
  if (States_ == nullptr || !Index.isValid()) return;
  States_->setCurrentIndex(Index);
  States_->scrollTo(Index);
}

}  // namespace velkora
