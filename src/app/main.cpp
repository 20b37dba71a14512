#include <QApplication>
#include <QByteArray>
#include <QIcon>

#include "app/mainform.h"
#include "app/settings_location.h"
#include "qt/glyph_cache.h"

// tarvik [FILE.scr | FOLDER]: opens the script file or the folder named, else where the last run
// ended.
int main(int argc, char* argv[]) {
  tarvik::DrawGlyphsAfresh();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik"));
  // Lets the desktop match the window to its menu entry.
  QApplication::setDesktopFileName(QStringLiteral("tarvik"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarvik.svg")));
  // QApplication took its own options out of argv; the name is kept as the bytes it came in.
  const QByteArray openPath = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  tarvik::TForm1 form(tarvik::DefaultConfigFilePath(), openPath, nullptr,
                      tarvik::TForm1::StartOpening::kOnceShown);
  form.show();
  return QApplication::exec();
}
