/*
 * Resolves a lower-case command word, whole or shortened, by binary search in a sorted table. The
 * word counts as a shortening only when exactly one name starts with it.
 */
#include "core/script/command_names.h"

#include <algorithm>
#include <array>

namespace tarvik {
namespace {

// The commands of the library editor and those scripts around it use, sorted.
constexpr std::array<std::string_view, 51> kCommands = {
    "add",    "arc",    "attribute",   "auto",    "change",     "circle", "close",   "connect",
    "copy",   "delete", "description", "display", "edit",       "export", "grid",    "group",
    "help",   "hole",   "info",        "layer",   "mark",       "menu",   "mirror",  "move",
    "name",   "open",   "package",     "pad",     "paste",      "pin",    "pinswap", "polygon",
    "prefix", "print",  "quit",        "rect",    "remove",     "rename", "rotate",  "run",
    "script", "set",    "show",        "smd",     "technology", "text",   "undo",    "value",
    "window", "wire",   "write"};

}  // namespace

std::string CommandNamed(std::string_view lowerWord) {
  if (lowerWord.empty()) return {};
  // kCommands must stay sorted. Then every name starting with the word follows in a row from the
  // first name not less than it, so checking that name and the next one decides whether the
  // shortening is unique.
  const auto first = std::lower_bound(kCommands.begin(), kCommands.end(), lowerWord);
  if (first == kCommands.end() || !first->starts_with(lowerWord)) return std::string(lowerWord);
  // An exact name wins even when longer names share it, e.g. "pin" though "pinswap" exists.
  if (*first == lowerWord) return std::string(lowerWord);
  const auto next = first + 1;
  // For example, "re" finds "rect" and then "remove", so "re" is returned unchanged; "ro" finds
  // only "rotate".
  if (next != kCommands.end() && next->starts_with(lowerWord)) return std::string(lowerWord);
  return std::string(*first);
}

}  // namespace tarvik
