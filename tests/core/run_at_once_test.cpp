/*
 * Tests the helpers that split a count of items into pieces and run those pieces at once.
 * BoundsOfPiece gives each piece a half-open range that follows on from the one before.
 * PiecesWorthRunning picks how many pieces a count of items deserves. RunAtOnce calls a job once
 * per piece and rethrows what a piece threw. ForEachAtOnce visits items singly with a per-piece
 * minimum.
 */
#include "core/run_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace tarvik {
namespace {

// The pieces cover the items once, in order, and differ in size by one at most.
TEST(BoundsOfPiece, SplitsTheItemsIntoEvenRunsInOrder) {
  const struct {
    std::size_t Items, Pieces;
  } cases[] = {{0, 1}, {0, 3}, {1, 1}, {1, 4}, {7, 2}, {8, 2}, {9, 4}, {100000, 3}};
  for (const auto& c : cases) {
    std::size_t next = 0;
    // least starts at the item count, which no piece can exceed, so the first piece always sets
    // it.
    std::size_t least = c.Items;
    std::size_t most = 0;
    for (std::size_t piece = 0; piece < c.Pieces; ++piece) {
      const PieceBounds bounds = BoundsOfPiece(c.Items, c.Pieces, piece);
      EXPECT_EQ(bounds.Begin, next) << c.Items << " in " << c.Pieces << ", piece " << piece;
      ASSERT_LE(bounds.Begin, bounds.End);
      least = std::min(least, bounds.End - bounds.Begin);
      most = std::max(most, bounds.End - bounds.Begin);
      next = bounds.End;
    }
    EXPECT_EQ(next, c.Items) << c.Items << " in " << c.Pieces;
    // For example, 9 items in 4 pieces may only use sizes 2 and 3, one piece of 3 and three of 2.
    EXPECT_LE(most - least, 1u) << c.Items << " in " << c.Pieces;
  }
}

TEST(PiecesWorthRunning, OneForFewItemsAndNeverMoreThanTheMost) {
  EXPECT_EQ(PiecesWorthRunning(0, 100), 1u);
  EXPECT_EQ(PiecesWorthRunning(199, 100), 1u);
  for (const std::size_t items : {200, 1000, 1000000}) {
    const std::size_t pieces = PiecesWorthRunning(items, 100);
    EXPECT_GE(pieces, 1u);
    EXPECT_LE(pieces, kMostPieces);
    // The second argument bounds the pieces, so 200 items at 100 allow at most 2.
    EXPECT_LE(pieces, items / 100);
  }
}

TEST(RunAtOnce, RunsEveryPieceOnceAndThrowsWhatOneThrew) {
  for (const std::size_t pieces : {0, 1, 2, 5}) {
    // The counters are atomic because the pieces may run on separate threads.
    std::vector<std::atomic<int>> runs(pieces);
    RunAtOnce(pieces, [&](std::size_t piece) { ++runs[piece]; });
    for (std::size_t piece = 0; piece < pieces; ++piece) EXPECT_EQ(runs[piece], 1);
  }
  // Every other piece still runs to its end before the failure is thrown again.
  std::vector<std::atomic<int>> runs(3);
  // Piece 1 throws after counting itself. The other pieces must still have counted once each, so
  // RunAtOnce waits for all of them before rethrowing.
  EXPECT_THROW(RunAtOnce(3,
                         [&](std::size_t piece) {
                           ++runs[piece];
                           if (piece == 1) throw std::runtime_error("piece 1");
                         }),
               std::runtime_error);
  for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1);
}

// Every item once, whether the items make one piece or several.
TEST(ForEachAtOnce, VisitsEveryItemOnce) {
  // The counts span the empty and single-item cases and counts large enough for several pieces at
  // 10 items each.
  for (const std::size_t items : {0, 1, 99, 1000}) {
    std::vector<std::atomic<int>> visits(items);
    ForEachAtOnce(items, 10, [&](std::size_t item) { ++visits[item]; });
    for (std::size_t item = 0; item < items; ++item) EXPECT_EQ(visits[item], 1) << item;
  }
}

}  // namespace
}  // namespace tarvik
