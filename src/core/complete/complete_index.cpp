#include "core/complete/complete_index.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/run_at_once.h"
#include "core/script/command_names.h"
#include "core/script/first_word.h"
#include "core/script/line_joiner.h"
#include "core/script/line_splitter.h"
#include "core/script/script_index.h"
#include "core/script/script_words.h"
#include "core/script/section_index.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

bool ContainsCaseless(std::string_view text, std::string_view lower) {
  if (text.size() < lower.size()) return false;
  for (std::size_t i = 0; i + lower.size() <= text.size(); ++i) {
    if (LowerAsciiByte(text[i]) == lower.front() &&
        IsWordInAnyCase(text.substr(i, lower.size()), lower)) {
      return true;
    }
  }
  return false;
}

// Only lines with a command that changes a setting need reading in full: one whose first word,
// at the line's start or after a ";", is grid, layer or change.
bool MayChangeSettings(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size()) {
    const std::string_view word = FirstWordOf(line.substr(start));
    if (IsWordInAnyCase(word, "layer") || IsWordInAnyCase(word, "change") ||
        IsWordInAnyCase(word, "grid"))
      return true;
    const std::size_t next = line.find(';', start);
    if (next == std::string_view::npos) return false;
    start = next + 1;
  }
  return false;
}

// Whether the command from byte `from` of the line, after its blanks, may start with one of the
// letters, in either case.
bool CommandMayStartWith(std::string_view line, std::size_t from, std::string_view letters) {
  while (from < line.size() && IsScriptBlank(line[from])) ++from;
  return from < line.size() && letters.find(LowerAsciiByte(line[from])) != std::string_view::npos;
}

// The word a command starts with, as the tokens read it: up to a blank, a quote, a bracket or a
// ";", after the blanks before it.
std::string_view CommandWordOf(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsScriptBlank(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsScriptBlank(text[end]) && text[end] != '\'' && text[end] != '(' &&
         text[end] != ')' && text[end] != ';') {
    ++end;
  }
  return text.substr(start, end - start);
}

// Whether a command starting with this word, shortened or not, may change a setting.
bool NamesSettingCommand(std::string_view word) {
  const std::string name = CommandNamed(LowerAscii(word));
  return name == "grid" || name == "layer" || name == "change";
}

// The part of a line that holds every command of it that may change a setting, read as
// ReadCommands reads the whole line. Most such lines set one thing and then draw ("Change Drill
// 0.8; Pad 1.6 Round (1 2);"): when the first ";" comes before any quote, the first command
// ends there whatever follows, and when no later command can change a setting, that command alone
// is read, without the numbers and points after it, which cost most of a listing for drawing.
std::string_view SettingPartOf(std::string_view line) {
  const std::size_t first = line.find_first_of(";'");
  if (first == std::string_view::npos || line[first] != ';') return line;
  // Every ";" that ends a command is among these, so every later command starts after one.
  for (std::size_t start = first + 1; start < line.size();) {
    if (NamesSettingCommand(CommandWordOf(line.substr(start)))) return line;
    const std::size_t next = line.find(';', start);
    if (next == std::string_view::npos) break;
    start = next + 1;
  }
  return line.substr(0, first + 1);
}

// The setting commands of the lines read so far, by their text: a library sets the same few
// layers, sizes and drills over and over, and finding a line here costs far less than reading
// its commands again. Lines too long to be such a setting are read each time.
class SettingLines {
 public:
  const std::vector<ScriptCommand>& CommandsOf(std::string_view line) {
    // A short line is found by its whole text, a longer one by its part that sets: both give the
    // same part again, and so the same commands.
    const std::string_view text = line.size() <= kLongest ? line : SettingPartOf(line);
    if (text.size() <= kLongest) {
      if (const auto found = read_.find(text); found != read_.end()) return found->second;
      if (read_.size() < kMostLines) {
        // The commands are read from the text kept, which the tokens point into.
        const auto kept = read_.try_emplace(std::string(text)).first;
        kept->second = ReadCommands(SettingPartOf(kept->first));
        return kept->second;
      }
    }
    once_ = ReadCommands(SettingPartOf(text));
    return once_;
  }

 private:
  static constexpr std::size_t kLongest = 64;
  static constexpr std::size_t kMostLines = 1024;

  struct TextHash {
    using is_transparent = void;  // NOLINT(readability-identifier-naming): the standard's name
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };

  std::unordered_map<std::string, std::vector<ScriptCommand>, TextHash, std::equal_to<>> read_;
  std::vector<ScriptCommand> once_;
};

// A description runs from a line whose first word is "description" to the first ";" outside
// quotes, over as many lines as it takes; another such line starts it again. Told the lines of a
// part in order, it tells which of them are the description's.
class DescriptionLines {
 public:
  // Whether the line, whose first word is given, belongs to a description.
  bool Takes(std::string_view word, std::string_view line) {
    if (IsWordInAnyCase(word, "description")) {
      inQuote_ = false;
      open_ = true;
    }
    if (!open_) return false;
    open_ = !EndsOn(line);
    return true;
  }
  // Whether the lines after the last taken still belong to it.
  bool Open() const { return open_; }
  // An edit line ends any description.
  void Close() { open_ = false; }

 private:
  bool EndsOn(std::string_view line) {
    // Within quotes only the closing quote matters: most of a description is found at once.
    for (std::size_t at = 0;; ++at) {
      at = inQuote_ ? line.find('\'', at) : line.find_first_of("';", at);
      if (at == std::string_view::npos) return false;
      if (line[at] == ';') return true;
      inQuote_ = !inQuote_;
    }
  }

  bool open_ = false;
  bool inQuote_ = false;
};

// The kind a part name stands for, by ".pac" or ".sym" in any case; 0 for neither.
int KindOfName(std::string_view name) {
  if (ContainsCaseless(name, ".pac")) return kPackages;
  if (ContainsCaseless(name, ".sym")) return kSymbols;
  if (ContainsCaseless(name, ".dev")) return kDevices;
  return 0;
}

// Whether an edit line may name a part of the kind: the name lies within the line, and reading
// a quoted name only drops one quote of each pair, which never brings other bytes together.
bool MayNameKind(std::string_view line, int kind) {
  if (kind == kPackages) return ContainsCaseless(line, ".pac");
  if (kind == kSymbols) return ContainsCaseless(line, ".sym");
  if (kind == kDevices) return ContainsCaseless(line, ".dev");
  return true;
}

struct EditLine {
  int Kind = 0;
  std::string Name;  // as written, quotes included
};

std::optional<EditLine> ReadEditLine(const std::vector<ScriptCommand>& commands) {
  if (commands.empty() || commands.front().Name != "edit" || commands.front().Tokens.size() < 2) {
    return std::nullopt;
  }
  const ScriptToken& name = commands.front().Tokens[1];
  if (name.Kind != TokenKind::kText && name.Kind != TokenKind::kWord) return std::nullopt;
  EditLine edit;
  edit.Kind = KindOfName(name.Kind == TokenKind::kText ? TextOf(name) : std::string(name.Source));
  edit.Name = std::string(name.Source);
  return edit;
}

// The unit of the first grid line that names one, outside descriptions; the fallback unit when
// none does. Told the lines in order until it has found it.
class FirstUnit {
 public:
  // True once the unit is found.
  bool Visit(std::string_view line) {
    const std::string_view word = FirstWordOf(line);
    if (IsWordInAnyCase(word, "edit")) description_.Close();
    if (description_.Takes(word, line)) return false;
    if (!ContainsCaseless(line, "grid")) return false;
    for (const ScriptCommand& command : ReadCommands(line)) {
      if (command.Name != "grid") continue;
      unit_ = UnitNamedBy(command);
      if (unit_ != 0) return true;
    }
    return false;
  }
  std::uint8_t Unit() const { return unit_ != 0 ? unit_ : kFallbackUnit; }

 private:
  DescriptionLines description_;
  std::uint8_t unit_ = 0;
};

// Told the joined lines in order, each with where it lies in the text, it lists the parts.
class PartIndexer {
 public:
  // Without take, the parts are kept for Finish to give; with it, each is handed to take as soon
  // as it ends, and none is kept.
  PartIndexer(const CarriedSettings& start, int kind, ListedFor purpose, PartTake take = {})
      : kind_(kind),
        withSettings_(purpose == ListedFor::kDrawing),
        take_(std::move(take)),
        settings_(start) {}

  // Whether a whole line, neither continued nor continuing one, would only be counted: it opens
  // no part or description, lies in none, and no command of it may change a setting. Told by a
  // few bytes, so that the lines that draw are passed over at the speed of finding line breaks.
  bool OnlyCounts(std::string_view line) const {
    if (description_.Open() || (!line.empty() && line.back() == '\\')) return false;
    if (CommandMayStartWith(line, 0, withSettings_ ? "edlcg" : "ed")) return false;
    if (!withSettings_) return true;
    for (std::size_t end = line.find(';'); end != std::string_view::npos;
         end = line.find(';', end + 1)) {
      if (CommandMayStartWith(line, end + 1, "lcg")) return false;
    }
    return true;
  }

  void Counted() {
    if (count_ != INT32_MAX) ++count_;
  }

  // The next line visited is the line-th; the lines before it since the last are counted.
  void MoveTo(std::int32_t line) { count_ = line; }
  bool InDescription() const { return description_.Open(); }
  // Whether a part listed is open: its edit line visited, and no other since.
  bool PartOpen() const { return open_.has_value(); }
  // In force after the lines visited so far.
  const CarriedSettings& Settings() const { return settings_; }
  // Told the settings in force at each edit line visited from now on, with where it lies.
  void OnEachEdit(EditSettingsTake atEdit) { atEdit_ = std::move(atEdit); }

  // The next whole line, with where it lies in the text.
  void Visit(std::string_view line, std::size_t offset) {
    // Line numbers are 32-bit, as the classic listing's.
    if (count_ == INT32_MAX) return;
    const std::int32_t index = count_++;
    const std::string_view word = FirstWordOf(line);
    if (IsWordInAnyCase(word, "edit")) return VisitEdit(index, line, offset);
    if (open_ && IsWordInAnyCase(word, "description")) open_->Record.DescrStart = index;
    if (description_.Takes(word, line)) return VisitDescription(index, line);
    if (!withSettings_ || !MayChangeSettings(line)) return;
    for (const ScriptCommand& command : settingLines_.CommandsOf(line)) {
      ApplySetting(command, settings_);
    }
  }

  // Each part's description goes, cleaned, to the end of descriptions rather than to its record.
  void KeepDescriptionsIn(DescriptionBlock& descriptions, std::uint32_t block) {
    descriptions_ = &descriptions;
    block_ = block;
  }

  // Room for about as many parts as are expected, so that a long listing is not moved as it grows.
  void Expect(std::size_t parts) { parts_.reserve(parts); }

  // The text ends at byte end.
  CompletePartList Finish(std::size_t end) {
    Close(count_ - 1, end);
    return std::move(parts_);
  }

 private:
  void VisitDescription(std::int32_t index, std::string_view line) {
    if (!open_) return;
    (descriptions_ != nullptr ? described_ : open_->Record.Descr) += line;
    if (!description_.Open()) open_->Record.DescrEnd = index;
  }

  void VisitEdit(std::int32_t index, std::string_view line, std::size_t offset) {
    Close(index - 1, offset);
    description_.Close();
    if (atEdit_) atEdit_(offset, settings_);
    // Without settings to carry, an edit line matters only for the part it may open.
    if (!withSettings_ && !MayNameKind(line, kind_)) return;
    const std::vector<ScriptCommand> commands = ReadCommands(line);
    const std::optional<EditLine> edit = ReadEditLine(commands);
    const bool wanted = edit && edit->Kind != 0 &&
                        (kind_ == kEveryKind || kind_ == edit->Kind ||
                         (kind_ == kBothKinds && edit->Kind != kDevices));
    if (wanted) Open(index, offset, *edit);
    if (!withSettings_) return;
    for (std::size_t i = 1; i < commands.size(); ++i) ApplySetting(commands[i], settings_);
  }

  void Open(std::int32_t index, std::size_t offset, const EditLine& edit) {
    CompletePart part;
    part.Record.LineStart = index;
    part.Record.Name = edit.Name;
    part.Kind = edit.Kind;
    part.Start = PartStartSettings(settings_, edit.Kind);
    part.TextStart = offset;
    open_ = std::move(part);
  }

  void Close(std::int32_t lastLine, std::size_t end) {
    if (!open_) return;
    open_->Record.LineEnd = lastLine;
    open_->TextEnd = end;
    if (descriptions_ != nullptr) {
      // Cleaned where it was gathered, whose room serves the next part's.
      described_ = CleanDescr(std::move(described_));
      open_->DescrBlock = block_;
      open_->DescrAt = descriptions_->size();
      open_->DescrSize = described_.size();
      descriptions_->insert(descriptions_->end(), described_.begin(), described_.end());
      described_.clear();
    } else {
      open_->Record.Descr = CleanDescr(std::move(open_->Record.Descr));
    }
    if (take_) {
      take_(std::move(*open_));
    } else {
      parts_.push_back(std::move(*open_));
    }
    open_.reset();
  }

  int kind_;
  bool withSettings_;
  PartTake take_;
  EditSettingsTake atEdit_;
  std::int32_t count_ = 0;
  DescriptionBlock* descriptions_ = nullptr;
  std::uint32_t block_ = 0;
  std::string described_;
  CarriedSettings settings_;
  SettingLines settingLines_;
  DescriptionLines description_;
  std::optional<CompletePart> open_;
  CompletePartList parts_;
};

// A script's lines as they are split, joined and handed to the indexer: those it needs whole,
// the rest only counted.
class LinesToIndexer {
 public:
  explicit LinesToIndexer(PartIndexer& indexer) : indexer_(indexer) {}

  bool OnlyCounts(const char* line, std::size_t size) const {
    return !joiner_.Joining() && indexer_.OnlyCounts(std::string_view(line, size));
  }
  void Counted() { indexer_.Counted(); }
  void Line(std::string_view line, std::size_t offset, bool /*inPiece*/) {
    const std::optional<LineJoiner::Whole> whole = joiner_.Add(line, offset);
    if (!whole) return;
    // A continued line, once joined, is most often a long wire.
    if (indexer_.OnlyCounts(whole->Text)) {
      indexer_.Counted();
    } else {
      indexer_.Visit(whole->Text, whole->Offset);
    }
  }
  void End(std::size_t end) {
    if (const std::optional<LineJoiner::Whole> last = joiner_.Finish()) {
      indexer_.Visit(last->Text, last->Offset);
    }
    end_ = end;
  }

  // Where the text ended, once it has.
  std::size_t TextEnd() const { return end_; }

 private:
  PartIndexer& indexer_;
  LineJoiner joiner_;
  std::size_t end_ = 0;
};

// A listing for finding, of a text that comes in pieces.
class PiecesListed {
 public:
  explicit PiecesListed(int kind, PartTake take = {})
      : indexer_(SettingsAtTextStart(kFallbackUnit), kind, ListedFor::kFinding, std::move(take)) {}

  // False once a NUL has ended the text.
  bool Feed(const char* piece, std::size_t size, std::size_t offset) {
    ended_ = !splitter_.Feed(piece, size, offset);
    return !ended_;
  }
  // The parts, once the text has ended at `end` or at a NUL before it.
  CompletePartList Finish(std::size_t end) {
    if (!ended_) splitter_.Finish(end);
    return indexer_.Finish(lines_.TextEnd());
  }

 private:
  PartIndexer indexer_;
  LinesToIndexer lines_{indexer_};
  LineSplitter<LinesToIndexer> splitter_{lines_};
  bool ended_ = false;
};

// How far ahead of the marked line being read its text is fetched, and how much of it.
constexpr std::size_t kMarksAhead = 8;
constexpr std::size_t kBytesAhead = 256;
constexpr std::size_t kCacheLine = 64;

// About what a part's description takes, cleaned, so that the descriptions of a long listing
// are seldom moved as they grow.
constexpr std::size_t kDescriptionBytesPerPart = 192;

// Marked lines to look at before listing them in more than one piece pays.
constexpr std::size_t kLeastMarksPerPiece = 4096;

// The parts of marked lines [first, last) of the script, with room made for about `room` of
// them: read from the first of them up to the line the last marks, or to the text's end. Every
// part and description opens on a marked line; a description runs on over the lines after it,
// which are visited until it ends. No other line matters to the listing.
CompletePartList ListMarkedStretch(const ScriptIndex& script, int kind,
                                   DescriptionText* descriptions, std::size_t first,
                                   std::size_t last, std::size_t room, std::size_t stretch) {
  const ScriptIndex::MarkedLines& marks = script.PartOrDescriptionLines();
  const bool endsAtMark = last < marks.size();
  const std::size_t stop = endsAtMark ? marks[last].Offset : script.TextEnd();
  PartIndexer indexer(SettingsAtTextStart(kFallbackUnit), kind, ListedFor::kFinding);
  if (descriptions != nullptr) {
    indexer.KeepDescriptionsIn((*descriptions)[stretch], static_cast<std::uint32_t>(stretch));
  }
  indexer.Expect(room);
  std::optional<std::size_t> lastVisited;
  const std::string_view text = script.Text();
  for (std::size_t i = first; i < last; ++i) {
    // The marked lines lie far apart in a large text: each is asked of memory well before it is
    // read, with the lines after it, which a description runs on over.
    if (i + kMarksAhead < last) {
      const char* ahead = text.data() + marks[i + kMarksAhead].Offset;
      for (std::size_t line = 0; line < kBytesAhead; line += kCacheLine) {
        __builtin_prefetch(ahead + line);
      }
    }
    const ScriptIndex::MarkedLine& marked = marks[i];
    if (lastVisited && marked.Offset <= *lastVisited) continue;
    // A description outside the parts listed describes nothing kept, and the edit lines it may
    // run over are marked themselves.
    if (!marked.OpensPart && !indexer.PartOpen()) continue;
    indexer.MoveTo(marked.Line);
    script.ForEachJoinedLineFrom(marked.Offset, [&](std::string_view line, std::size_t offset) {
      if (offset >= stop) return false;
      indexer.Visit(line, offset);
      lastVisited = offset;
      return indexer.InDescription();
    });
  }
  indexer.MoveTo(endsAtMark ? marks[last].Line : script.LineCount());
  return indexer.Finish(stop);
}

}  // namespace

CompletePartList BuildCompleteList(LineList& lines, int kind) {
  JoinContinuedLines(lines);
  return ListJoinedParts(lines, kind);
}

CompletePartList ListJoinedParts(const LineList& lines, int kind) {
  const auto count = static_cast<std::int32_t>(std::min<std::size_t>(lines.size(), INT32_MAX));
  FirstUnit first;
  for (std::int32_t i = 0; i < count && !first.Visit(lines[static_cast<std::size_t>(i)]); ++i) {
  }
  PartIndexer indexer(SettingsAtTextStart(first.Unit()), kind, ListedFor::kDrawing);
  for (std::int32_t i = 0; i < count; ++i) indexer.Visit(lines[static_cast<std::size_t>(i)], 0);
  return indexer.Finish(0);
}

CompletePartList BuildCompleteList(const ScriptIndex& script, int kind, ListedFor purpose) {
  const std::uint8_t firstUnit =
      purpose == ListedFor::kDrawing ? FirstUnitOf(script) : kFallbackUnit;
  PartIndexer indexer(SettingsAtTextStart(firstUnit), kind, purpose);
  // The index counts the edit lines of packages and of symbols as the classic listing takes
  // them, written as most are.
  if (kind == kPackages || kind == kSymbols) indexer.Expect(script.SectionCount(kind));
  if (script.HasText()) {
    LinesToIndexer lines(indexer);
    LineSplitter<LinesToIndexer> splitter(lines);
    const std::string_view text = script.Text();
    // With the NUL after it, which ends it.
    splitter.Feed(text.data(), text.size() + 1, 0);
  }
  return indexer.Finish(script.TextEnd());
}

CompletePartList ListMarkedParts(const ScriptIndex& script, int kind,
                                 DescriptionText* descriptions) {
  return ListMarkedParts(
      script, kind, descriptions,
      PiecesWorthRunning(script.PartOrDescriptionLines().size(), kLeastMarksPerPiece));
}

CompletePartList ListMarkedParts(const ScriptIndex& script, int kind, DescriptionText* descriptions,
                                 std::size_t pieces) {
  const ScriptIndex::MarkedLines& marks = script.PartOrDescriptionLines();
  // Each stretch but the first starts at an edit line, where the listing holds nothing over
  // from the lines before: stretches list the same parts apart as together.
  std::vector<std::size_t> starts{0};
  for (std::size_t piece = 1; piece < pieces; ++piece) {
    std::size_t at = std::max(starts.back() + 1, BoundsOfPiece(marks.size(), pieces, piece).Begin);
    while (at < marks.size() && !marks[at].OpensPart) ++at;
    if (at >= marks.size()) break;
    starts.push_back(at);
  }
  starts.push_back(marks.size());
  std::vector<CompletePartList> stretches(starts.size() - 1);
  // The index counts the edit lines of packages and of symbols as the classic listing takes
  // them, written as most are: the first stretch makes room for about as many parts, which the
  // others join, and the others for their share. Each stretch's descriptions stay in a block of
  // its own, with room for its share.
  const std::size_t expected =
      kind == kPackages || kind == kSymbols ? script.SectionCount(kind) : 0;
  const auto shareOf = [&](std::size_t stretch) {
    return marks.empty() ? 0 : expected * (starts[stretch + 1] - starts[stretch]) / marks.size();
  };
  if (descriptions != nullptr) {
    descriptions->clear();
    descriptions->resize(stretches.size());
    for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
      (*descriptions)[stretch].reserve(shareOf(stretch) * kDescriptionBytesPerPart);
    }
  }
  RunAtOnce(stretches.size(), [&](std::size_t stretch) {
    stretches[stretch] =
        ListMarkedStretch(script, kind, descriptions, starts[stretch], starts[stretch + 1],
                          stretch == 0 ? expected : shareOf(stretch), stretch);
  });
  CompletePartList parts = std::move(stretches.front());
  std::size_t count = 0;
  for (const CompletePartList& stretch : stretches) count += stretch.size();
  parts.reserve(count);
  for (std::size_t i = 1; i < stretches.size(); ++i) {
    std::move(stretches[i].begin(), stretches[i].end(), std::back_inserter(parts));
  }
  return parts;
}

std::string_view DescriptionIn(const DescriptionText& descriptions, const CompletePart& part) {
  if (part.DescrBlock >= descriptions.size()) return {};
  const DescriptionBlock& block = descriptions[part.DescrBlock];
  if (part.DescrAt > block.size() || part.DescrSize > block.size() - part.DescrAt) return {};
  return {block.data() + part.DescrAt, part.DescrSize};
}

std::uint8_t FirstUnitOf(const ScriptIndex& script) {
  FirstUnit first;
  script.ForEachJoinedLine([&](std::string_view line, std::size_t) { return !first.Visit(line); });
  return first.Unit();
}

CarriedSettings SettingsAt(const ScriptIndex& script, std::size_t from, std::size_t to,
                           const CarriedSettings& inForce, const EditSettingsTake& atEdit) {
  const std::string_view text = script.Text();
  if (from >= to || to > text.size()) return inForce;
  // Which parts open is of no matter here, only the settings their lines leave.
  PartIndexer indexer(inForce, kEveryKind, ListedFor::kDrawing, [](CompletePart&&) {});
  indexer.OnEachEdit(atEdit);
  LinesToIndexer lines(indexer);
  LineSplitter<LinesToIndexer> splitter(lines);
  // The text goes on past `to`, and is padded past its end, as the splitter needs.
  if (splitter.Feed(text.data() + from, to - from, from)) splitter.Finish(to);
  return indexer.Settings();
}

CarriedSettings PartStartSettings(CarriedSettings inForce, int kind) {
  if (inForce.Layer == 0) inForce.Layer = kind == kSymbols ? kSymbolStartLayer : kPackageStartLayer;
  return inForce;
}

CarriedSettings SettingsAtTextStart(std::uint8_t firstUnit) {
  CarriedSettings settings;
  settings.GridUnit = firstUnit;
  return settings;
}

ScannedFile ForEachPartOfFile(const std::string& path, int kind, std::uint64_t maxBytes,
                              const PartTake& take) {
  PiecesListed pieces(kind, take);
  ScannedFile scanned = ScanScriptFile(
      path, maxBytes, [&pieces](const char* piece, std::size_t size, std::size_t offset) {
        return pieces.Feed(piece, size, offset);
      });
  if (scanned.Ok()) pieces.Finish(scanned.Size);
  return scanned;
}

CompleteFileListing ListPartsOfFile(const std::string& path, int kind, std::uint64_t maxBytes) {
  CompleteFileListing listing;
  const ScannedFile scanned = ForEachPartOfFile(
      path, kind, maxBytes,
      [&listing](CompletePart&& part) { listing.Parts.push_back(std::move(part)); });
  if (!scanned.Ok()) {
    listing.Parts.clear();
    listing.Error = scanned.Error;
    listing.TooLarge = scanned.TooLarge;
  }
  return listing;
}

CompletePartList ListPartsInPieces(std::string_view text, std::size_t pieceSize, int kind) {
  PiecesListed pieces(kind);
  // One buffer for every piece, padded as a read buffer is.
  std::string piece(pieceSize + kLineScanBlock, '\0');
  for (std::size_t offset = 0; offset < text.size(); offset += pieceSize) {
    const std::string_view bytes = text.substr(offset, pieceSize);
    bytes.copy(piece.data(), bytes.size());
    if (!pieces.Feed(piece.data(), bytes.size(), offset)) break;
  }
  return pieces.Finish(text.size());
}

LineList CompletePartLines(const ScriptIndex& script, const CompletePart& part) {
  return script.RecordLinesBetween(part.Record, part.TextStart, part.TextEnd);
}

ListedScript ListedFrom(const LineList& joined) {
  return {[&joined](const CompletePart& part) { return SectionLines(joined, part.Record); },
          [&joined](int kind) { return ListJoinedParts(joined, kind); }};
}

ListedScript ListedFrom(std::shared_ptr<const ScriptIndex> script) {
  return {[script](const CompletePart& part) { return CompletePartLines(*script, part); },
          [script](int kind) { return BuildCompleteList(*script, kind); }};
}

PacNameList NamesOf(const CompletePartList& parts) {
  PacNameList names;
  names.reserve(parts.size());
  for (const CompletePart& part : parts) names.push_back({part.Record.Name, &part.Record});
  return names;
}

const CompletePart* FindPartAt(const CompletePartList& parts, std::int32_t lineStart) {
  const auto found = std::lower_bound(
      parts.begin(), parts.end(), lineStart,
      [](const CompletePart& part, std::int32_t start) { return part.Record.LineStart < start; });
  return found != parts.end() && found->Record.LineStart == lineStart ? &*found : nullptr;
}

}  // namespace tarvik
