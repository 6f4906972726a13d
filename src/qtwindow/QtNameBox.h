// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string_view>

namespace velkora {

// The line a nuclide's name is typed into, with completion of element names and symbols, the
// name of the nuclide the values are of beside it, and what is wrong with a name under it.
class QtNameBox final : public QWidget {
 public:
  explicit QtNameBox(QWidget* Parent);

  QLineEdit* Edit() const { return Edit_; }
  QLabel* Named() const { return Named_; }
  QLabel* Problem() const { return Problem_; }
  QLabel* StateNote() const { return StateNote_; }

  void ShowNamed(std::string_view Text);
  void ShowProblem(std::string_view Text);
  void ShowStateNote(std::string_view Text);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QLabel* Caption_ = nullptr;
  QLineEdit* Edit_ = nullptr;
  QLabel* Named_ = nullptr;
  QLabel* Problem_ = nullptr;
  QLabel* StateNote_ = nullptr;
};

}  // namespace velkora
