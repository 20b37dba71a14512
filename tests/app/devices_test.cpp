// Devices in the window: a third kind offered while the complete drawing is on, kept across a
// restart; a device listed, drawn and exported as tarvik-render draws it; its connections
// picked from a list, by keys or by a click on a pin or a pad, and marked in the picture; found
// in the folder; and what it lacks told in the status line.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "../cli/render_process.h"
#include "app/complete_drawing.h"
#include "app/connection_picker.h"
#include "app/find_in_folder_dialog.h"
#include "app/picture_export.h"
#include "app/preview_picture.h"
#include "app/room_sharing.h"
#include "app/script_loading.h"
#include "app/section_gallery.h"
#include "app/status_notice.h"
#include "app/thumbnail_gallery.h"
#include "app/thumbnail_source.h"
#include "core/complete/connection_mark.h"
#include "core/complete/device_picture.h"
#include "core/complete/layer_roles.h"
#include "window_test.h"

namespace tarvik {
namespace {

using cli_test::FilesBelow;
using cli_test::RunRenderExe;
using cli_test::RunResult;
using testing::ClickItem;
using testing::ClickRadio;
using testing::Items;
using testing::ReadBytes;
using testing::Row;
using testing::WriteBytes;

// A gate of two pins, a package of two pads, a device joining them, and a device whose symbol
// and package are not in the script.
const QByteArray kLibrary =
    "Grid mil;\n"
    "Edit 'GATE.sym';\n"
    "Layer 94;\n"
    "Wire 10 (-100 -100) (100 -100) (100 100) (-100 100) (-100 -100);\n"
    "Pin 'IN' In None Short R0 Both 0 (-200 0);\n"
    "Pin 'OUT' Out None Short R180 Both 0 (200 0);\n"
    "Edit 'TWO.pac';\n"
    "Pad '1' 60 (0 0);\n"
    "Pad '2' 60 (200 0);\n"
    "Edit 'BUF.dev';\n"
    "Description 'a buffer gate';\n"
    "Prefix 'U';\n"
    "Add GATE 'G' Next 0 (0 0);\n"
    "Package 'TWO';\n"
    "Connect 'G.IN' '1' 'G.OUT' '2';\n"
    "Edit 'LOST.dev';\n"
    "Add NOWHERE 'A' Next 0 (0 0);\n"
    "Package 'GONE';\n";

QImage Rgb(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

int PixelsOf(const QImage& image, Colour colour) {
  const QImage rgb = Rgb(image);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) count += (rgb.pixel(x, y) & 0xFFFFFF) == colour;
  }
  return count;
}

bool IsMark(QRgb pixel) {
  return (pixel & 0xFFFFFF) == kConnectionMarkColour;
}

// The pixels of the mark's colour: how many lie within a ring's reach of the places, and how
// many elsewhere.
struct MarkPixels {
  std::vector<int> Near;  // one count a place
  int Elsewhere = 0;
};

MarkPixels MarkAt(const QImage& image, const std::vector<PicturePoint>& places) {
  const QImage rgb = Rgb(image);
  const double reach = kConnectionMarkRadius + kConnectionMarkPen + 1;
  MarkPixels found;
  found.Near.assign(places.size(), 0);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      if (!IsMark(rgb.pixel(x, y))) continue;
      bool near = false;
      for (std::size_t i = 0; i < places.size(); ++i) {
        if (std::hypot(x - places[i].X, y - places[i].Y) <= reach) {
          ++found.Near[i];
          near = true;
        }
      }
      if (!near) ++found.Elsewhere;
    }
  }
  return found;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

class DevicesTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("lib.scr", kLibrary);
  }

  static void ChooseComplete(TForm1& form, bool on) {
    if (form.Complete->CompleteAct->isChecked() != on) form.Complete->CompleteAct->trigger();
    ASSERT_EQ(form.Complete->On(), on);
  }

  // The window on lib.scr, the complete drawing on, the device BUF.dev shown.
  TForm1& OpenOnDevice() {
    TForm1& form = OpenOn("lib.scr");
    ChooseComplete(form, true);
    ClickRadio(form.TypeObjet_Devices);
    ClickItem(form.LST, Row(form.LST, "'BUF.dev'"));
    return form;
  }

  QString CliPath(const QString& name) const { return scratch_.filePath("cli-" + name); }
};

TEST_F(DevicesTest, TheDevicesButtonShowsWhileTheCompleteDrawingIsOn) {
  TForm1& form = OpenOn("lib.scr");
  const QRect kindBox = form.TypeObjet_RG->geometry();
  const QRect list = form.LST->geometry();
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  EXPECT_FALSE(form.TypeObjet_Devices->isVisible());
  EXPECT_TRUE(form.TypeObjet_RG->toolTip().contains("Ctrl+D"))
      << form.TypeObjet_RG->toolTip().toStdString();

  // The box grows by the devices' row, the list moves down by as much and keeps its bottom.
  ChooseComplete(form, true);
  ASSERT_TRUE(form.TypeObjet_Devices->isVisible());
  EXPECT_TRUE(form.TypeObjet_RG->toolTip().isEmpty());
  const int row = form.TypeObjet_RG->height() - kindBox.height();
  EXPECT_GE(row, form.TypeObjet_Devices->sizeHint().height());
  EXPECT_EQ(form.TypeObjet_RG->geometry(), kindBox.adjusted(0, 0, 0, row));
  EXPECT_EQ(form.LST->geometry(), list.adjusted(0, row, 0, 0));
  const QRadioButton* kinds[] = {form.TypeObjet_Packages, form.TypeObjet_Symbols,
                                 form.TypeObjet_Devices};
  for (const QRadioButton* kind : kinds) {
    EXPECT_TRUE(form.TypeObjet_RG->rect().contains(kind->geometry())) << kind->text().toStdString();
    EXPECT_GE(kind->height(), kind->sizeHint().height() - 1) << kind->text().toStdString();
  }
  EXPECT_LE(kinds[0]->geometry().bottom(), kinds[1]->y());
  EXPECT_LE(kinds[1]->geometry().bottom(), kinds[2]->y());
  ClickRadio(form.TypeObjet_Devices);
  EXPECT_EQ(Items(form.LST), QStringList({"'BUF.dev'", "'LOST.dev'"}));
  EXPECT_EQ(form.windowTitle(), Title("lib.scr", "'BUF.dev'"));

  // Back in the classic drawing, which lists no devices: packages, and the status line says so.
  ChooseComplete(form, false);
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  EXPECT_FALSE(form.TypeObjet_Devices->isChecked());
  EXPECT_FALSE(form.TypeObjet_Devices->isVisible());
  // The connections' dock went with the device: the room it leaves is shared out from the event
  // loop.
  QApplication::processEvents();
  EXPECT_EQ(form.TypeObjet_RG->geometry(), kindBox);
  EXPECT_EQ(form.LST->geometry(), list);
  EXPECT_EQ(Items(form.LST), QStringList({"'TWO.pac'"}));
  const QString said = form.statusBar()->currentMessage();
  EXPECT_TRUE(said.contains("devices") && said.contains("packages")) << said.toStdString();
}

TEST_F(DevicesTest, TheKindIsKeptAcrossARestartAndDevicesNeedTheCompleteDrawing) {
  OpenOnDevice();
  Close();
  const QByteArray saved = ReadBytes(SettingsPath());
  EXPECT_TRUE(saved.contains("LastKind=Devices")) << saved.toStdString();

  TForm1& again = Open();
  EXPECT_TRUE(again.TypeObjet_Devices->isChecked());
  ASSERT_GE(again.LST->CurrentRow(), 0);
  EXPECT_EQ(again.LST->CurrentText(), "'BUF.dev'");
  Close();

  // Kept as devices with the classic drawing chosen (a file edited, an older run's): packages.
  QByteArray classic = ReadBytes(SettingsPath());
  classic.replace("CompleteDrawing=1", "CompleteDrawing=0");
  testing::WriteBytes(SettingsPath(), classic);
  TForm1& third = Open();
  EXPECT_FALSE(third.Complete->On());
  EXPECT_TRUE(third.TypeObjet_Packages->isChecked());
  EXPECT_EQ(Items(third.LST), QStringList({"'TWO.pac'"}));
}

TEST_F(DevicesTest, AFirstRunStartsOnPackages) {
  TForm1& form = OpenOn("lib.scr");
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  Close();
  EXPECT_TRUE(ReadBytes(SettingsPath()).contains("LastKind=Packages"));
}

TEST_F(DevicesTest, ADeviceShowsItsLinesItsPictureAndItsConnections) {
  TForm1& form = OpenOnDevice();
  EXPECT_TRUE(form.PacMemo->toPlainText().contains("Connect 'G.IN' '1' 'G.OUT' '2';"))
      << form.PacMemo->toPlainText().toStdString();
  const RunResult run = RunRenderExe({lib_ + "/lib.scr", "--section", "BUF.dev", "--complete",
                                      "--devices", "-o", CliPath("BUF.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(Rgb(form.I->Shown()), Rgb(QImage(CliPath("BUF.png"))));

  EXPECT_TRUE(form.Connections->Dock->isVisible());
  // The list is no wider than its connections need: the picture keeps its room.
  EXPECT_LT(form.Connections->Dock->width(), form.SB->width() / 2);
  EXPECT_EQ(Items(form.Connections->ConnectionLst), QStringList({"G.IN  ->  1", "G.OUT  ->  2"}));
  EXPECT_TRUE(form.Connections->PickAct->isEnabled());

  // A package has no connections: the list goes.
  ChooseComplete(form, true);
  ClickRadio(form.TypeObjet_Packages);
  EXPECT_FALSE(form.Connections->Dock->isVisible());
  EXPECT_FALSE(form.Connections->PickAct->isEnabled());
  EXPECT_EQ(form.Connections->ConnectionLst->count(), 0);
}

TEST_F(DevicesTest, TheConnectionsGiveWayToThePictureAsTheWindowNarrows) {
  TForm1& form = OpenOnDevice();
  ASSERT_TRUE(form.Connections->Dock->isVisible());
  const int least = RoomSharing::kLegendLeast;
  form.resize(RoomSharing::kPictureClaim + 96 + least + 10, 560);
  QApplication::processEvents();
  EXPECT_LE(form.Connections->Dock->width(), least + 10);
  EXPECT_GE(form.SB->width(), RoomSharing::kPictureClaim - 10);
  // Wider, the list has its width again.
  form.resize(1400, 560);
  QApplication::processEvents();
  EXPECT_GT(form.Connections->Dock->width(), least + 10);
}

TEST_F(DevicesTest, AnotherVariantDrawsItsPackageAndItsConnections) {
  // BUF in two variants: on TWO, and on ONE, a package of one pad whose pins both go to it.
  AddScript("variants.scr", kLibrary +
                                "Edit 'ONE.pac';\nSmd 'A' 40 40 (0 0);\n"
                                "Edit 'BUF2.dev';\n"
                                "Add GATE 'G' Next 0 (0 0);\n"
                                "Package 'TWO' 'T';\n"
                                "Connect 'G.IN' '1' 'G.OUT' '2';\n"
                                "Package 'ONE' 'O';\n"
                                "Connect 'G.IN' 'A' 'G.OUT' 'A';\n");
  TForm1& form = OpenOn("variants.scr");
  ChooseComplete(form, true);
  ClickRadio(form.TypeObjet_Devices);
  ClickItem(form.LST, Row(form.LST, "'BUF2.dev'"));
  QComboBox* variants = form.Connections->VariantBox;
  ASSERT_TRUE(variants->isVisible());
  EXPECT_EQ(variants->count(), 2);
  EXPECT_EQ(variants->itemText(1), "ONE (variant O)");
  EXPECT_EQ(variants->currentIndex(), 0);
  // The box gives way with its panel, as the list does.
  form.resize(RoomSharing::kPictureClaim + 96 + RoomSharing::kLegendLeast + 10, 560);
  QApplication::processEvents();
  EXPECT_LE(form.Connections->Dock->width(), RoomSharing::kLegendLeast + 10);
  const QImage first = Rgb(form.I->Shown());
  const QString firstSaved = scratch_.filePath("first.png");
  ASSERT_TRUE(form.Export->SavePreviewTo(firstSaved));
  const RunResult cli = RunRenderExe({lib_ + "/variants.scr", "--section", "BUF2.dev", "--complete",
                                      "--devices", "-o", CliPath("BUF2.png")});
  ASSERT_EQ(cli.ExitCode, 0) << cli.Err.toStdString();
  EXPECT_EQ(ReadBytes(firstSaved), ReadBytes(CliPath("BUF2.png")));

  // Down on the box draws the second variant: its package, its connections, none picked.
  form.Connections->ConnectionLst->setCurrentRow(0);
  QTest::keyClick(variants, Qt::Key_Down);
  EXPECT_EQ(variants->currentIndex(), 1);
  EXPECT_EQ(form.Complete->Current().Drawn().Variant, 1u);
  EXPECT_EQ(Items(form.Connections->ConnectionLst), QStringList({"G.IN  ->  A", "G.OUT  ->  A"}));
  EXPECT_EQ(form.Connections->Picked(), std::nullopt);
  EXPECT_NE(Rgb(form.I->Shown()), first);
  EXPECT_EQ(form.State().CurItemName, "'BUF2.dev'");
  // Saved, the preview is the variant shown.
  const QString secondSaved = scratch_.filePath("second.png");
  ASSERT_TRUE(form.Export->SavePreviewTo(secondSaved));
  EXPECT_NE(ReadBytes(secondSaved), ReadBytes(firstSaved));

  // Read again after a save, the variant stays; another device starts on its first.
  const int loads = form.Loading->Loads();
  WriteBytes(lib_ + "/variants.scr", ReadBytes(lib_ + "/variants.scr") + "Edit 'MORE.pac';\n");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return form.Loading->Loads() > loads; }, testing::kEventWaitMs));
  EXPECT_EQ(form.Complete->Current().Drawn().Variant, 1u);
  EXPECT_EQ(variants->currentIndex(), 1);
  ClickItem(form.LST, Row(form.LST, "'BUF.dev'"));
  EXPECT_FALSE(variants->isVisible());
  ClickItem(form.LST, Row(form.LST, "'BUF2.dev'"));
  EXPECT_EQ(variants->currentIndex(), 0);
  EXPECT_EQ(Rgb(form.I->Shown()), first);
}

TEST_F(DevicesTest, ExportsWriteTheDevicesAsTheRendererDoes) {
  TForm1& form = OpenOnDevice();
  const QString saved = scratch_.filePath("buf.png");
  ASSERT_TRUE(form.Export->SavePreviewTo(saved));
  const RunResult one = RunRenderExe({lib_ + "/lib.scr", "--section", "BUF.dev", "--complete",
                                      "--devices", "-o", CliPath("BUF.png")});
  ASSERT_EQ(one.ExitCode, 0) << one.Err.toStdString();
  EXPECT_EQ(ReadBytes(saved), ReadBytes(CliPath("BUF.png")));

  const QString windowAll = scratch_.filePath("window-all");
  ASSERT_TRUE(form.Export->ExportAllTo(windowAll));
  const RunResult all =
      RunRenderExe({lib_ + "/lib.scr", "--all", "--complete", "--devices", "-o", CliPath("all")});
  ASSERT_EQ(all.ExitCode, 0) << all.Err.toStdString();
  const QStringList files = FilesBelow(CliPath("all"));
  EXPECT_EQ(files, QStringList({"BUF.dev.png", "LOST.dev.png"}));
  EXPECT_EQ(FilesBelow(windowAll), files);
  for (const QString& file : files) {
    EXPECT_EQ(ReadBytes(windowAll + "/" + file), ReadBytes(CliPath("all") + "/" + file))
        << file.toStdString();
  }
}

TEST_F(DevicesTest, TheGalleryShowsTheDevicesAsTheRendererDrawsThem) {
  TForm1& form = OpenOnDevice();
  form.Thumbnails->GalleryBesideAct->trigger();
  ASSERT_EQ(form.Thumbnails->View->model()->rowCount(), 2);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QApplication::processEvents();
        return !form.Thumbnails->View->Drawing() &&
               form.Thumbnails->View->Thumbnails().Count() == 2;
      },
      testing::kEventWaitMs));
  const auto record = form.LST->ItemRecord(0);
  const QImage* thumbnail = form.Thumbnails->View->Thumbnails().Find(record, 1);
  ASSERT_NE(thumbnail, nullptr);
  const RunResult run = RunRenderExe({lib_ + "/lib.scr", "--section", "BUF.dev", "--complete",
                                      "--devices", "-o", CliPath("BUF.png")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QImage expected = QImage(CliPath("BUF.png"))
                              .scaled(ThumbnailSource::kSide, ThumbnailSource::kSide,
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_EQ(Rgb(*thumbnail), Rgb(expected));
}

TEST_F(DevicesTest, PickingAConnectionMarksItsPinAndItsPad) {
  TForm1& form = OpenOnDevice();
  const QImage unmarked = Rgb(form.I->Shown());
  const std::vector<PartConnection> connections = form.Complete->Current().Drawn().Connections;
  ASSERT_EQ(connections.size(), 2u);
  for (const PartConnection& connection : connections) {
    ASSERT_TRUE(connection.PinAt.has_value()) << connection.Pin;
    ASSERT_EQ(connection.PadsAt.size(), 1u) << connection.Pads;
  }
  // The pins lie on the gate's two sides, the pads on the package beside it to the right.
  EXPECT_LT(connections[0].PinAt->X, connections[1].PinAt->X);
  EXPECT_LT(connections[0].PadsAt[0].X, connections[1].PadsAt[0].X);
  EXPECT_GT(connections[0].PadsAt[0].X, connections[1].PinAt->X);
  EXPECT_EQ(MarkAt(unmarked, {}).Elsewhere, 0);

  // Ctrl+K brings the keys to the list and picks the first connection.
  QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(form.Connections->ConnectionLst->hasFocus());
  ASSERT_EQ(form.Connections->Picked(), std::optional<std::size_t>(0));
  const MarkPixels first =
      MarkAt(form.I->Shown(), {*connections[0].PinAt, connections[0].PadsAt[0]});
  EXPECT_GT(first.Near[0], 0) << "the pin G.IN is not marked";
  EXPECT_GT(first.Near[1], 0) << "the pad 1 is not marked";
  EXPECT_EQ(first.Elsewhere, 0);

  // Down picks the next one: its pin and pad are marked, and only they.
  QTest::keyClick(form.Connections->ConnectionLst, Qt::Key_Down);
  ASSERT_EQ(form.Connections->Picked(), std::optional<std::size_t>(1));
  const MarkPixels second =
      MarkAt(form.I->Shown(), {*connections[1].PinAt, connections[1].PadsAt[0]});
  EXPECT_GT(second.Near[0], 0);
  EXPECT_GT(second.Near[1], 0);
  EXPECT_EQ(second.Elsewhere, 0);

  // Picking none gives back the picture exactly.
  form.Connections->ConnectionLst->setCurrentRow(-1);
  EXPECT_EQ(Rgb(form.I->Shown()), unmarked);

  // A click on the first pad picks its connection.
  const double zoom = form.I->Zoom();
  const QPointF pad(connections[0].PadsAt[0].X * zoom, connections[0].PadsAt[0].Y * zoom);
  SendMouse(form.I, QEvent::MouseButtonPress, pad);
  SendMouse(form.I, QEvent::MouseButtonRelease, pad);
  EXPECT_EQ(form.Connections->Picked(), std::optional<std::size_t>(0));
  EXPECT_GT(MarkAt(form.I->Shown(), {connections[0].PadsAt[0]}).Near[0], 0);

  // Another part is drawn unmarked.
  ClickItem(form.LST, Row(form.LST, "'LOST.dev'"));
  ClickItem(form.LST, Row(form.LST, "'BUF.dev'"));
  EXPECT_EQ(form.Connections->Picked(), std::nullopt);
  EXPECT_EQ(Rgb(form.I->Shown()), unmarked);
}

TEST_F(DevicesTest, TheConnectionPickedStaysPickedWhenTheFileIsReadAgain) {
  TForm1& form = OpenOnDevice();
  form.Connections->ConnectionLst->setCurrentRow(1);
  ASSERT_EQ(form.Connections->Picked(), std::optional<std::size_t>(1));
  const QImage marked = Rgb(form.I->Shown());
  const int loads = form.Loading->Loads();

  // Saved again with a line added at its end: the device and its connections are as they were.
  WriteBytes(lib_ + "/lib.scr", kLibrary + "Edit 'MORE.pac';\n");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return form.Loading->Loads() > loads; }, testing::kEventWaitMs));
  EXPECT_EQ(form.State().CurItemName, "'BUF.dev'");
  EXPECT_EQ(form.Connections->Picked(), std::optional<std::size_t>(1));
  EXPECT_EQ(Rgb(form.I->Shown()), marked);
}

TEST_F(DevicesTest, FindInFolderFindsDevicesByNameAndDescriptionAndOpensThem) {
  TForm1& form = OpenOn("lib.scr");
  FindInFolderDialog& dialog = *form.FindDlg;
  dialog.PatternEdt->setText("buffer gate");
  dialog.Search();
  EXPECT_EQ(dialog.HitLst->count(), 0) << "the classic drawing lists no devices";

  ChooseComplete(form, true);
  dialog.Search();
  ASSERT_EQ(Items(dialog.HitLst), QStringList({"lib.scr: 'BUF.dev' (description)"}));
  dialog.PatternEdt->setText("lost");
  dialog.Search();
  ASSERT_EQ(Items(dialog.HitLst), QStringList({"lib.scr: 'LOST.dev'"}));
  dialog.HitLst->setCurrentRow(0);
  QTest::keyClick(dialog.HitLst, Qt::Key_Return);
  EXPECT_TRUE(form.TypeObjet_Devices->isChecked());
  ASSERT_GE(form.LST->CurrentRow(), 0);
  EXPECT_EQ(form.LST->CurrentText(), "'LOST.dev'");
  dialog.close();
}

TEST_F(DevicesTest, ADeviceLackingItsSymbolAndPackageSaysWhichAndDrawsTheRest) {
  TForm1& form = OpenOnDevice();
  EXPECT_FALSE(form.Notice->text().contains("Not in this script"))
      << form.Notice->text().toStdString();
  ClickItem(form.LST, Row(form.LST, "'LOST.dev'"));
  const QString note = form.Notice->text();
  EXPECT_TRUE(note.contains("symbol NOWHERE of gate A")) << note.toStdString();
  EXPECT_TRUE(note.contains("package GONE")) << note.toStdString();
  // The rest is drawn: its gate's name and its table.
  for (const int layer : {kGateNameLayer, kDeviceTableLayer}) {
    EXPECT_GT(PixelsOf(form.I->Shown(), CompleteLayerColour(layer)), 0) << "layer " << layer;
  }
  EXPECT_FALSE(form.Connections->Dock->isVisible());

  ClickItem(form.LST, Row(form.LST, "'BUF.dev'"));
  EXPECT_FALSE(form.Notice->text().contains("Not in this script"));
}

}  // namespace
}  // namespace tarvik
