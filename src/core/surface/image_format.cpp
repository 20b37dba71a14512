/*
 * Maps the two picture formats to their names and extensions and back. Names match in any ASCII
 * case, and any format other than svg is named png.
 */
#include "core/surface/image_format.h"

#include "core/script/utilit.h"

namespace tarvik {

std::string_view ImageFormatName(ImageFormat format) {
  return format == ImageFormat::kSvg ? "svg" : "png";
}

std::string_view ImageExtension(ImageFormat format) {
  return format == ImageFormat::kSvg ? ".svg" : ".png";
}

std::optional<ImageFormat> ImageFormatNamed(std::string_view name) {
  const std::string lower = LowerAscii(name);
  if (lower == ImageFormatName(ImageFormat::kPng)) return ImageFormat::kPng;
  if (lower == ImageFormatName(ImageFormat::kSvg)) return ImageFormat::kSvg;
  return std::nullopt;
}

std::optional<ImageFormat> ImageFormatOfPath(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot that comes before the last slash belongs to a folder, as in "a.b/c", so that path has no
  // extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) {
    return std::nullopt;
  }
  return ImageFormatNamed(path.substr(dot + 1));
}

}  // namespace tarvik
