// The window's menu bar and status line. The menus hold the additions made to the window;
// the controls below keep their places relative to the area that is left.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/mainform.h"

namespace tarvik {

void TForm1::BuildMenus() {
  FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  auto* findMenu = menuBar()->addMenu(QStringLiteral("F&ind"));
  findMenu->setObjectName(QStringLiteral("FindMenu"));
  findMenu->addAction(FocusFilterAct);
  findMenu->addAction(FindInFolderAct);
  ViewMenu = menuBar()->addMenu(QStringLiteral("&View"));
  ViewMenu->setObjectName(QStringLiteral("ViewMenu"));

  CursorLbl = new QLabel(statusBar());
  CursorLbl->setObjectName(QStringLiteral("CursorLbl"));
  // On the right, where messages about exports and reloads, shown on the left, leave it be.
  statusBar()->addPermanentWidget(CursorLbl);
  statusBar()->setSizeGripEnabled(true);
}

}  // namespace tarvik
