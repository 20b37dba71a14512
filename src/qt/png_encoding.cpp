#include "qt/png_encoding.h"

#include <png.h>

#include <QBuffer>
#include <QImageWriter>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <vector>

namespace tarvik {
namespace {

constexpr int kMaxPaletteColours = 256;

// The colours of an image when there are few of them, and each pixel's index among them. An
// open-addressed table twice the palette's size keeps the lookup of a pixel to a probe or two.
class Palette {
 public:
  // False as soon as the image turns out to have more colours than a palette holds.
  bool Index(const QImage& image, std::vector<png_byte>& indexes) {
    const int width = image.width();
    indexes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(image.height()));
    png_byte* out = indexes.data();
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      // Runs of one colour are the rule: the index of the last pixel is kept at hand.
      std::uint32_t last = ~row[0];
      int lastIndex = 0;
      for (int x = 0; x < width; ++x) {
        const std::uint32_t rgb = row[x] & 0xFFFFFFu;
        if (rgb != last) {
          lastIndex = Find(rgb);
          if (lastIndex < 0) return false;
          last = rgb;
        }
        *out++ = static_cast<png_byte>(lastIndex);
      }
    }
    return true;
  }

  const std::vector<png_color>& Colours() const { return colours_; }

 private:
  static constexpr std::size_t kSlots = 2 * kMaxPaletteColours;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no RGB value has its top byte set

  int Find(std::uint32_t rgb) {
    std::size_t slot = ((rgb * 2654435761u) >> 23) % kSlots;
    while (keys_[slot] != kEmpty) {
      if (keys_[slot] == rgb) return values_[slot];
      slot = (slot + 1) % kSlots;
    }
    if (colours_.size() == kMaxPaletteColours) return -1;
    keys_[slot] = rgb;
    values_[slot] = static_cast<int>(colours_.size());
    colours_.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                        static_cast<png_byte>(rgb)});
    return values_[slot];
  }

  std::array<std::uint32_t, kSlots> keys_ = Filled();
  std::array<int, kSlots> values_{};
  std::vector<png_color> colours_;

  static std::array<std::uint32_t, kSlots> Filled() {
    std::array<std::uint32_t, kSlots> keys{};
    keys.fill(kEmpty);
    return keys;
  }
};

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp) {}

void RecordError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// What is written: the rows, and the palette when the rows hold indexes into it.
struct PngPicture {
  int Width = 0;
  int Height = 0;
  const std::vector<png_color>* Colours = nullptr;  // null for RGB rows
  std::vector<png_bytep> Rows;
  int DotsPerMeterX = 0;
  int DotsPerMeterY = 0;
};

// Kept free of objects with destructors: libpng leaves on an error by longjmp.
bool WritePicture(png_structp png, png_infop info, const PngPicture& picture) {
  if (setjmp(png_jmpbuf(png))) return false;
  const bool indexed = picture.Colours != nullptr;
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width),
               static_cast<png_uint_32>(picture.Height), 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) {
    png_set_PLTE(png, info, picture.Colours->data(), static_cast<int>(picture.Colours->size()));
  }
  if (picture.DotsPerMeterX > 0 && picture.DotsPerMeterY > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(picture.DotsPerMeterX),
                 static_cast<png_uint_32>(picture.DotsPerMeterY), PNG_RESOLUTION_METER);
  }
  // Measured on generated libraries: a low level of zlib's default matching gives files smaller
  // than Qt's writer gave in a fifth of its time; run-length matching or filtering the indexes
  // made files larger and slower. RGB rows gain from the cheap filter that subtracts the pixel on
  // the left.
  png_set_compression_level(png, 2);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB);
  png_set_rows(png, info, const_cast<png_bytepp>(picture.Rows.data()));
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

std::string EncodeWithQt(const QImage& image, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return writer.errorString().toStdString();
  return {};
}

}  // namespace

std::string EncodePng(const QImage& image, QByteArray& bytes) {
  bytes.clear();
  if (image.isNull() || image.hasAlphaChannel()) return EncodeWithQt(image, bytes);
  const QImage rgb32 =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);

  PngPicture picture;
  picture.Width = rgb32.width();
  picture.Height = rgb32.height();
  picture.DotsPerMeterX = rgb32.dotsPerMeterX();
  picture.DotsPerMeterY = rgb32.dotsPerMeterY();
  Palette palette;
  std::vector<png_byte> pixels;
  const std::size_t width = static_cast<std::size_t>(picture.Width);
  if (palette.Index(rgb32, pixels)) {
    picture.Colours = &palette.Colours();
    for (int y = 0; y < picture.Height; ++y) picture.Rows.push_back(&pixels[y * width]);
  } else {
    pixels.resize(3 * width * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(rgb32.constScanLine(y));
      png_byte* out = &pixels[3 * width * static_cast<std::size_t>(y)];
      picture.Rows.push_back(out);
      for (std::size_t x = 0; x < width; ++x) {
        *out++ = static_cast<png_byte>(row[x] >> 16);
        *out++ = static_cast<png_byte>(row[x] >> 8);
        *out++ = static_cast<png_byte>(row[x]);
      }
    }
  }

  std::string error;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, RecordError, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return "the PNG writer did not start";
  }
  png_set_write_fn(png, &bytes, AppendToBuffer, NoFlush);
  const bool written = WritePicture(png, info, picture);
  png_destroy_write_struct(&png, &info);
  if (!written) {
    bytes.clear();
    return error.empty() ? "the PNG writer failed" : error;
  }
  return {};
}

}  // namespace tarvik
