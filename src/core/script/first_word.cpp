/*
 * Finds a line's first word by skipping blanks and stopping at a blank, ";", a quote or "(". It
 * then compares that word, whatever its case, with lower-case words to tell whether the line may
 * open a part or a description.
 */
#include "core/script/first_word.h"

#include <cstddef>

#include "core/script/script_words.h"
#include "core/script/utilit.h"

namespace tarvik {

std::string_view FirstWordOf(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && IsScriptBlank(line[start])) ++start;
  std::size_t end = start;
  // For example, "  Edit(x)" gives "Edit", and a line starting with ";" gives an empty word.
  while (end < line.size() && !IsScriptBlank(line[end]) && line[end] != ';' && line[end] != '\'' &&
         line[end] != '(') {
    ++end;
  }
  return line.substr(start, end - start);
}

bool IsWordInAnyCase(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Only the bytes of word pass through LowerAsciiByte; lower is compared as given. Words of
    // different lengths were already rejected above.
    if (LowerAsciiByte(word[i]) != lower[i]) return false;
  }
  return true;
}

bool MayOpenPartOrDescription(std::string_view line) {
  const std::string_view word = FirstWordOf(line);
  return IsWordInAnyCase(word, "edit") || IsWordInAnyCase(word, "description");
}

bool MayOpenPart(std::string_view line) {
  return IsWordInAnyCase(FirstWordOf(line), "edit");
}

}  // namespace tarvik
