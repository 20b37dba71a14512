// The picture formats the renderer writes, with their names and file-name extensions.
#pragma once

#include <optional>
#include <string_view>

namespace tarvik {

enum class ImageFormat { kPng, kSvg };

// "png" or "svg".
std::string_view ImageFormatName(ImageFormat format);
// ".png" or ".svg".
std::string_view ImageExtension(ImageFormat format);
// The format of a name such as "png" or "SVG", in any case.
std::optional<ImageFormat> ImageFormatNamed(std::string_view name);
// The format a file name asks for by its extension, in any case; none when the last part of the
// path has no extension or an unknown one.
std::optional<ImageFormat> ImageFormatOfPath(std::string_view path);

}  // namespace tarvik
