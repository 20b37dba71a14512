// A small reader of S-expressions, as KiCad's files hold them, for reading back what was written.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::testing {

// An atom (a word, a number or a quoted string, unquoted) or a list.
struct Sexpr {
  std::string Atom;
  std::vector<Sexpr> List;
  bool IsList = false;

  // The head word of a list: "pin" for (pin ...).
  std::string_view Head() const {
    return IsList && !List.empty() ? std::string_view(List[0].Atom) : std::string_view();
  }
  // The lists inside this one whose head is the given word.
  std::vector<const Sexpr*> All(std::string_view head) const {
    std::vector<const Sexpr*> found;
    for (const Sexpr& item : List) {
      if (item.Head() == head) found.push_back(&item);
    }
    return found;
  }
  const Sexpr* First(std::string_view head) const {
    const auto found = All(head);
    return found.empty() ? nullptr : found[0];
  }
};

class SexprReader {
 public:
  explicit SexprReader(std::string_view text) : text_(text) {}

  // The one expression of the text; Ok() tells whether it was read whole.
  Sexpr Read() {
    Sexpr top = Next();
    SkipBlanks();
    if (at_ != text_.size()) ok_ = false;
    return top;
  }
  bool Ok() const { return ok_; }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  Sexpr Next() {
    SkipBlanks();
    Sexpr item;
    if (at_ >= text_.size()) {
      ok_ = false;
      return item;
    }
    if (text_[at_] == '(') {
      ++at_;
      item.IsList = true;
      for (SkipBlanks(); at_ < text_.size() && text_[at_] != ')'; SkipBlanks()) {
        item.List.push_back(Next());
      }
      if (at_ >= text_.size()) ok_ = false;
      ++at_;
      return item;
    }
    if (text_[at_] == '"') {
      for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
        if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
        item.Atom += text_[at_];
      }
      if (at_ >= text_.size()) ok_ = false;
      ++at_;
      return item;
    }
    while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\n' && text_[at_] != '(' &&
           text_[at_] != ')') {
      item.Atom += text_[at_++];
    }
    return item;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace tarvik::testing
