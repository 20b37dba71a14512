#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Every scratch folder of the run is made inside one folder of its own, removed at the end by
// the names the file system has: some tests write file names that are not UTF-8, which a scratch
// folder's own clean-up, going by decoded names, leaves behind.
class RunTempFolder {
 public:
  RunTempFolder() {
    const char* outer = std::getenv("TMPDIR");
    std::string pattern = std::string(outer != nullptr && *outer != '\0' ? outer : "/tmp") +
                          "/tarvik-app-tests-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    setenv("TMPDIR", path_.c_str(), 1);
  }
  ~RunTempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RunTempFolder(const RunTempFolder&) = delete;
  RunTempFolder& operator=(const RunTempFolder&) = delete;

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  // The window tests need no screen; CTest sets this too, a bare run of the binary may not.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const RunTempFolder tempFolder;
  int status = 0;
  {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvik-app-tests"));
    // Qt's own dialogs keep their state in the user's settings, whose folder Qt fixes on first
    // use. The tests change HOME from one scratch folder to the next, so that state gets a folder
    // of its own for the whole run.
    const QTemporaryDir qtSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qtSettings.path());
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  return status;
}
