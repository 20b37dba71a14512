#include <QApplication>

#include "app/mainform.h"
#include "app/settings_location.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  tarvik::TForm1 form(tarvik::DefaultConfigFilePath());
  form.show();
  return QApplication::exec();
}
