// Script text is raw bytes; it is decoded only for display: UTF-8 when valid, else Latin-1.
#pragma once

#include <QString>
#include <string_view>

namespace tarvik {

QString DisplayText(std::string_view bytes);

// The bytes of a local file name as the file system wants them.
std::string FileNameBytes(const QString& path);

}  // namespace tarvik
