// Searching every script file of a folder for the packages and symbols whose name or description
// contains a text, on the calling thread, one file after another, with a progress dialog that
// can stop it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "app/section_place.h"
#include "core/part_drawing.h"

class QWidget;

namespace tarvik {

struct FolderSearchOutcome {
  std::vector<SectionPlace> Hits;  // in the order of the files, each file's in file order
  QStringList Unreadable;          // why each file that could not be read was skipped
  int Searched = 0;                // files looked at, read or skipped
  bool Cancelled = false;
};

// The folder to search and its script files, as the main window lists them: the names as shown
// and, in the same order, as the file system has them.
struct ScriptFolder {
  QByteArray Path;  // as the file system names it
  QStringList Files;
  QList<QByteArray> FileBytes;
  // The sections listed as this drawing lists them; null: as the classic drawing lists them.
  const PartDrawing* ListedBy = nullptr;
};

// The progress dialog is modal over parent and appears once the search has taken
// progressDelay; its Cancel button stops the search after the current file.
FolderSearchOutcome SearchFolder(QWidget* parent, const ScriptFolder& folder,
                                 const QString& pattern, std::chrono::milliseconds progressDelay);

}  // namespace tarvik
