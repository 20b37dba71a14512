// Script text and file names are raw bytes; they are decoded only for display: UTF-8 when valid,
// else Latin-1.
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik {

QString DisplayText(std::string_view bytes);
QString DisplayText(const QByteArray& bytes);

// Names longer than this many characters are shown shortened. No name written by hand comes near
// it; the window system cannot take a title of many megabytes, and laying out such a text for a
// list row would take seconds.
inline constexpr qsizetype kShownNameMax = 1000;

// A name as the title and the lists show it: whole up to kShownNameMax characters, else its
// beginning and its end joined by an ellipsis. Wherever the name is kept, it stays whole.
QString ShownName(const QString& name);

// Texts longer than this many characters are shown cut short at their end: descriptions and
// script lines, which come from the script and can be of any length.
inline constexpr qsizetype kShownTextMax = 4000;

// The text whole up to maxChars characters, else its first maxChars characters and an ellipsis;
// a character outside the basic plane is kept whole or left out.
QString CutShort(const QString& text, qsizetype maxChars = kShownTextMax);
// The same for bytes not yet decoded: at most maxBytes of them are decoded, cut before a UTF-8
// sequence rather than within it, so that laying out the text never costs more than that.
QString DisplayBeginning(std::string_view bytes, std::size_t maxBytes);

// The bytes of a local file name as the file system wants them.
std::string FileNameBytes(const QString& path);
// The same as a path for the standard library's file functions.
std::filesystem::path LocalPath(const QString& path);

// A folder named by its bytes, as Qt's file dialogs can name it: itself, or when its name is not
// UTF-8, the nearest folder above it whose name is.
QString QtFolderName(const QByteArray& folder);

}  // namespace tarvik
