#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // The window tests need no screen; CTest sets this too, a bare run of the binary may not.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarvik-app-tests"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
