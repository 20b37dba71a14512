// Nothing is lost while a script is read: a change or a deletion of the file told while its read
// runs is read after it, a read that never ends can be left by closing the window as a window
// manager asks it to, and a window shown again after such a close holds nothing half gone. The
// reads are held at a point each test controls, never timed.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "app/answering_wait.h"
#include "app/folder_listing.h"
#include "app/path_opener.h"
#include "app/picture_export.h"
#include "app/script_loading.h"
#include "app/script_name.h"
#include "app/script_watcher.h"
#include "app/status_notice.h"
#include "window_test.h"

namespace tarvik {
namespace {

using testing::Items;
using testing::WriteBytes;

QByteArray Library(const char* part) {
  return QByteArray("Grid mm;\nEdit '") + part + ".pac';\nWire 0.1 (0 0) (1 0);\n";
}

// Holds the next script read at its start, on the reading thread, until the test lets it go;
// meanwhile the window's own thread runs During, inside the window's wait for the read.
class ReadGate {
 public:
  std::function<void()> During;

  void HoldNext() { hold_ = true; }
  void Release() {
    if (!released_.exchange(true)) release_.set_value();
  }
  bool Released() const { return released_; }
  int Reads() const { return reads_; }

  static ScriptLoading::Reading Reading(const std::shared_ptr<ReadGate>& gate) {
    return [gate](const OpenedScript& file) {
      ++gate->reads_;
      if (gate->hold_.exchange(false)) {
        QMetaObject::invokeMethod(
            qApp, [gate] { gate->During(); }, Qt::QueuedConnection);
        gate->held_.wait();
      }
      return ReadScriptIndex(file);
    };
  }

 private:
  std::atomic<bool> hold_ = false;
  std::atomic<bool> released_ = false;
  std::atomic<int> reads_ = 0;
  std::promise<void> release_;
  std::shared_future<void> held_ = release_.get_future().share();
};

// Asks the window to close as a window manager does, through the window system's queue, where
// Qt counts the request among the user's input. An expose follows it, which is no input: when the
// window takes that one while still open, the close was held back, and onHeldBack runs.
class CloseAsWindowManager : public QObject {
 public:
  CloseAsWindowManager(QWidget& window, std::function<void()> onHeldBack)
      : window_(window), onHeldBack_(std::move(onHeldBack)) {
    window_.windowHandle()->installEventFilter(this);
    QWindowSystemInterface::handleCloseEvent(window_.windowHandle());
    QWindowSystemInterface::handleExposeEvent(window_.windowHandle(),
                                              QRect(QPoint(), window_.size()));
  }
  bool HeldBack() const { return heldBack_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.isVisible() && !heldBack_) {
      heldBack_ = true;
      onHeldBack_();
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> onHeldBack_;
  bool heldBack_ = false;
};

class CloseFollower : public QWidget {
 public:
  bool Closed = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    Closed = true;
    QWidget::closeEvent(event);
  }
};

TEST(RunAnswering, TakesTheWindowManagersCloseWhileTheWorkBlocks) {
  CloseFollower window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto gate = std::make_shared<std::promise<void>>();
  std::shared_future<void> opened = gate->get_future().share();
  std::unique_ptr<CloseAsWindowManager> asked;
  bool heldBack = false;
  QMetaObject::invokeMethod(
      &window,
      [&] { asked = std::make_unique<CloseAsWindowManager>(window, [&] { heldBack = true; }); },
      Qt::QueuedConnection);

  const std::optional<int> result = RunAnswering<int>(
      [opened] {
        opened.wait();
        return 1;
      },
      [&] { return window.Closed || heldBack; });
  EXPECT_FALSE(heldBack) << "the close was held back with the input";
  EXPECT_TRUE(window.Closed);
  EXPECT_FALSE(result.has_value());
  gate->set_value();
}

class ReadingDuringChangeTest : public testing::WindowTest {
 protected:
  void TearDown() override {
    // A read left held ends now; it owns all it uses.
    if (gate_) gate_->Release();
    WindowTest::TearDown();
  }

  ReadGate& GateReads(TForm1& form) {
    gate_ = std::make_shared<ReadGate>();
    form.Loading->SetReading(ReadGate::Reading(gate_));
    return *gate_;
  }

  // Writes the file anew beside it and renames it over the old one, as editors save.
  void Save(const QString& name, const QByteArray& bytes) {
    const QString temporary = lib_ + "/.saving";
    WriteBytes(temporary, bytes);
    ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(),
                          QFile::encodeName(lib_ + "/" + name).constData()),
              0);
  }

  // Lets the held read go once the watcher tells the next change of the file.
  void ReleaseOnNextChange(TForm1& form) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(form.Watcher, &ScriptWatcher::FileChanged, [this, connection] {
      QObject::disconnect(*connection);
      gate_->Release();
    });
  }

  std::shared_ptr<ReadGate> gate_;
};

TEST_F(ReadingDuringChangeTest, AFileSavedWhileItIsReloadedIsReadAgainAfterTheReload) {
  AddScript("lib.scr", Library("FIRST"));
  TForm1& form = OpenOn("lib.scr");
  ASSERT_EQ(Items(form.LST), QStringList{"'FIRST.pac'"});
  ReadGate& gate = GateReads(form);
  Save("lib.scr", Library("SECOND"));
  gate.HoldNext();
  gate.During = [&] {
    Save("lib.scr", Library("THIRD"));
    ReleaseOnNextChange(form);
  };
  // The reload of the second version, as the watcher starts it.
  emit form.Watcher->FileChanged();
  EXPECT_EQ(Items(form.LST), QStringList{"'THIRD.pac'"}) << "the save during the reload was lost";
  EXPECT_EQ(form.windowTitle(), Title("lib.scr", "'THIRD.pac'"));
  EXPECT_GE(gate.Reads(), 2);
}

TEST_F(ReadingDuringChangeTest, ChangesToldWhileAReloadReadsAreReadOnceAfterIt) {
  AddScript("lib.scr", Library("FIRST"));
  TForm1& form = OpenOn("lib.scr");
  ReadGate& gate = GateReads(form);
  gate.HoldNext();
  gate.During = [&] {
    for (int told = 0; told < 3; ++told) emit form.Watcher->FileChanged();
    gate.Release();
  };
  emit form.Watcher->FileChanged();
  EXPECT_EQ(gate.Reads(), 2) << "the held reload, then one read for the three changes told";
  EXPECT_EQ(Items(form.LST), QStringList{"'FIRST.pac'"});
}

TEST_F(ReadingDuringChangeTest, AFileDeletedDuringItsFirstReadIsMarkedDeleted) {
  AddScript("lib.scr", Library("FIRST"));
  TForm1& form = Open();
  form.DirEdt->Choose(lib_);
  ReadGate& gate = GateReads(form);
  gate.HoldNext();
  gate.During = [&] {
    const bool watched = form.Watcher->File() == QFile::encodeName(lib_ + "/lib.scr");
    EXPECT_TRUE(watched) << "the file is watched only once its first read is over";
    ASSERT_TRUE(QFile::remove(lib_ + "/lib.scr"));
    if (watched) {
      ReleaseOnNextChange(form);
    } else {
      gate.Release();
    }
  };
  SelectFile("lib.scr");
  // What was read stays shown, marked as gone.
  EXPECT_EQ(form.windowTitle(), Title("lib.scr", "'FIRST.pac'"));
  EXPECT_EQ(form.Notice->text(), "\"lib.scr\" was deleted; shown as last read");
}

TEST_F(ReadingDuringChangeTest, AReadThatNeverEndsIsLeftByTheWindowManagersClose) {
  AddScript("lib.scr", Library("FIRST"));
  AddScript("other.scr", Library("OTHER"));
  TForm1& form = OpenOn("lib.scr");
  ReadGate& gate = GateReads(form);
  gate.HoldNext();
  std::unique_ptr<CloseAsWindowManager> asked;
  gate.During = [&] {
    asked = std::make_unique<CloseAsWindowManager>(form, [&gate] { gate.Release(); });
  };
  SelectFile("other.scr");
  ASSERT_TRUE(asked);
  EXPECT_FALSE(asked->HeldBack()) << "the close waited for the read";
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(gate.Released());
  asked.reset();
  // Nothing stays of the script let go for the read, nor of the one not read.
  EXPECT_EQ(form.windowTitle(), Title("", ""));
  EXPECT_EQ(form.LST->Count(), 0);
  EXPECT_EQ(form.FileLst->currentItem(), nullptr);
  EXPECT_EQ(form.State().FileLines, nullptr);
  // Saving the preview is refused (the window tells why once it is shown again).
  EXPECT_FALSE(form.Export->SavePreviewTo(scratch_.filePath("preview.png")));
  EXPECT_FALSE(QFile::exists(scratch_.filePath("preview.png")));

  // Shown again, the window may take the first file as it takes the keyboard; whatever it
  // shows, it holds.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const bool loaded = form.State().FileLines != nullptr;
  EXPECT_EQ(form.windowTitle(), loaded ? Title("lib.scr", "'FIRST.pac'") : Title("", ""));
  EXPECT_EQ(form.LST->Count(), loaded ? 1 : 0);
  EXPECT_EQ(form.Export->SavePreviewTo(scratch_.filePath("preview.png")), loaded);

  // And a file chosen loads as ever.
  SelectFile("other.scr");
  EXPECT_EQ(form.windowTitle(), Title("other.scr", "'OTHER.pac'"));
}

// The folder lists, the command line opens and a drop takes the same names as scripts.
TEST_F(ReadingDuringChangeTest, OneRuleTellsAScriptByItsName) {
  struct Case {
    QByteArray Name;
    bool Script;
  };
  const Case cases[] = {
      {"parts.scr", true},
      {"PARTS.SCR", true},
      {"parts.Scr", true},
      {".scr", true},
      {"x.scr.scr", true},
      {"parts.scr.bak", false},
      {"scr", false},
      {"parts_scr", false},
      {"parts.sc", false},
      {"parts.\xc5\xbf"
       "cr",
       false},  // a long s, which Unicode folds to "s"
      {"parts.\xd3"
       "cr",
       false},  // not UTF-8
  };
  const auto pathOf = [this](const Case& c) {
    return QFile::encodeName(lib_).toStdString() + "/" + c.Name.toStdString();
  };
  for (const Case& c : cases)
    std::ofstream(pathOf(c), std::ios::binary) << Library("X").toStdString();
  TForm1& form = Open();
  QList<QByteArray> scripts;
  for (const Case& c : cases) {
    const std::string path = pathOf(c);
    EXPECT_EQ(IsScriptName(c.Name.toStdString()), c.Script) << c.Name.toStdString();
    QMimeData drop;
    // A file manager sends a name that is not UTF-8 percent-encoded as its own bytes.
    drop.setUrls(
        {QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"))});
    EXPECT_EQ(PathOpener::OpenablePath(&drop).has_value(), c.Script) << c.Name.toStdString();
    EXPECT_EQ(form.Opener->Open(QByteArray::fromStdString(path)), c.Script) << c.Name.toStdString();
    if (c.Script) scripts << c.Name;
  }
  QList<QByteArray> listed = ListScriptFiles(QFile::encodeName(lib_)).NameBytes;
  std::sort(listed.begin(), listed.end());
  std::sort(scripts.begin(), scripts.end());
  EXPECT_EQ(listed, scripts);
}

}  // namespace
}  // namespace tarvik
