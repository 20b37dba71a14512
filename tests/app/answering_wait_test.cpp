#include "app/answering_wait.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <future>
#include <memory>
#include <string>

namespace tarvik {
namespace {

TEST(RunAnswering, GivesTheResultOfWorkThatEnds) {
  const std::optional<std::string> result =
      RunAnswering<std::string>([] { return std::string("read"); }, [] { return false; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, "read");
}

// Work blocked for good, as a read from a file that never answers: the events go on being
// handled, and the wait ends once abandoned, the work still blocked.
TEST(RunAnswering, KeepsHandlingEventsWhileTheWorkBlocksAndEndsWhenAbandoned) {
  auto gate = std::make_shared<std::promise<void>>();
  std::shared_future<void> opened = gate->get_future().share();
  auto finished = std::make_shared<std::promise<void>>();
  std::future<void> workEnded = finished->get_future();
  bool closed = false;
  QTimer::singleShot(50, [&closed] { closed = true; });

  const std::optional<int> result = RunAnswering<int>(
      [opened, finished] {
        opened.wait();
        finished->set_value();
        return 1;
      },
      [&closed] { return closed; });
  EXPECT_TRUE(closed) << "the timer never fired while waiting";
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(workEnded.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  gate->set_value();  // lets the thread end before the test does
  EXPECT_EQ(workEnded.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace
}  // namespace tarvik
