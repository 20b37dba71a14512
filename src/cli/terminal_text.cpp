/*
 * Escapes script bytes for a terminal. TerminalText walks the bytes: printable ASCII and tab pass
 * through, other ASCII controls and DEL become \xHH, and for a byte of 0x80 or above
 * Utf8SequenceLength says whether a whole valid sequence starts there, copied if so. Otherwise
 * only that byte is escaped and the scan resumes at the next, so each byte of a broken sequence is
 * judged on its own.
 */
#include "cli/terminal_text.h"

#include <cstddef>
#include <cstdint>

namespace tarvik {
namespace {

// Length of the valid UTF-8 sequence of two bytes or more starting at bytes[at], or 0.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  // Bytes are read as unsigned so the comparisons with 0xC2 and the like hold where char is
  // signed.
  const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // C0 and C1 leads could only begin overlong two-byte forms, and F5 and above would pass
  // 0x10FFFF, so both are refused here.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid.
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; two-byte overlongs never get
  // here, their leads being refused above.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C2 80 to C2 9F are valid UTF-8 but would reach the terminal as C1 controls.
  const bool c1Control = code >= 0x80 && code <= 0x9F;
  if (overlong || surrogate || c1Control || code > 0x10FFFF) return 0;
  return length;
}

void AppendEscaped(std::string& out, std::uint8_t byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  // The escape byte 0x1B comes out as \x1B.
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0Fu];
}

}  // namespace

std::string TerminalText(std::string_view bytes) {
  std::string out;
  // The result is never shorter than the input, as escapes only lengthen it.
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
        AppendEscaped(out, byte);
      } else {
        out += static_cast<char>(byte);
      }
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) {
      AppendEscaped(out, byte);
      ++i;
      continue;
    }
    out.append(bytes.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace tarvik
