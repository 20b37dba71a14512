// File > "Export to KiCad library...": the window writes the library tarvik-render --kicad writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QStatusBar>

#include "../cli/render_process.h"
#include "app/kicad_export.h"
#include "window_test.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using testing::ReadBytes;

class KicadWindowExportTest : public testing::WindowTest {
 protected:
  // Exports the example named name from the window and with tarvik-render, and compares.
  void ExpectTheLibraryTarvikRenderWrites(const QString& name) {
    const QString script = QStringLiteral(TARVIK_EXAMPLES_DIR "/") + name;
    AddScript(name, ReadBytes(script));
    TForm1& form = OpenOnFile(name);
    ASSERT_TRUE(form.Kicad->ExportAct->isEnabled());

    const QString byWindow = scratch_.filePath("window");
    ASSERT_TRUE(form.Kicad->ExportTo(byWindow)) << ErrorTexts().join('\n').toStdString();
    const QString byCli = scratch_.filePath("cli");
    const cli_test::RunResult run = RunRenderExe({lib_ + "/" + name, "--kicad", byCli});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

    const QStringList files = FilesBelow(byCli);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(FilesBelow(byWindow), files);
    for (const QString& file : files) {
      EXPECT_EQ(ReadBytes(byWindow + "/" + file), ReadBytes(byCli + "/" + file))
          << file.toStdString();
    }
    // The approximations tarvik-render prints are behind the box's details.
    const QByteArray summary = run.Out.trimmed().split('\n').last();
    const QStringList infos = BoxTexts(QMessageBox::Information);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].startsWith(QString::fromUtf8(summary))) << infos[0].toStdString();
    EXPECT_TRUE(form.statusBar()->currentMessage().contains(QString::fromUtf8(summary)));
  }
};

TEST_F(KicadWindowExportTest, WritesTheLibraryTarvikRenderWritesAndTellsWhatWasApproximated) {
  ExpectTheLibraryTarvikRenderWrites(QStringLiteral("modern_tht.scr"));
}

// Devices become symbols the same way from the window, and count in its summary alike.
TEST_F(KicadWindowExportTest, WritesTheDevicesAsTarvikRenderDoes) {
  ExpectTheLibraryTarvikRenderWrites(QStringLiteral("forms_and_devices.scr"));
}

TEST_F(KicadWindowExportTest, IsNotOfferedBeforeAScriptIsLoaded) {
  TForm1& form = Open();
  EXPECT_FALSE(form.Kicad->ExportAct->isEnabled());
  EXPECT_FALSE(form.Kicad->ExportTo(scratch_.filePath("out")));
  EXPECT_FALSE(QFileInfo::exists(scratch_.filePath("out")));
}

}  // namespace
}  // namespace tarvik
