#include "app/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/script_name.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

bool NameOrder(const QString& a, const QString& b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

FolderListing Failure(const QByteArray& folder, const std::error_code& error) {
  FolderListing listing;
  // A NUL byte is shown, where a message box would end the name.
  const QString shown = DisplayText(folder).replace(QChar(u'\0'), QStringLiteral("\\0"));
  listing.Error = QStringLiteral("Cannot open the folder \"%1\": %2")
                      .arg(shown, QString::fromLocal8Bit(error.message()));
  return listing;
}

// The entries of the folder that keep tells to list, sorted as the lists show names.
template <typename Keep>
FolderListing ListEntries(const QByteArray& folder, const Keep& keep) {
  namespace fs = std::filesystem;
  // An empty name is no folder; it must not list the current one.
  if (folder.isEmpty()) {
    return Failure(folder, std::make_error_code(std::errc::no_such_file_or_directory));
  }
  // The file system would take the name as ending at its NUL, and list another folder.
  if (folder.contains('\0')) {
    return Failure(folder, std::make_error_code(std::errc::invalid_argument));
  }
  std::error_code error;
  fs::directory_iterator entries(fs::path(folder.toStdString()), error);
  if (error) return Failure(folder, error);

  struct Entry {
    QString Name;
    QByteArray Bytes;
  };
  std::vector<Entry> found;
  const fs::directory_iterator end;
  for (; entries != end; entries.increment(error)) {
    if (error) return Failure(folder, error);
    // Names that are not valid UTF-8 are shown as Latin-1 but opened by their own bytes.
    const std::string bytes = entries->path().filename().native();
    const QString name = DisplayText(bytes);
    if (keep(bytes, *entries)) found.push_back({name, QByteArray::fromStdString(bytes)});
  }
  if (error) return Failure(folder, error);
  std::sort(found.begin(), found.end(),
            [](const Entry& a, const Entry& b) { return NameOrder(a.Name, b.Name); });
  FolderListing listing;
  for (const Entry& entry : found) {
    listing.Names.append(entry.Name);
    listing.NameBytes.append(entry.Bytes);
  }
  return listing;
}

}  // namespace

FolderListing ListScriptFiles(const QByteArray& folder) {
  return ListEntries(folder,
                     [](const std::string& name, const std::filesystem::directory_entry& entry) {
                       std::error_code typeError;
                       return IsScriptName(name) && entry.is_regular_file(typeError);
                     });
}

FolderListing ListSubfolders(const QByteArray& folder) {
  FolderListing listing =
      ListEntries(folder, [](const std::string&, const std::filesystem::directory_entry& entry) {
        std::error_code typeError;
        return entry.is_directory(typeError);
      });
  // Hidden folders after the others, as they are seldom the ones looked for.
  QStringList names;
  QList<QByteArray> bytes;
  for (const bool hidden : {false, true}) {
    for (qsizetype i = 0; i < listing.Names.size(); ++i) {
      if (listing.Names[i].startsWith(QLatin1Char('.')) != hidden) continue;
      names.append(listing.Names[i]);
      bytes.append(listing.NameBytes[i]);
    }
  }
  listing.Names = names;
  listing.NameBytes = bytes;
  return listing;
}

}  // namespace tarvik
