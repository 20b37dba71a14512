// Commands named whole or by any start no other command shares.
#include "core/script/command_names.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarvik {
namespace {

TEST(CommandNamed, ShortenedToAnyStartThatNamesOneCommand) {
  // A shortened word resolves only when exactly one command starts with it, so "ci" names circle.
  // "pa", shared by pad and package, comes back unchanged, as do unknown words such as "zap" and
  // "wires", which is longer than wire.
  const std::pair<const char*, const char*> cases[] = {
      {"wire", "wire"},  {"wir", "wire"}, {"circ", "circle"}, {"ci", "circle"},
      {"ho", "hole"},    {"sm", "smd"},   {"pol", "polygon"}, {"tex", "text"},
      {"pin", "pin"},    {"pad", "pad"},  {"pac", "package"}, {"lay", "layer"},
      {"cha", "change"}, {"gri", "grid"}, {"g", "g"},         {"re", "re"},
      {"pa", "pa"},      {"wi", "wi"},    {"t", "t"},         {"wires", "wires"},
      {"zap", "zap"},    {"", ""},
  };
  for (const auto& [word, named] : cases) EXPECT_EQ(CommandNamed(word), named) << word;
}

}  // namespace
}  // namespace tarvik
