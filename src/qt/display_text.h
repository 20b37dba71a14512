// Script text and file names are raw bytes; they are decoded only for display: UTF-8 when valid,
// else Latin-1.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik {

QString DisplayText(std::string_view bytes);

// The bytes of a local file name as the file system wants them.
std::string FileNameBytes(const QString& path);
// The same as a path for the standard library's file functions.
std::filesystem::path LocalPath(const QString& path);

}  // namespace tarvik
