// A Connect line's pads word, split into the names of its pads.
#include "core/model/device_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvik {
namespace {

TEST(DeviceConnection, PadNamesAreTheWordsBetweenBlanks) {
  struct Case {
    const char* Pads;
    std::vector<std::string> Names;
  };
  const Case cases[] = {
      {"1", {"1"}}, {"1 2", {"1", "2"}}, {"  A1\t\tB2 ", {"A1", "B2"}}, {"", {}}, {" \t ", {}},
  };
  for (const Case& c : cases) {
    DeviceConnection connection;
    connection.Pads = c.Pads;
    EXPECT_EQ(connection.PadNames(), c.Names) << '"' << c.Pads << '"';
  }
}

}  // namespace
}  // namespace tarvik
