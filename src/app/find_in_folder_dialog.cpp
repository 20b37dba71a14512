#include "app/find_in_folder_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/folder_search.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

constexpr int kHitRole = Qt::UserRole;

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
  StatusLbl = new QLabel(this);
  StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
  StatusLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* query = new QHBoxLayout;
  query->addWidget(PatternEdt, 1);
  query->addWidget(FindBtn);
  auto* rows = new QVBoxLayout(this);
  rows->addLayout(query);
  rows->addWidget(HitLst, 1);
  rows->addWidget(StatusLbl);

  connect(PatternEdt, &QLineEdit::returnPressed, this, &FindInFolderDialog::Search);
  connect(FindBtn, &QPushButton::clicked, this, &FindInFolderDialog::Search);
  connect(HitLst, &QListWidget::currentItemChanged, this,
          [this](const QListWidgetItem* item) { ChooseHit(item); });
  connect(HitLst, &QListWidget::itemActivated, this,
          [this](const QListWidgetItem* item) { ChooseHit(item); });
}

void FindInFolderDialog::Open(const QString& proposal) {
  if (!proposal.isEmpty()) PatternEdt->setText(proposal);
  PatternEdt->selectAll();
  show();
  raise();
  activateWindow();
  PatternEdt->setFocus(Qt::ShortcutFocusReason);
}

void FindInFolderDialog::Search() {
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
    auto* item = new QListWidgetItem(DisplayText(hits_[i].File) + QStringLiteral(": ") +
                                     ShownName(hits_[i].Section));
    item->setData(kHitRole, static_cast<qulonglong>(i));
    HitLst->addItem(item);
  }
}

void FindInFolderDialog::ChooseHit(const QListWidgetItem* item) {
  if (item == nullptr) return;
  const auto index = item->data(kHitRole).toULongLong();
  if (index < hits_.size()) emit HitChosen(hits_[index]);
}

}  // namespace tarvik
