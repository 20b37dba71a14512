// The script files and the folders within one folder, as the lists show them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

namespace tarvik {

// The role under which each file list item keeps its name as the file system has it.
inline constexpr int kFileNameBytesRole = Qt::UserRole + 1;

struct FolderListing {
  QStringList Names;            // file names only, decoded for display
  QList<QByteArray> NameBytes;  // the same names as the file system has them
  QString Error;                // names the folder and the reason; empty when the folder was read
  bool Ok() const { return Error.isEmpty(); }
};

// The regular files (or links to them) named as scripts (IsScriptName), sorted by name
// without regard to case, in the folder named by these bytes. A folder that cannot be read gives
// an error and no names.
FolderListing ListScriptFiles(const QByteArray& folder);

// The folders (or links to them) in the folder named by these bytes, sorted as ListScriptFiles
// sorts, the hidden ones (named with a leading dot) after the others.
FolderListing ListSubfolders(const QByteArray& folder);

}  // namespace tarvik
