#include "qt/display_text.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace tarvik {

QString DisplayText(std::string_view bytes) {
  // Stateless, so that a sequence cut off at the end is an error rather than pending input; a
  // leading byte-order mark is kept as a character, since the bytes are shown as they are.
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString decoded = utf8.decode(view);
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(view);
}

QString DisplayText(const QByteArray& bytes) {
  return DisplayText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString ShownName(const QString& name) {
  if (name.size() <= kShownNameMax) return name;
  const QChar ellipsis(0x2026);
  qsizetype head = (kShownNameMax - 1) / 2;
  qsizetype tail = kShownNameMax - 1 - head;
  // A character outside the basic plane takes two; it is kept whole or left out.
  if (name.at(head).isLowSurrogate()) --head;
  if (name.at(name.size() - tail).isLowSurrogate()) --tail;
  return name.left(head) + ellipsis + name.right(tail);
}

QString CutShort(const QString& text, qsizetype maxChars) {
  if (text.size() <= maxChars) return text;
  qsizetype kept = std::max<qsizetype>(maxChars, 0);
  if (kept > 0 && text.at(kept).isLowSurrogate()) --kept;
  return text.left(kept) + QChar(0x2026);
}

QString DisplayBeginning(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return DisplayText(bytes);
  std::size_t kept = maxBytes;
  // Back to the start of the sequence the cut falls in, at most a sequence's length.
  for (int back = 0;
       back < 3 && kept > 0 && (static_cast<unsigned char>(bytes[kept]) & 0xC0u) == 0x80u; ++back) {
    --kept;
  }
  return DisplayText(bytes.substr(0, kept)) + QChar(0x2026);
}

std::string FileNameBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(FileNameBytes(path));
}

QString QtFolderName(const QByteArray& folder) {
  QByteArray named = folder;
  while (QFile::encodeName(QFile::decodeName(named)) != named) {
    const qsizetype slash = named.lastIndexOf('/');
    named.truncate(slash > 0 ? slash : slash + 1);
  }
  return QFile::decodeName(named);
}

}  // namespace tarvik
