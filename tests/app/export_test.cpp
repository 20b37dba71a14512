// "Save preview as..." and "Export all...": the window writes the very files tarvik-render writes,
// and writing them leaves the layer, text size and view that the preview carries as they were.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "../cli/render_process.h"
#include "app/dir_edit.h"
#include "app/kicad_export.h"
#include "app/mainform.h"
#include "app/picture_export.h"
#include "app/preview_picture.h"
#include "app/settings_keys.h"
#include "app_test_support.h"
#include "core/classic/render_state.h"
#include "core/script/section_index.h"
#include "window_test.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using cli_test::RunResult;
using testing::ClickItem;
using testing::ClickRadio;
using testing::ModalWatcher;
using testing::ReadBytes;
using testing::Row;
using testing::ScopedEnv;
using testing::WriteBytes;

// The first package leaves layer 1 and large texts behind; the second sets neither, so in the
// window, drawn after the first, it looks otherwise than drawn alone. Two names differ only in
// case, which numbers the second picture.
const QByteArray kCarry =
    "Grid mm;\n"
    "Edit 'SETS.pac';\n"
    "Layer 1;\n"
    "Change Size 2;\n"
    "Wire 0.1 (0 0) (2 0);\n"
    "Text 'S' R0 (0 1);\n"
    "Edit 'PLAIN.pac';\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Text 'P' R0 (0 1);\n"
    "Edit 'Twin.pac';\n"
    "Circle 0.1 (0 0) (1 0);\n"
    "Edit 'TWIN.pac';\n"
    "Rect (0 0) (1 1);\n"
    "Edit 'S.sym';\n"
    "Pin 'P1' Pas Short R0 (0 0);\n"
    "Wire 0.254 (0 0) (2.54 0);\n";

const QByteArray kSymbolsOnly =
    "Grid mil;\n"
    "Edit 'G.sym';\n"
    "Pin 'A' In None Short R0 (0 0);\n";

const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kSvgFilter = QStringLiteral("SVG drawing (*.svg)");

// What the preview carries from one section to the next.
auto CarriedState(const TForm1& form) {
  const RendererState& state = form.PreviewState();
  const RViewParams& view = state.View;
  return std::make_tuple(state.CurLayer, state.TextSize, view.UnitFactor, view.Scale, view.OffsetX,
                         view.OffsetY, view.ViewWidth, view.ViewHeight,
                         state.ViewDefaults.UnitFactor, state.ViewDefaults.ViewHeight);
}

class ExportTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    out_ = scratch_.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out_));
    AddScript("carry.scr", kCarry);
    AddScript("gates.scr", kSymbolsOnly);
  }

  // Shows SETS.pac and then PLAIN.pac, as the user clicks them.
  TForm1& OpenOnPlainAfterSets() {
    TForm1& form = OpenOnFile("carry.scr");
    ClickItem(form.LST, Row(form.LST, "'SETS.pac'"));
    ClickItem(form.LST, Row(form.LST, "'PLAIN.pac'"));
    EXPECT_EQ(form.State().CurItemName, "'PLAIN.pac'");
    EXPECT_EQ(form.PreviewState().CurLayer, 1) << "the first package's layer is no longer carried";
    return form;
  }

  // What tarvik-render writes for one section of the library.
  QByteArray RendererSection(const QString& section, const QString& extension) {
    const QString path = scratch_.filePath("cli-section" + extension);
    QFile::remove(path);
    const RunResult run = RunRenderExe({lib_ + "/carry.scr", "--section", section, "-o", path});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    return ReadBytes(path);
  }

  // The folder tarvik-render fills with --all.
  QString RendererAll(const QString& format, bool symbols) {
    const QString folder = scratch_.filePath("cli-all-" + format + (symbols ? "-sym" : ""));
    QStringList args{lib_ + "/carry.scr", "--all", "-o", folder, "--format", format};
    if (symbols) args << "--symbols";
    const RunResult run = RunRenderExe(args);
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    return folder;
  }

  static void ExpectSameFiles(const QString& expected, const QString& actual) {
    const QStringList names = FilesBelow(expected);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(FilesBelow(actual), names);
    for (const QString& name : names) {
      EXPECT_EQ(ReadBytes(actual + "/" + name), ReadBytes(expected + "/" + name))
          << name.toStdString();
    }
  }

  void ChooseSvg() {
    auto* svg = form_->findChild<QAction*>("SvgFormatAct");
    ASSERT_NE(svg, nullptr);
    svg->trigger();
    ASSERT_TRUE(svg->isChecked());
  }

  QString out_;
};

TEST_F(ExportTest, FileMenuHoldsTheActionsEnabledOnlyWhenThereIsSomethingToWrite) {
  TForm1& form = Open();
  EXPECT_TRUE(form.FileMenu->actions().contains(form.Export->SavePreviewAct));
  EXPECT_TRUE(form.FileMenu->actions().contains(form.Export->ExportAllAct));
  EXPECT_EQ(form.Export->SavePreviewAct->text(), "Save preview as...");
  EXPECT_EQ(form.Export->ExportAllAct->text(), "Export all...");
  EXPECT_EQ(form.Export->SavePreviewAct->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_FALSE(form.Export->SavePreviewAct->isEnabled());
  EXPECT_FALSE(form.Export->ExportAllAct->isEnabled());

  form.DirEdt->Choose(lib_);
  ClickItem(form.FileLst, Row(form.FileLst, "carry.scr"));
  EXPECT_TRUE(form.Export->SavePreviewAct->isEnabled());
  EXPECT_TRUE(form.Export->ExportAllAct->isEnabled());

  // A file without packages lists none, so no section of it is shown.
  ClickItem(form.FileLst, Row(form.FileLst, "gates.scr"));
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_FALSE(form.Export->SavePreviewAct->isEnabled());
  EXPECT_TRUE(form.Export->ExportAllAct->isEnabled());
  ClickRadio(form.TypeObjet_Symbols);
  EXPECT_TRUE(form.Export->SavePreviewAct->isEnabled());
  EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(ExportTest, NothingLoadedWritesNothingAndSaysWhy) {
  TForm1& form = Open();
  bool dialogOpened = false;
  boxes_.OnFileDialog([&](QFileDialog* dialog) {
    dialogOpened = true;
    dialog->reject();
  });
  // Ctrl+S with nothing shown is no command at all.
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(dialogOpened);
  EXPECT_TRUE(boxes_.Seen().empty());

  form.Export->ExportAll();
  EXPECT_FALSE(dialogOpened) << "a folder was asked for with nothing to export";
  EXPECT_FALSE(form.Export->ExportAllTo(out_));
  EXPECT_FALSE(form.Export->SavePreviewTo(out_ + "/x.png"));
  const QStringList infos = BoxTexts(QMessageBox::Information);
  ASSERT_EQ(infos.size(), 3);
  EXPECT_TRUE(infos[0].contains("No script file is loaded")) << infos[0].toStdString();
  EXPECT_TRUE(infos[2].contains("No section is shown")) << infos[2].toStdString();
  EXPECT_TRUE(FilesBelow(out_).isEmpty());
}

// Names each instance of a table after its case.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.Name;
  }
};

struct SaveCase {
  const char* Name;
  QString File;
  QString Extension;  // of tarvik-render's picture to compare with
};

void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << c.Name;
}

class SavePreviewTest : public ExportTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavePreviewTest, WritesWhatTheRendererWritesAndLeavesTheCarriedStateAlone) {
  TForm1& form = OpenOnPlainAfterSets();
  const auto carried = CarriedState(form);
  const QString path = out_ + "/" + GetParam().File;

  ASSERT_TRUE(form.Export->SavePreviewTo(path));
  EXPECT_TRUE(boxes_.Seen().empty());
  const QByteArray saved = ReadBytes(path);
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_EQ(saved, RendererSection("'PLAIN.pac'", GetParam().Extension));
  EXPECT_EQ(CarriedState(form), carried);
  EXPECT_EQ(FilesBelow(out_), QStringList({GetParam().File})) << "no leftover beside it";

  // The next preview still starts from what the shown one left behind.
  ClickItem(form.LST, Row(form.LST, "'Twin.pac'"));
  EXPECT_EQ(form.PreviewState().CurLayer, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SavePreviewTest,
    ::testing::Values(SaveCase{"Png", "plain.png", ".png"}, SaveCase{"Svg", "plain.svg", ".svg"},
                      SaveCase{"UpperCaseExtension", "PLAIN.SVG", ".svg"},
                      SaveCase{"NonAsciiName", QString::fromUtf8("pr\xC3\xA9vue.png"), ".png"}),
    CaseName());

TEST_F(ExportTest, TheSavedPreviewIsTheSectionDrawnAloneNotThePictureShown) {
  TForm1& form = OpenOnPlainAfterSets();
  ASSERT_TRUE(form.Export->SavePreviewTo(out_ + "/plain.png"));
  const QImage saved = QImage(out_ + "/plain.png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), QSize(500, 500));
  EXPECT_NE(saved, form.I->Shown().convertToFormat(QImage::Format_RGB32))
      << "the library no longer shows the difference the carried state makes";
}

TEST_F(ExportTest, SvgPicturesOfOneSectionAreByteForByteRepeatable) {
  TForm1& form = OpenOnPlainAfterSets();
  ASSERT_TRUE(form.Export->SavePreviewTo(out_ + "/a.svg"));
  ASSERT_TRUE(form.Export->SavePreviewTo(out_ + "/b.svg"));
  EXPECT_EQ(ReadBytes(out_ + "/a.svg"), ReadBytes(out_ + "/b.svg"));
}

TEST_F(ExportTest, CtrlSAsksForTheNameProposingTheSectionAndAddsTheChosenFiltersExtension) {
  TForm1& form = OpenOnPlainAfterSets();
  bool dialogSeen = false;
  boxes_.OnFileDialog([&](QFileDialog* dialog) {
    dialogSeen = true;
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList({kPngFilter, kSvgFilter}));
    EXPECT_EQ(dialog->selectedNameFilter(), kPngFilter);
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), lib_);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(), "PLAIN.pac.png");
    dialog->setDirectory(out_);
    dialog->selectNameFilter(kSvgFilter);
    dialog->selectFile("drawing");
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(dialogSeen);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(FilesBelow(out_), QStringList({"drawing.svg"}));
  EXPECT_EQ(ReadBytes(out_ + "/drawing.svg"), RendererSection("'PLAIN.pac'", ".svg"));
  EXPECT_EQ(form.statusBar()->currentMessage(), "Preview saved as \"" + out_ + "/drawing.svg\"");

  // The next proposal is in the folder written to.
  boxes_.OnFileDialog([&](QFileDialog* dialog) {
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), out_);
    dialog->reject();
  });
  form.Export->SavePreviewAct->trigger();
  EXPECT_EQ(FilesBelow(out_), QStringList({"drawing.svg"})) << "a rejected dialog wrote a file";
}

TEST_F(ExportTest, SaveFailuresAreShownAndWriteNothing) {
  TForm1& form = OpenOnPlainAfterSets();
  EXPECT_FALSE(form.Export->SavePreviewTo(out_ + "/plain.jpg"));
  EXPECT_FALSE(form.Export->SavePreviewTo(out_ + "/missing/plain.png"));
  const QStringList errors = BoxTexts(QMessageBox::Critical);
  ASSERT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors[0].contains("plain.jpg") && errors[0].contains(".png or .svg"))
      << errors[0].toStdString();
  EXPECT_TRUE(errors[1].contains(out_ + "/missing/plain.png")) << errors[1].toStdString();
  for (const auto& box : boxes_.Seen()) EXPECT_FALSE(box.BusyCursor);
  EXPECT_TRUE(FilesBelow(out_).isEmpty());
}

struct AllCase {
  const char* Name;
  const char* Format;
  bool Symbols;
};

void PrintTo(const AllCase& c, std::ostream* os) {
  *os << c.Name;
}

class ExportAllTest : public ExportTest, public ::testing::WithParamInterface<AllCase> {};

TEST_P(ExportAllTest, WritesWhatTheRendererWritesForTheKindShown) {
  TForm1& form = OpenOnPlainAfterSets();
  if (GetParam().Symbols) ClickRadio(form.TypeObjet_Symbols);
  if (QString(GetParam().Format) == "svg") ChooseSvg();
  const auto carried = CarriedState(form);
  const std::size_t records = form.State().PacRecords.size();

  ASSERT_TRUE(form.Export->ExportAllTo(out_ + "/pictures"));
  EXPECT_TRUE(boxes_.Seen().empty());
  ExpectSameFiles(RendererAll(GetParam().Format, GetParam().Symbols), out_ + "/pictures");
  EXPECT_EQ(CarriedState(form), carried);
  EXPECT_EQ(form.State().PacRecords.size(), records) << "the window's records were added to";
}

// Glyphs the window made earlier, for message boxes and other pictures, must not change the
// pictures it writes later: they stay what tarvik-render writes in a process of its own.
TEST_F(ExportTest, PicturesDoNotDependOnWhatTheWindowDrewBefore) {
  EXPECT_FALSE(OpenOnPlainAfterSets().Export->SavePreviewTo(out_ + "/plain.jpg"));
  form_.reset();
  AddScript("modern_tht.scr", ReadBytes(QStringLiteral(TARVIK_EXAMPLES_DIR "/modern_tht.scr")));
  ASSERT_TRUE(OpenOnFile("modern_tht.scr").Kicad->ExportTo(scratch_.filePath("kicad")));
  EXPECT_EQ(BoxTexts(QMessageBox::Information).size(), 1);
  form_.reset();

  ASSERT_TRUE(OpenOnPlainAfterSets().Export->ExportAllTo(out_ + "/pictures"));
  ExpectSameFiles(RendererAll("png", false), out_ + "/pictures");
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportAllTest,
                         ::testing::Values(AllCase{"PackagesPng", "png", false},
                                           AllCase{"PackagesSvg", "svg", false},
                                           AllCase{"SymbolsPng", "png", true}),
                         CaseName());

TEST_F(ExportTest, ExportAllAsksForTheFolderThroughTheMenu) {
  TForm1& form = OpenOnFile("carry.scr");
  bool dialogSeen = false;
  boxes_.OnFileDialog([&](QFileDialog* dialog) {
    dialogSeen = true;
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), lib_);
    dialog->setDirectory(out_);
    static_cast<QDialog*>(dialog)->accept();
  });
  form.Export->ExportAllAct->trigger();
  ASSERT_TRUE(dialogSeen);
  EXPECT_TRUE(boxes_.Seen().empty());
  ExpectSameFiles(RendererAll("png", false), out_);
  EXPECT_EQ(form.statusBar()->currentMessage(), "4 pictures written to \"" + out_ + "\"");
}

TEST_F(ExportTest, AFolderTypedThatIsNotThereIsMadeOnceTheUserAgrees) {
  TForm1& form = OpenOnFile("carry.scr");
  const QString fresh = out_ + "/new/pictures";
  // The user types the new folder's name in the chooser; refused, the chooser is given up.
  const auto typeInChooser = [&](const QString& name) {
    boxes_.OnFileDialog([this, name](QFileDialog* dialog) {
      if (dialog->property("typedIn").toBool()) return;
      dialog->setProperty("typedIn", true);
      dialog->setDirectory(out_);
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(field, nullptr);
      field->setText(name);
      // Accepted from the event loop, where the watcher answers the question it may ask.
      QTimer::singleShot(0, dialog, [dialog] {
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible()) dialog->reject();
      });
    });
  };

  typeInChooser("new/pictures");
  boxes_.AnswerNextQuestion(QMessageBox::No);
  form.Export->ExportAllAct->trigger();
  ASSERT_EQ(BoxTexts(QMessageBox::Question).size(), 1);
  EXPECT_TRUE(BoxTexts(QMessageBox::Question)[0].contains(fresh))
      << BoxTexts(QMessageBox::Question)[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(out_ + "/new"));

  boxes_.AnswerNextQuestion(QMessageBox::Yes);
  form.Export->ExportAllAct->trigger();
  EXPECT_TRUE(ErrorTexts().isEmpty());
  ExpectSameFiles(RendererAll("png", false), fresh);

  // "Save preview as..." into a folder not there yet.
  typeInChooser("other/R.png");
  boxes_.AnswerNextQuestion(QMessageBox::Yes);
  form.Export->SavePreviewAct->trigger();
  EXPECT_TRUE(ErrorTexts().isEmpty());
  EXPECT_EQ(QImage(out_ + "/other/R.png").size(), QSize(500, 500));
}

TEST_F(ExportTest, CancelStopsBetweenSectionsAndSaysWhatWasWritten) {
  QByteArray many = "Grid mm;\n";
  for (int i = 0; i < 12; ++i) {
    many += "Edit 'P" + QByteArray::number(i) + ".pac';\nWire 0.1 (0 0) (1 0);\n";
  }
  WriteBytes(lib_ + "/many.scr", many);
  TForm1& form = OpenOnFile("many.scr");

  // The user presses Cancel once three pictures are written.
  constexpr int kCancelledAt = 3;
  bool cancelled = false;
  QObject::connect(form.Export, &PictureExport::PictureWritten, &form, [&](int written, int) {
    if (written != kCancelledAt) return;
    auto* progress = form.findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->labelText(), "Exporting sections... 3 of 12");
    progress->findChild<QPushButton*>()->click();
    cancelled = true;
  });
  EXPECT_FALSE(form.Export->ExportAllTo(out_));

  ASSERT_TRUE(cancelled);
  EXPECT_EQ(FilesBelow(out_).size(), kCancelledAt) << "pictures were written after Cancel";
  const QStringList infos = BoxTexts(QMessageBox::Information);
  ASSERT_EQ(infos.size(), 1);
  EXPECT_TRUE(infos[0].contains("3 of 12")) << infos[0].toStdString();
  EXPECT_EQ(form.findChild<QProgressDialog*>(), nullptr) << "the progress outlived the export";
}

// The window goes on handling its events between two pictures: what was posted to it after one
// is done before the next is told.
TEST_F(ExportTest, TheWindowHandlesItsEventsBetweenPictures) {
  TForm1& form = OpenOnFile("carry.scr");
  std::vector<int> toldAt;
  std::vector<int> handledBefore;
  QObject::connect(form.Export, &PictureExport::PictureWritten, &form, [&](int written, int) {
    toldAt.push_back(written);
    QMetaObject::invokeMethod(
        &form, [&handledBefore, written] { handledBefore.push_back(written + 1); },
        Qt::QueuedConnection);
  });
  ASSERT_TRUE(form.Export->ExportAllTo(out_));
  EXPECT_EQ(toldAt, std::vector<int>({1, 2, 3, 4}));
  // The last one posted is handled once the export is over, with the window's next turn.
  EXPECT_EQ(handledBefore, std::vector<int>({2, 3, 4}));
}

struct BlockedCase {
  const char* Name;
  QString Target;    // the folder asked for, below the output folder
  QString Obstacle;  // a file or folder put there first, below the output folder
  bool ObstacleIsDir;
  QString Named;    // what the error names
  QString Written;  // what the error says was written before, if anything
};

void PrintTo(const BlockedCase& c, std::ostream* os) {
  *os << c.Name;
}

class ExportBlockedTest : public ExportTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(ExportBlockedTest, IsShownNamingTheFile) {
  const BlockedCase& c = GetParam();
  if (c.ObstacleIsDir) {
    ASSERT_TRUE(QDir().mkpath(out_ + "/" + c.Obstacle));
  } else {
    WriteBytes(out_ + "/" + c.Obstacle, "in the way");
  }
  TForm1& form = OpenOnFile("carry.scr");
  EXPECT_FALSE(form.Export->ExportAllTo(out_ + "/" + c.Target));
  const QStringList errors = BoxTexts(QMessageBox::Critical);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(out_ + "/" + c.Named)) << errors[0].toStdString();
  if (c.Written.isEmpty()) {
    EXPECT_FALSE(errors[0].contains("written before")) << errors[0].toStdString();
  } else {
    EXPECT_TRUE(errors[0].contains(c.Written)) << errors[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ExportBlockedTest,
    ::testing::Values(BlockedCase{"FileWhereTheFolderGoes", "taken", "taken", false, "taken", ""},
                      BlockedCase{"FolderWhereAPictureGoes", "pics", "pics/PLAIN.pac.png", true,
                                  "pics/PLAIN.pac.png", "1 of 4 pictures"}),
    CaseName());

// Many millimetre packages whose pictures change with the unit: each wire spans several 100-mil
// grid steps in millimetres, and none in mils.
QByteArray ManyPackages(const char* unit, int count, const char* extra) {
  QByteArray script = QByteArray("Grid ") + unit + ";\n";
  for (int i = 0; i < count; ++i) {
    script += "Edit 'P" + QByteArray::number(i) + ".pac';\nLayer 21;\nWire 0.1 (0 0) (" +
              QByteArray::number(10 + i % 5) + " 0);\n";
  }
  return script + extra;
}

TEST_F(ExportTest, AReloadDuringExportAllReachesThePreviewNotThePicturesBeingWritten) {
  constexpr int kPackages = 6;
  constexpr int kRewrittenAfter = 2;
  const QByteArray inMm = ManyPackages("mm", kPackages, "");
  AddScript("many.scr", inMm);
  TForm1& form = OpenOnFile("many.scr");
  ASSERT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 39.37f);
  // What tarvik-render writes for the file as it was when the export started.
  const QString before = scratch_.filePath("before.scr");
  WriteBytes(before, inMm);
  const QString expected = scratch_.filePath("cli-many");
  const RunResult run = RunRenderExe({before, "--all", "-o", expected});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

  // Once two pictures are written, the file is rewritten in mils with one package more, and the
  // export is held there until the window has reloaded it.
  bool reloadedMidway = false;
  QObject::connect(form.Export, &PictureExport::PictureWritten, &form, [&](int written, int) {
    if (written != kRewrittenAfter) return;
    WriteBytes(lib_ + "/many.scr", ManyPackages("mil", kPackages, "Edit 'NEW.pac';\n"));
    reloadedMidway =
        QTest::qWaitFor([&] { return Row(form.LST, "'NEW.pac'") >= 0; }, testing::kEventWaitMs);
  });
  ASSERT_TRUE(form.Export->ExportAllTo(out_));
  ASSERT_TRUE(reloadedMidway) << "the window did not reload the file rewritten during the export";
  EXPECT_FLOAT_EQ(form.PreviewState().ViewDefaults.UnitFactor, 1.0f)
      << "the preview missed the new unit";
  EXPECT_EQ(form.State().GridUnit, kUnitMil);
  ExpectSameFiles(expected, out_);
}

TEST_F(ExportTest, AFileWithoutSectionsOfTheKindShownHasNothingToExport) {
  TForm1& form = OpenOnFile("gates.scr");
  EXPECT_FALSE(form.Export->ExportAllTo(out_));
  const QStringList infos = BoxTexts(QMessageBox::Information);
  ASSERT_EQ(infos.size(), 1);
  EXPECT_EQ(infos[0], "\"gates.scr\" has no packages to export.");
  EXPECT_TRUE(FilesBelow(out_).isEmpty());
}

// The exports of pictures and of a KiCad library, each remembering where it last wrote.
struct RememberedCase {
  std::string Name;
  // Writes into the folder as the export does once the user chose it.
  std::function<bool(TForm1&, const QString&)> WriteTo;
  std::function<QAction*(TForm1&)> Action;
  QString Key;
};

class ExportFolderMemoryTest : public ExportTest,
                               public ::testing::WithParamInterface<RememberedCase> {
 protected:
  // The folder the export's dialog starts in when the user chooses the export.
  QString DialogStart(TForm1& form) {
    QString start;
    boxes_.OnFileDialog([&](QFileDialog* dialog) {
      start = QDir(dialog->directory()).absolutePath();
      dialog->reject();
    });
    GetParam().Action(form)->trigger();
    return start;
  }
};

TEST_P(ExportFolderMemoryTest, TheNextRunsDialogStartsWhereTheLastExportWentWhileItIsThere) {
  const QString last = out_ + "/last";
  ASSERT_TRUE(QDir().mkpath(last));
  {
    TForm1& form = OpenOnFile("carry.scr");
    EXPECT_EQ(DialogStart(form), lib_) << "before any export, the folder listed";
    ASSERT_TRUE(GetParam().WriteTo(form, last)) << ErrorTexts().join('\n').toStdString();
    EXPECT_EQ(DialogStart(form), last);
    Close();
  }
  const QByteArray settings = ReadBytes(SettingsPath());
  EXPECT_TRUE(settings.startsWith("[General]\n")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("\nLastDir=")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("\n" + GetParam().Key.toUtf8() + "=" + last.toUtf8() + "\n"))
      << settings.toStdString();

  EXPECT_EQ(DialogStart(Open()), last) << "the next run forgot where the export went";
  Close();

  // Gone since, or no folder any more: the folder listed, and the entry kept for when it is back.
  ASSERT_TRUE(QDir(last).removeRecursively());
  WriteBytes(last, "now a file");
  EXPECT_EQ(DialogStart(Open()), lib_);
  EXPECT_TRUE(boxes_.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportFolderMemoryTest,
    ::testing::Values(
        RememberedCase{"SavePreview",
                       [](TForm1& form, const QString& folder) {
                         return form.Export->SavePreviewTo(folder + "/shown.png");
                       },
                       [](TForm1& form) { return form.Export->SavePreviewAct; },
                       kLastPictureDirKey},
        RememberedCase{
            "ExportAll",
            [](TForm1& form, const QString& folder) { return form.Export->ExportAllTo(folder); },
            [](TForm1& form) { return form.Export->ExportAllAct; }, kLastPictureDirKey},
        RememberedCase{
            "KicadLibrary",
            [](TForm1& form, const QString& folder) { return form.Kicad->ExportTo(folder); },
            [](TForm1& form) { return form.Kicad->ExportAct; }, kLastKicadDirKey}),
    CaseName());

}  // namespace
}  // namespace tarvik
