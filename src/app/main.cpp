#include <QApplication>
#include <QIcon>

#include "app/mainform.h"
#include "app/settings_location.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  // Lets the desktop match the window to its menu entry.
  QApplication::setDesktopFileName(QStringLiteral("tarvik"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvik.svg")));
  tarvik::TForm1 form(tarvik::DefaultConfigFilePath());
  form.show();
  return QApplication::exec();
}
