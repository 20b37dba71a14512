// PNG encoding of the pictures this program draws, several times faster than Qt's writer: an
// export of a whole library spends most of its time encoding.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

namespace tarvik {

// Encodes an image without transparency as a PNG with an exact palette of 8 bits when it has at
// most 256 colours, as 8-bit RGB otherwise; decoded, it gives back every pixel as it was. Other
// images go through Qt's writer. Returns an error, or an empty text with bytes filled.
std::string EncodePng(const QImage& image, QByteArray& bytes);

}  // namespace tarvik
