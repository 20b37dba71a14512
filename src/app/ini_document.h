// The settings file: an INI text of "[Section]" headers and "key=value" lines. Lines this
// program does not touch (other sections, other keys, comments) are kept as they stand.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tarvik {

class IniDocument {
 public:
  IniDocument() = default;
  // Line breaks may be CR LF, CR or LF; the first one found is used again when writing.
  static IniDocument Parse(const QByteArray& bytes);

  // Section and key names match without regard to case; the first matching key wins. Values are
  // trimmed and lose one pair of surrounding double quotes.
  // Value gives the text as UTF-8, ValueBytes the bytes as they stand (a file or folder name).
  QString Value(const QString& section, const QString& key, const QString& fallback) const;
  QByteArray ValueBytes(const QString& section, const QString& key,
                        const QByteArray& fallback) const;
  bool HasValue(const QString& section, const QString& key) const;

  // Replaces the first matching key line, else adds the key at the end of the section, else adds
  // the section at the end. A value with a line break or a NUL byte cannot be stored: returns
  // false and changes nothing. SetValue writes the text as UTF-8, SetValueBytes the bytes given.
  bool SetValue(const QString& section, const QString& key, const QString& value);
  bool SetValueBytes(const QString& section, const QString& key, const QByteArray& value);

  QByteArray ToBytes() const;

 private:
  // Index of the first line of the key in the section, or -1.
  int FindKey(const QString& section, const QString& key) const;

  std::vector<QByteArray> lines_;
  QByteArray lineBreak_ = "\n";
  bool utf8Bom_ = false;
};

// The value as it must be stored for Value to give it back whole: in double quotes when the
// reader would otherwise trim blanks at its ends or drop a pair of quotes around it, as it is
// otherwise, so that the file keeps the plain form every INI reader understands.
QByteArray QuotedWhereNeeded(const QByteArray& value);

// What reading the settings file gave: the document, or an error naming the file and the reason.
// A file that does not exist yet reads as an empty document without error. Anything but a regular
// file (or a link to one) of at most kMaxSettingsFileBytes is refused unread: a named pipe would
// wait for a writer, a device could be endless.
struct IniReadResult {
  IniDocument Document;
  QString Error;
  bool Ok() const { return Error.isEmpty(); }
};

inline constexpr qint64 kMaxSettingsFileBytes = qint64{16} << 20;

IniReadResult ReadIniFile(const QString& path);

// Writes the whole document through a temporary file that replaces the old one only when
// complete, so a failed write (a full disk above all) leaves the old file as it was. A link is
// followed; anything but a regular file at its end is refused. Returns an
// error naming the file and the reason, or an empty text.
QString WriteIniFile(const IniDocument& document, const QString& path);

}  // namespace tarvik
