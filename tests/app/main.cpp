#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "qt/glyph_cache.h"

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

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The offscreen screen is made as large as the X server's of the full run, 1280 by 1024, so that
// the window opens at the same size on both.
void UseALargeOffscreenScreen(const std::filesystem::path& folder) {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || folder.empty()) return;
  const std::filesystem::path config = folder / "offscreen-screen.json";
  std::FILE* file = std::fopen(config.c_str(), "w");
  if (file == nullptr) return;
  std::fputs(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
             file);
  if (std::fclose(file) != 0) return;
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
  // The window tests need no screen; CTest sets this too, a bare run of the binary may not.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const RunTempFolder tempFolder;
  UseALargeOffscreenScreen(tempFolder.Path());
  int status = 0;
  {
    tarvik::DrawGlyphsAfresh();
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
