#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
  // The window tests need no screen; CTest sets this too, a bare run of the binary may not.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik-app-tests"));
  // Qt's own dialogs keep their state in the user's settings, whose folder Qt fixes on first use.
  // The tests change HOME from one scratch folder to the next, so that state gets a folder of its
  // own for the whole run, removed at the end.
  const QTemporaryDir qt_settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qt_settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qt_settings.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
