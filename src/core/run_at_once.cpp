/*
 * Splits a range of items into near-equal pieces and runs them on threads at once.
 * PiecesWorthRunning chooses the piece count, BoundsOfPiece gives each piece its items, and
 * RunAtOnce runs every piece, joins them and rethrows the first failure.
 */
#include "core/run_at_once.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvik {

std::size_t PiecesWorthRunning(std::size_t items, std::size_t leastPerPiece) {
  // hardware_concurrency may report 0 when it cannot tell; max raises that to 1.
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  // For example, 10000 items at 4096 each is worth 2 pieces. Fewer items than leastPerPiece gives
  // 0, which the clamp raises to 1.
  const std::size_t worth = leastPerPiece == 0 ? items : items / leastPerPiece;
  return std::clamp<std::size_t>(std::min({cores, kMostPieces, worth}), 1, kMostPieces);
}

void RunAtOnce(std::size_t pieces, const std::function<void(std::size_t piece)>& work) {
  std::mutex failing;
  std::exception_ptr failed;
  const auto run = [&](std::size_t piece) {
    try {
      work(piece);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(failing);
      // Only the first exception caught is kept; any later ones are dropped.
      if (!failed) failed = std::current_exception();
    }
  };
  {
    // The jthreads join when this block ends, so failed is read only after every piece has
    // finished.
    std::vector<std::jthread> others;
    others.reserve(pieces > 0 ? pieces - 1 : 0);
    for (std::size_t piece = 1; piece < pieces; ++piece) others.emplace_back(run, piece);
    if (pieces > 0) run(0);
  }
  if (failed) std::rethrow_exception(failed);
}

PieceBounds BoundsOfPiece(std::size_t items, std::size_t pieces, std::size_t piece) {
  if (pieces == 0) return {};
  // The first items % pieces pieces get one extra item. For example, 10 items in 3 pieces give
  // [0,4), [4,7) and [7,10).
  return {items / pieces * piece + std::min(piece, items % pieces),
          items / pieces * (piece + 1) + std::min(piece + 1, items % pieces)};
}

}  // namespace tarvik
