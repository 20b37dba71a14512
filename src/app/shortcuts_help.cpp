/*
 * Builds the shortcuts list from the window's menus whenever it is shown. Each menu is walked,
 * submenus included, and each action with keys becomes a row of its keys and its plain name; fixed
 * rows for keys that controls own follow. The constructor adds the Help menu; Show makes the
 * dialog on its first call and refreshes its text on every call.
 */
#include "app/shortcuts_help.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace tarvik {
namespace {

using KeyRow = std::pair<QString, QString>;

// Keys that belong to a control rather than to a menu.
const std::vector<KeyRow>& ControlKeys() {
  // Made on first use and kept; these rows always follow the menu rows.
  static const std::vector<KeyRow> kKeys = {
      {QStringLiteral("Up, Down, Page Up, Page Down, Home, End"),
       QStringLiteral("Move through the file list, the part list or the gallery")},
      {QStringLiteral("Letters in a list"),
       QStringLiteral("Go to the name that starts with them (past the quotes of part names)")},
      {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Go to the next or the previous control")},
      {QStringLiteral("Enter in the filter"), QStringLiteral("Go to the part list")},
      {QStringLiteral("Escape in the filter"), QStringLiteral("Empty the filter")},
      {QStringLiteral("Ctrl+C"),
       QStringLiteral("Copy the text selected in the script, else the name chosen in the list")},
      {QStringLiteral("Wheel or Ctrl+wheel over the picture"),
       QStringLiteral("Zoom about the pointer")},
      {QStringLiteral("Middle or left button dragged over the picture"),
       QStringLiteral("Move the picture")},
      {QStringLiteral("Down in Find in folder"), QStringLiteral("Go from the text to the hits")},
      {QStringLiteral("Enter on a hit"), QStringLiteral("Show the hit and close Find in folder")},
  };
  return kKeys;
}

// Text as the table shows it: "&Open folder..." becomes "Open folder".
QString ActionName(const QAction* action) {
  QString name = action->text();
  name.remove(QLatin1Char('&'));
  if (name.endsWith(QStringLiteral("..."))) name.chop(3);
  return name;
}

// The actions with keys of a menu and its submenus, in the order they are shown.
void CollectKeys(const QMenu* menu, std::vector<KeyRow>& rows) {
  // A submenu's own action makes no row, and an action without keys adds none.
  for (const QAction* action : menu->actions()) {
    if (action->menu() != nullptr) {
      CollectKeys(action->menu(), rows);
      continue;
    }
    QStringList keys;
    // Several sequences of one action share a row, joined by commas, in the platform's notation.
    for (const QKeySequence& key : action->shortcuts()) {
      keys << key.toString(QKeySequence::NativeText);
    }
    if (!keys.isEmpty()) rows.emplace_back(keys.join(QStringLiteral(", ")), ActionName(action));
  }
}

QString Row(const KeyRow& row) {
  return QStringLiteral("<tr><td style=\"padding-right:16px\"><b>%1</b></td><td>%2</td></tr>")
      .arg(row.first.toHtmlEscaped(), row.second.toHtmlEscaped());
}

}  // namespace

ShortcutsHelp::ShortcutsHelp(QMainWindow* window) : QObject(window), window_(window) {
  QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  ShowAct = help->addAction(QStringLiteral("Keyboard shortcuts"));
  ShowAct->setObjectName(QStringLiteral("ShortcutsAct"));
  // The platform's standard help key rather than a fixed sequence.
  ShowAct->setShortcut(QKeySequence::HelpContents);
  connect(ShowAct, &QAction::triggered, this, &ShortcutsHelp::Show);
}

// Read from the menu bar on each call, so keys changed since the last showing appear.
QString ShortcutsHelp::Text() const {
  std::vector<KeyRow> rows;
  for (const QAction* menu : window_->menuBar()->actions()) {
    if (menu->menu() != nullptr) CollectKeys(menu->menu(), rows);
  }
  rows.insert(rows.end(), ControlKeys().begin(), ControlKeys().end());
  QString text = QStringLiteral("<table>");
  for (const KeyRow& row : rows) text += Row(row);
  return text + QStringLiteral("</table>");
}

void ShortcutsHelp::Show() {
  // Made once and parented to the window; Close only hides it, so the pointer stays good for later
  // calls.
  if (Dialog == nullptr) {
    Dialog = new QDialog(window_);
    Dialog->setObjectName(QStringLiteral("ShortcutsDlg"));
    Dialog->setWindowTitle(QStringLiteral("Keyboard shortcuts"));
    list_ = new QLabel(Dialog);
    list_->setTextFormat(Qt::RichText);
    list_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, Dialog);
    connect(buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::close);
    auto* rows = new QVBoxLayout(Dialog);
    rows->addWidget(list_);
    rows->addWidget(buttons);
  }
  list_->setText(Text());
  Dialog->show();
  // Brings a dialog that is already open to the front and gives it the keyboard.
  Dialog->raise();
  Dialog->activateWindow();
}

}  // namespace tarvik
