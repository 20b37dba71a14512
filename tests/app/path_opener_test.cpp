// Opening from outside the window: "tarvik FILE.scr" and "tarvik FOLDER", and a script file or a
// folder dropped on the window, names taken as the file system's bytes.
#include "app/path_opener.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <fstream>

#include "app/status_notice.h"
#include "find_test_support.h"

namespace tarvik {
namespace {

using testing::Items;
using testing::WriteBytes;

class PathOpenerTest : public testing::FindingWindowTest {
 protected:
  // Starts the program as "tarvik PATH" does.
  TForm1& StartWith(const QByteArray& path) {
    form_ = std::make_unique<TForm1>(SettingsPath(), path);
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get(), testing::kEventWaitMs));
    return *form_;
  }

  // Leaves the library's passives open at its last package, for the next start to come back to.
  void LeaveAPlace() {
    TForm1& form = OpenOnFile("passives.scr");
    form.LST->SetCurrentRow(3);
    Close();
  }

  // Drags and drops URLs on a widget of the window; true when the drag was taken.
  static bool Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPointF at(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
};

TEST_F(PathOpenerTest, AFileOnTheCommandLineOpensInItsFolderInPlaceOfTheLastPlace) {
  LeaveAPlace();
  TForm1& form = StartWith(QFile::encodeName(lib_ + "/logic.scr"));
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(form.FileLst->currentItem()->text(), "logic.scr");
  EXPECT_EQ(form.windowTitle(), Title("logic.scr", ""));
  EXPECT_TRUE(form.TypeObjet_Packages->isChecked());
  EXPECT_EQ(form.Notice->text(), "No packages in this file; 2 symbols");
}

TEST_F(PathOpenerTest, StartedAsTheProgramIsTheWindowShowsBeforeTheScriptIsRead) {
  LeaveAPlace();
  for (const QByteArray& path : {QFile::encodeName(lib_ + "/logic.scr"), QByteArray()}) {
    form_ =
        std::make_unique<TForm1>(SettingsPath(), path, nullptr, TForm1::StartOpening::kOnceShown);
    form_->show();
    // Shown, and nothing read yet: that waits for the event loop.
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(form_->State().CurFileName.isEmpty());
    EXPECT_EQ(form_->LST->Count(), 0);
    QCoreApplication::processEvents();
    // The script named, then where that run ended.
    EXPECT_EQ(form_->State().CurFileName, "logic.scr");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Close();
  }
}

TEST_F(PathOpenerTest, NamesAreTakenFromTheCurrentFolderAndAsBytes) {
  {
    std::ofstream(QFile::encodeName(lib_).toStdString() + "/caf\xe9.scr", std::ios::binary)
        << "Edit 'LATIN.pac';\nWire 1 (0 0) (1 0);\n";
  }
  const QString current = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(lib_));
  TForm1& form = StartWith("./sub/../caf\xe9.scr");
  QDir::setCurrent(current);
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.windowTitle(), Title(QString::fromLatin1("caf\xe9.scr"), "'LATIN.pac'"));
  EXPECT_EQ(form.State().LastDir, lib_);
}

TEST_F(PathOpenerTest, AFolderOnTheCommandLineIsListedWithNothingLoaded) {
  LeaveAPlace();
  TForm1& form = StartWith(QFile::encodeName(lib_) + "/");
  EXPECT_TRUE(boxes_.Seen().empty());
  EXPECT_EQ(form.State().LastDir, lib_);
  EXPECT_EQ(Items(form.FileLst), QStringList({"logic.scr", "passives.scr"}));
  EXPECT_EQ(form.State().FileLines, nullptr);
  EXPECT_EQ(form.windowTitle(), "Tarvik - V1.0 /  / ");
}

TEST_F(PathOpenerTest, WhatCannotBeOpenedIsToldOverTheWindowWhichStartsAsUsual) {
  LeaveAPlace();
  WriteBytes(lib_ + "/readme.txt", "not a script");
  for (const QString& path : {lib_ + "/gone.scr", lib_ + "/readme.txt"}) {
    boxes_.Forget();
    TForm1& form = StartWith(QFile::encodeName(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes_.Seen().empty(); }, testing::kEventWaitMs));
    EXPECT_TRUE(boxes_.Seen()[0].Text.contains(path)) << boxes_.Seen()[0].Text.toStdString();
    EXPECT_TRUE(boxes_.Seen()[0].OverItsWindow);
    EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'SOT23.pac'"));
    form_.reset();
  }
}

TEST_F(PathOpenerTest, AScriptOrAFolderDroppedOnTheWindowOpens) {
  TForm1& form = Open();
  EXPECT_TRUE(Drop(&form, {QUrl::fromLocalFile(lib_ + "/passives.scr")}));
  EXPECT_EQ(form.windowTitle(), Title("passives.scr", "'C0805.pac'"));

  // Also onto a field that would take the name as text.
  EXPECT_TRUE(Drop(form.FilterEdt, {QUrl::fromLocalFile(lib_ + "/logic.scr")}));
  EXPECT_TRUE(form.FilterEdt->text().isEmpty());
  EXPECT_EQ(form.FileLst->currentItem()->text(), "logic.scr");

  EXPECT_TRUE(Drop(form.PacMemo->viewport(), {QUrl::fromLocalFile(home_)}));
  EXPECT_EQ(form.State().LastDir, home_);

  // A name that is not UTF-8 comes as its bytes, percent-encoded.
  {
    std::ofstream(QFile::encodeName(lib_).toStdString() + "/caf\xe9.scr", std::ios::binary)
        << "Edit 'LATIN.pac';\n";
  }
  const QUrl latin =
      QUrl::fromEncoded("file://" + QUrl::toPercentEncoding(lib_, "/") + "/caf%E9.scr");
  EXPECT_TRUE(Drop(&form, {latin}));
  EXPECT_EQ(form.windowTitle(), Title(QString::fromLatin1("caf\xe9.scr"), "'LATIN.pac'"));

  // Anything else is not taken.
  WriteBytes(lib_ + "/readme.txt", "not a script");
  EXPECT_FALSE(Drop(&form, {QUrl::fromLocalFile(lib_ + "/readme.txt")}));
  EXPECT_FALSE(Drop(&form, {QUrl(QStringLiteral("https://example.org/x.scr"))}));
  EXPECT_TRUE(boxes_.Seen().empty());
}

}  // namespace
}  // namespace tarvik
