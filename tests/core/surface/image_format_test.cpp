/*
 * Checks that a format is found only from the extension of the last path part, in any letter case,
 * and that each format's name and extension read back as that same format.
 */
#include "core/surface/image_format.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(ImageFormatOfPath, LooksOnlyAtTheLastNamePart) {
  EXPECT_EQ(ImageFormatOfPath("a.png"), ImageFormat::kPng);
  EXPECT_EQ(ImageFormatOfPath("dir.svg/a.PNG"), ImageFormat::kPng);
  EXPECT_EQ(ImageFormatOfPath("a.Svg"), ImageFormat::kSvg);
  EXPECT_EQ(ImageFormatOfPath("dir.png/a"), std::nullopt);
  EXPECT_EQ(ImageFormatOfPath("a.png.bak"), std::nullopt);
  EXPECT_EQ(ImageFormatOfPath("png"), std::nullopt);
}

TEST(ImageFormatNamed, ReadsEitherNameInAnyCaseAndNothingElse) {
  for (const ImageFormat format : {ImageFormat::kPng, ImageFormat::kSvg}) {
    EXPECT_EQ(ImageFormatNamed(ImageFormatName(format)), format);
    // A one-letter stem joined to ImageExtension's text must be accepted, and "xpng" would not be,
    // so that text carries its own leading dot.
    EXPECT_EQ(ImageFormatOfPath("x" + std::string(ImageExtension(format))), format);
  }
  EXPECT_EQ(ImageFormatNamed("SVG"), ImageFormat::kSvg);
  EXPECT_EQ(ImageFormatNamed("gif"), std::nullopt);
  EXPECT_EQ(ImageFormatNamed(""), std::nullopt);
}

}  // namespace
}  // namespace tarvik
