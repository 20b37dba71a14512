#include "app/ini_document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvik {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The section name of a "[name]" line, or a null text for any other line.
QString SectionOf(const QByteArray& line) {
  const QByteArray trimmed = line.trimmed();
  if (!trimmed.startsWith('[')) return {};
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return {};
  return QString::fromUtf8(trimmed.mid(1, close - 1)).trimmed();
}

bool IsComment(const QByteArray& trimmed) {
  return trimmed.startsWith(';') || trimmed.startsWith('#');
}

// The key of a "key=value" line, or a null text for any other line.
QString KeyOf(const QByteArray& line) {
  const QByteArray trimmed = line.trimmed();
  if (trimmed.isEmpty() || IsComment(trimmed)) return {};
  const qsizetype eq = trimmed.indexOf('=');
  if (eq <= 0) return {};
  return QString::fromUtf8(trimmed.left(eq)).trimmed();
}

QByteArray ValueOf(const QByteArray& line) {
  QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
    value = value.mid(1, value.size() - 2);
  }
  return value;
}

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

IniReadResult ReadFailure(const QString& path, const QString& reason) {
  IniReadResult result;
  result.Error = QStringLiteral("Cannot read the settings file \"%1\": %2").arg(path, reason);
  return result;
}

QString TooLarge() {
  return QStringLiteral("it is larger than %1 MiB, which no settings file is")
      .arg(kMaxSettingsFileBytes >> 20);
}

}  // namespace

IniDocument IniDocument::Parse(const QByteArray& bytes) {
  IniDocument doc;
  QByteArray text = bytes;
  if (text.startsWith(kUtf8Bom)) {
    doc.utf8Bom_ = true;
    text.remove(0, kUtf8Bom.size());
  }
  qsizetype start = 0;
  bool breakSeen = false;
  while (start < text.size()) {
    qsizetype brk = start;
    while (brk < text.size() && text[brk] != '\n' && text[brk] != '\r') ++brk;
    doc.lines_.push_back(text.mid(start, brk - start));
    if (brk >= text.size()) break;
    const bool crlf = text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n';
    if (!breakSeen) {
      doc.lineBreak_ = crlf ? QByteArray("\r\n") : QByteArray(1, text[brk]);
      breakSeen = true;
    }
    start = brk + (crlf ? 2 : 1);
  }
  return doc;
}

int IniDocument::FindKey(const QString& section, const QString& key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const QString header = SectionOf(lines_[i]);
    if (!header.isNull()) {
      inSection = SameName(header, section);
      continue;
    }
    if (inSection && SameName(KeyOf(lines_[i]), key)) return static_cast<int>(i);
  }
  return -1;
}

bool IniDocument::HasValue(const QString& section, const QString& key) const {
  return FindKey(section, key) >= 0;
}

QString IniDocument::Value(const QString& section, const QString& key,
                           const QString& fallback) const {
  const int line = FindKey(section, key);
  return line >= 0 ? QString::fromUtf8(ValueOf(lines_[line])) : fallback;
}

QByteArray IniDocument::ValueBytes(const QString& section, const QString& key,
                                   const QByteArray& fallback) const {
  const int line = FindKey(section, key);
  return line >= 0 ? ValueOf(lines_[line]) : fallback;
}

bool IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
  return SetValueBytes(section, key, value.toUtf8());
}

bool IniDocument::SetValueBytes(const QString& section, const QString& key,
                                const QByteArray& value) {
  if (value.contains('\n') || value.contains('\r') || value.contains('\0')) return false;
  const int existing = FindKey(section, key);
  if (existing >= 0) {
    // Keep the key as the file spells it.
    lines_[existing] = KeyOf(lines_[existing]).toUtf8() + '=' + value;
    return true;
  }
  const QByteArray entry = key.toUtf8() + '=' + value;
  // After the last non-blank line of the first section of that name.
  int insertAfter = -1;
  bool inSection = false;
  bool sectionFound = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const QString header = SectionOf(lines_[i]);
    if (!header.isNull()) {
      if (sectionFound && inSection) break;
      inSection = SameName(header, section);
      if (inSection) {
        sectionFound = true;
        insertAfter = static_cast<int>(i);
      }
      continue;
    }
    if (inSection && !lines_[i].trimmed().isEmpty()) insertAfter = static_cast<int>(i);
  }
  if (sectionFound) {
    lines_.insert(lines_.begin() + insertAfter + 1, entry);
    return true;
  }
  if (!lines_.empty() && !lines_.back().trimmed().isEmpty()) lines_.emplace_back();
  lines_.push_back('[' + section.toUtf8() + ']');
  lines_.push_back(entry);
  return true;
}

QByteArray IniDocument::ToBytes() const {
  QByteArray bytes;
  if (utf8Bom_) bytes += kUtf8Bom;
  for (const QByteArray& line : lines_) bytes += line + lineBreak_;
  return bytes;
}

QByteArray QuotedWhereNeeded(const QByteArray& value) {
  const bool quotedAlready = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
  if (!quotedAlready && value.trimmed() == value) return value;
  return '"' + value + '"';
}

IniReadResult ReadIniFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return {};
  if (info.isDir()) return ReadFailure(path, QStringLiteral("it is a folder"));
  // Looked at before opening: opening a named pipe would already wait for a writer.
  if (info.exists() && !info.isFile()) {
    return ReadFailure(path, QStringLiteral("it is not a regular file"));
  }
  if (info.size() > kMaxSettingsFileBytes) return ReadFailure(path, TooLarge());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ReadFailure(path, file.errorString());
  // Bounded again while reading, for a file that grows meanwhile.
  const QByteArray bytes = file.read(kMaxSettingsFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return ReadFailure(path, file.errorString());
  if (bytes.size() > kMaxSettingsFileBytes) return ReadFailure(path, TooLarge());
  IniReadResult result;
  result.Document = IniDocument::Parse(bytes);
  return result;
}

QString WriteIniFile(const IniDocument& document, const QString& path) {
  // What a link leads to is written in its place: a device or a pipe there must stay.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    return QStringLiteral("Cannot write the settings file \"%1\": it is not a regular file")
        .arg(path);
  }
  QSaveFile file(path);
  const QByteArray bytes = document.ToBytes();
  // commit() does not look at how flushing its buffer went: after a failed flush (a full disk) it
  // would put an empty or cut file in place of the old one. So the buffer is flushed first; a
  // flush cut short gives no reason, and flushing the rest gives it.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
      !(file.flush() || file.flush()) || !file.commit()) {
    return QStringLiteral("Cannot write the settings file \"%1\": %2")
        .arg(path, file.errorString());
  }
  return {};
}

}  // namespace tarvik
