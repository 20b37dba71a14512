/*
 * Turns values into the text KiCad's files hold. Lengths and angles become short decimals, strings
 * are quoted and escaped, pin names get overbars, and descriptions are squeezed onto one line. A
 * string that is not valid UTF-8 is read as Latin-1 and re-encoded, so quoted output is always
 * UTF-8. Angles are folded into [0, 360) and rounded to tenths; KicadKeepsAngle tells whether that
 * rounding moves an angle by more than a thousandth of a degree.
 */
#include "core/kicad/kicad_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarvik {
namespace {

constexpr double kWholeTurn = 360;
constexpr double kTenthsPerDegree = 10;

// A number with at most `decimals` digits after the point, trailing zeros dropped.
std::string Fixed(double value, int decimals) {
  // Infinite and NaN values are written as "0".
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // 2.54 at 6 decimals prints "2.540000" and ends as "2.54"; 3.0 ends as "3".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative value prints "-0.000000", which the trimming turns into "-0", written here
  // without its sign.
  if (text == "-0") return "0";
  return text;
}

double AngleInTurn(double degrees) {
  // fmod keeps the dividend's sign, so a negative result is moved up a turn: -90 becomes 270.
  double angle = std::fmod(degrees, kWholeTurn);
  if (angle < 0) angle += kWholeTurn;
  return angle;
}

double RoundedAngle(double degrees) {
  const double angle = std::nearbyint(AngleInTurn(degrees) * kTenthsPerDegree) / kTenthsPerDegree;
  // Rounding can reach a full turn: 359.96 becomes 3599.6, then 3600, then 360, which is folded to
  // 0.
  return angle >= kWholeTurn ? 0 : angle;
}

// The length of the UTF-8 sequence starting at bytes[i], or 0 when none is valid there.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Overlong forms are refused by the lowest value: C0 80 decodes to 0, below 0x80. Surrogates and
  // values above 0x10FFFF are refused too.
  return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}

bool IsUtf8(std::string_view bytes) {
  // An empty string counts as UTF-8.
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // Each high byte becomes two bytes: 0xE9 gives 0xC3 0xA9.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

}  // namespace

std::string KicadMm(double mils) {
  return Fixed(mils * kMmPerMil, 6);
}

std::string KicadAngle(double degrees) {
  return Fixed(RoundedAngle(degrees), 1);
}

// The min over both ways round the circle handles the wrap at 0. For 359.9996, rounding gives 0,
// 359.9996 apart one way and 0.0004 the other, so the angle is kept.
bool KicadKeepsAngle(double degrees) {
  if (!std::isfinite(degrees)) return false;
  const double kept = RoundedAngle(degrees);
  const double wanted = AngleInTurn(degrees);
  const double apart = std::fabs(kept - wanted);
  return std::min(apart, kWholeTurn - apart) < 1e-3;
}

std::string KicadQuoted(std::string_view bytes) {
  const std::string text = IsUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
  std::string quoted = "\"";
  // Only quotes, backslashes, newlines and carriage returns are escaped; tabs and all other bytes
  // pass as they are.
  for (const char c : text) {
    switch (c) {
      case '"':
      case '\\':
        quoted += '\\';
        quoted += c;
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + '"';
}

std::string KicadPinName(std::string_view name) {
  // Everything from the first '@' on is dropped; without '@' the whole name stays.
  name = name.substr(0, name.find('@'));
  std::string shown;
  bool barred = false;
  const auto endBar = [&] {
    // An overbar over nothing is left out.
    if (shown.ends_with("~{")) {
      shown.resize(shown.size() - 2);
    } else {
      shown += '}';
    }
    barred = false;
  };
  // Each '!' opens or closes an overbar: "!RESET!" gives "~{RESET}", and a bar left open is closed
  // at the end, so "!CS" gives "~{CS}". "A!!B" gives "AB".
  for (const char c : name) {
    if (c != '!') {
      shown += c;
    } else if (barred) {
      endBar();
    } else {
      shown += "~{";
      barred = true;
    }
  }
  if (barred) endBar();
  // A name left empty, such as "@3", is written as "~".
  return shown.empty() ? std::string("~") : shown;
}

std::string KicadOneLine(std::string_view bytes, std::size_t maxBytes) {
  std::string line;
  for (const char c : bytes) {
    // A run of blanks becomes one space, and leading blanks are dropped because nothing comes
    // before them.
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!blank) {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (line.size() <= maxBytes) return line;
  constexpr std::string_view kCut = "...";
  // The cut leaves room for "...", so with maxBytes 200 at most 197 bytes stay. With maxBytes of 3
  // or less, only "..." remains.
  std::size_t end = maxBytes > kCut.size() ? maxBytes - kCut.size() : 0;
  // A UTF-8 text is cut before a character, never inside one.
  if (IsUtf8(line)) {
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  }
  line.resize(end);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + std::string(kCut);
}

}  // namespace tarvik
