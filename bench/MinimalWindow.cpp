// The floor for start-up time: a Qt window of the same size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QWidget Window;
  Window.setFixedSize(372, 331);
  Window.show();
  return QApplication::exec();
}
