// Splits a script's text into its lines as it comes, whole or in pieces: a line ends at a CR, an
// LF or a CR LF, and the text at its first NUL. A line may run from one piece into the next.
//
// Most lines of a script matter to a reader only as one more line: the sink tells them by their
// bytes in place (OnlyCounts), and the others are handed to it whole (Line). Finding the breaks 16
// bytes at a time keeps a pass that skips most lines at memory speed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvik {

inline constexpr std::size_t kLineScanBlock = 16;

// Bit i is set when byte i of the block at p is a CR, an LF or a NUL. One compare of 16 bytes at
// a time finds the line breaks several times faster than searching each line for each of the
// three bytes.
inline std::uint32_t BreakMask(const char* p) {
#if defined(__SSE2__)
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i lf = _mm_cmpeq_epi8(block, _mm_set1_epi8('\n'));
  const __m128i cr = _mm_cmpeq_epi8(block, _mm_set1_epi8('\r'));
  const __m128i nul = _mm_cmpeq_epi8(block, _mm_setzero_si128());
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(lf, cr), nul)));
#else
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < kLineScanBlock; ++i) {
    if (p[i] == '\n' || p[i] == '\r' || p[i] == '\0') mask |= 1u << i;
  }
  return mask;
#endif
}

// Sink has:
//   bool OnlyCounts(const char* line, std::size_t size): whether a line lying whole in the piece,
//     without its break, is one to count and no more;
//   void Counted(): such a line passed;
//   void Line(std::string_view line, std::size_t offset, bool inPiece): any other line, without
//     its break, with where its first byte lies in the text; inPiece when it is a view into the
//     piece given, not into a copy;
//   void End(std::size_t end): the text ended at byte end.
template <typename Sink>
class LineSplitter {
 public:
  explicit LineSplitter(Sink& sink) : sink_(sink) {}

  // Splits the next piece of the text, which lies `offset` bytes into it; kLineScanBlock bytes
  // past its end must be readable. False once a NUL has ended the text.
  bool Feed(const char* piece, std::size_t size, std::size_t offset) {
    std::size_t lineStart = 0;
    if (skipLf_ && size > 0) {
      skipLf_ = false;
      if (piece[0] == '\n') lineStart = 1;
    }
    for (std::size_t block = 0; block < size; block += kLineScanBlock) {
      std::uint32_t mask = BreakMask(piece + block);
      if (size - block < kLineScanBlock) mask &= (1u << (size - block)) - 1;  // past the piece
      for (; mask != 0; mask &= mask - 1) {
        const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(mask));
        if (at < lineStart) continue;  // the LF of a CR LF, already passed
        if (piece[at] == '\0') {
          if (at > lineStart || !carried_.empty()) {
            EndLine(piece + lineStart, at - lineStart, offset + lineStart);
          }
          sink_.End(offset + at);
          return false;
        }
        if (carried_.empty() && sink_.OnlyCounts(piece + lineStart, at - lineStart)) {
          sink_.Counted();
        } else {
          EndLine(piece + lineStart, at - lineStart, offset + lineStart);
        }
        lineStart = at + 1;
        if (piece[at] == '\r') {
          if (lineStart == size) {
            skipLf_ = true;  // an LF starting the next piece belongs to this break
          } else if (piece[lineStart] == '\n') {
            ++lineStart;
          }
        }
      }
    }
    if (lineStart < size) {
      if (carried_.empty()) carriedOffset_ = offset + lineStart;
      carried_.append(piece + lineStart, size - lineStart);
    }
    return true;
  }

  // The text ends at `end` without a NUL; a break at its very end adds no line.
  void Finish(std::size_t end) {
    if (!carried_.empty()) EndLine(nullptr, 0, 0);
    sink_.End(end);
  }

 private:
  void EndLine(const char* rest, std::size_t size, std::size_t offset) {
    if (carried_.empty()) {
      sink_.Line(std::string_view(rest, size), offset, true);
      return;
    }
    carried_.append(rest, size);
    sink_.Line(carried_, carriedOffset_, false);
    carried_.clear();
  }

  Sink& sink_;
  bool skipLf_ = false;
  std::string carried_;  // the start of a line that runs on into the next piece
  std::size_t carriedOffset_ = 0;
};

}  // namespace tarvik
