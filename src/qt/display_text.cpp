#include "qt/display_text.h"

#include <QFile>
#include <QStringDecoder>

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

std::string FileNameBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(FileNameBytes(path));
}

}  // namespace tarvik
