#include "app/find_in_folder_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "app/folder_search.h"
#include "app/window_placement.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

constexpr int kHitRole = Qt::UserRole;
// How many characters of a hit's text are its file's name.
constexpr int kFileLengthRole = Qt::UserRole + 1;
const QString kHitSeparator = QStringLiteral(": ");
// After a hit whose name does not hold the text: its description does.
const QString kDescriptionMark = QStringLiteral(" (description)");

// Draws a hit cut short to the list's width by its file's name.
class HitDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The list's width, not the text's: a long name never widens the list past its view.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {1, QStyledItemDelegate::sizeHint(option, index).height()};
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const int fileLength = index.data(kFileLengthRole).toInt();
    // The room the style leaves for the text, with a few pixels to spare.
    const int room = option->rect.width() - 4 * option->fontMetrics.averageCharWidth();
    option->text =
        HitText(option->text.left(fileLength), option->text.mid(fileLength + kHitSeparator.size()),
                option->fontMetrics, room);
  }
};

QString OutcomeText(const FolderSearchOutcome& outcome, int fileCount) {
  QString text =
      outcome.Cancelled
          ? QStringLiteral("Cancelled after %1 of %2 files: %3 found")
                .arg(outcome.Searched)
                .arg(fileCount)
                .arg(outcome.Hits.size())
          : QStringLiteral("%1 found in %2 files").arg(outcome.Hits.size()).arg(fileCount);
  if (!outcome.Unreadable.isEmpty()) {
    text += QStringLiteral("; %1 unreadable files skipped").arg(outcome.Unreadable.size());
  }
  return text;
}

}  // namespace

QString HitText(const QString& file, const QString& section, const QFontMetrics& metrics,
                int width) {
  const QString whole = file + kHitSeparator + section;
  if (metrics.horizontalAdvance(whole) <= width) return whole;
  const QString tail = kHitSeparator + section;
  // At least a few letters of the file's name stay, and the section's name is cut in its middle
  // only when it does not fit beside them.
  const int fileWidth =
      std::max(width - metrics.horizontalAdvance(tail), metrics.horizontalAdvance(file.left(4)));
  const QString fileShown = metrics.elidedText(file, Qt::ElideMiddle, fileWidth);
  return fileShown +
         metrics.elidedText(tail, Qt::ElideMiddle, width - metrics.horizontalAdvance(fileShown));
}

FindInFolderDialog::FindInFolderDialog(std::function<ScriptFolder()> source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)) {
  setObjectName(QStringLiteral("FindDlg"));
  setWindowTitle(QStringLiteral("Find in folder"));
  resize(420, 360);

  PatternEdt = new QLineEdit(this);
  PatternEdt->setObjectName(QStringLiteral("PatternEdt"));
  PatternEdt->setPlaceholderText(QStringLiteral("Name or description contains"));
  FindBtn = new QPushButton(QStringLiteral("Find"), this);
  FindBtn->setObjectName(QStringLiteral("FindBtn"));
  // Enter belongs to the field and to the hits, not to a default button.
  FindBtn->setAutoDefault(false);
  HitLst = new QListWidget(this);
  HitLst->setObjectName(QStringLiteral("HitLst"));
  HitLst->setUniformItemSizes(true);
  HitLst->setItemDelegate(new HitDelegate(HitLst));
  HitLst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StatusLbl = new QLabel(this);
  StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
  StatusLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  TypingPauseTmr = new QTimer(this);
  TypingPauseTmr->setObjectName(QStringLiteral("TypingPauseTmr"));
  TypingPauseTmr->setSingleShot(true);
  TypingPauseTmr->setInterval(kTypingPause);

  auto* query = new QHBoxLayout;
  query->addWidget(PatternEdt, 1);
  query->addWidget(FindBtn);
  auto* rows = new QVBoxLayout(this);
  rows->addLayout(query);
  rows->addWidget(HitLst, 1);
  rows->addWidget(StatusLbl);

  // Each key typed puts the search off until typing pauses; Enter searches at once.
  connect(PatternEdt, &QLineEdit::textEdited, TypingPauseTmr, qOverload<>(&QTimer::start));
  connect(TypingPauseTmr, &QTimer::timeout, this, &FindInFolderDialog::Search);
  connect(PatternEdt, &QLineEdit::returnPressed, this, &FindInFolderDialog::Search);
  connect(FindBtn, &QPushButton::clicked, this, &FindInFolderDialog::Search);
  connect(HitLst, &QListWidget::currentItemChanged, this,
          [this](const QListWidgetItem* item) { ChooseHit(item); });
  connect(HitLst, &QListWidget::itemActivated, this, [this](const QListWidgetItem* item) {
    ChooseHit(item);
    close();
  });
  PatternEdt->installEventFilter(this);
}

bool FindInFolderDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PatternEdt && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && HitLst->count() > 0) {
    HitLst->setFocus(Qt::TabFocusReason);
    if (HitLst->currentRow() < 0) HitLst->setCurrentRow(0);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FindInFolderDialog::PlaceOverWindow() {
  if (parentWidget() == nullptr) return;
  QWidget* window = parentWidget()->window();
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  // The frame the window manager puts around the dialog is taken to be that of the window.
  const QSize frame = window->frameGeometry().size() - window->size();
  move(CentredOver(size() + frame, window->frameGeometry(), screen->availableGeometry()));
}

void FindInFolderDialog::Open(const QString& proposal) {
  if (!proposal.isEmpty()) PatternEdt->setText(proposal);
  PatternEdt->selectAll();
  if (!isVisible()) PlaceOverWindow();
  show();
  raise();
  activateWindow();
  PatternEdt->setFocus(Qt::ShortcutFocusReason);
}

void FindInFolderDialog::Search() {
  TypingPauseTmr->stop();
  const QString pattern = PatternEdt->text();
  if (searching_ || pattern.isEmpty()) return;
  searching_ = true;
  const ScriptFolder folder = source_();
  const FolderSearchOutcome outcome = SearchFolder(this, folder, pattern, progressDelay_);
  searching_ = false;
  ShowHits(outcome.Hits);
  StatusLbl->setText(OutcomeText(outcome, static_cast<int>(folder.Files.size())));
  StatusLbl->setToolTip(outcome.Unreadable.join(QLatin1Char('\n')));
}

void FindInFolderDialog::ShowHits(const std::vector<SectionPlace>& hits) {
  hits_ = hits;
  const QSignalBlocker quiet(HitLst);
  HitLst->clear();
  for (std::size_t i = 0; i < hits_.size(); ++i) {
    const QString file = DisplayText(hits_[i].File);
    QString text = file + kHitSeparator + ShownName(hits_[i].Section);
    if (hits_[i].ByDescription) text += kDescriptionMark;
    auto* item = new QListWidgetItem(text);
    item->setData(kHitRole, static_cast<qulonglong>(i));
    item->setData(kFileLengthRole, static_cast<int>(file.size()));
    item->setToolTip(item->text());
    HitLst->addItem(item);
  }
}

void FindInFolderDialog::ChooseHit(const QListWidgetItem* item) {
  if (item == nullptr) return;
  const auto index = item->data(kHitRole).toULongLong();
  if (index < hits_.size()) emit HitChosen(hits_[index]);
}

}  // namespace tarvik
