// Work split into pieces that run side by side, for listings of a large script that would keep
// one core busy while the others wait.
#pragma once

#include <cstddef>
#include <functional>

namespace tarvik {

// How many pieces are worth running at once for this many items, each piece taking at least
// leastPerPiece of them: no more than the machine's cores, nor than kMostPieces, and at least one.
std::size_t PiecesWorthRunning(std::size_t items, std::size_t leastPerPiece);

// Runs work(piece) for every piece in [0, pieces) at once: piece 0 on the calling thread, every
// other on a thread of its own. Returns once all have ended; what the first piece to fail threw is
// thrown again here.
void RunAtOnce(std::size_t pieces, const std::function<void(std::size_t piece)>& work);

// The items [begin, end) of piece `piece` when `items` are split into `pieces` about even pieces.
struct PieceBounds {
  std::size_t Begin = 0;
  std::size_t End = 0;
};
PieceBounds BoundsOfPiece(std::size_t items, std::size_t pieces, std::size_t piece);

inline constexpr std::size_t kMostPieces = 4;

// Runs work(item) for every item in [0, items), in even runs of at least leastPerPiece items at
// once on as many cores as pay. Items must not depend on each other.
template <typename Work>
void ForEachAtOnce(std::size_t items, std::size_t leastPerPiece, const Work& work) {
  const std::size_t pieces = PiecesWorthRunning(items, leastPerPiece);
  RunAtOnce(pieces, [&](std::size_t piece) {
    const PieceBounds bounds = BoundsOfPiece(items, pieces, piece);
    for (std::size_t item = bounds.Begin; item < bounds.End; ++item) work(item);
  });
}

// Records of a listing worth giving a core of their own.
inline constexpr std::size_t kLeastRecordsPerPiece = 4096;

}  // namespace tarvik
