/*
 * Reads one device section into a DeviceModel. ReadDevice splits each joined line into commands
 * and tells DeviceReader the line's index before handing it that line's commands. The reader sorts
 * commands by their full lower-case name: Add makes gates, Package starts a variant, Connect adds
 * connections, and Prefix, Value, Technology and Attribute fill the model's own fields. Every
 * other command goes to ApplySetting, so settings such as the grid unit carry forward and shape
 * the Add points read after them. The variant named by the latest Package line is kept, and every
 * later Connect line is tagged with it.
 */
#include "core/complete/device_reading.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/complete/complete_forms.h"
#include "core/script/command_names.h"
#include "core/script/script_tokens.h"
#include "core/script/utilit.h"

namespace tarvik {
namespace {

// A name given as a quoted text or a bare word.
std::optional<std::string> NameAt(const ScriptCommand& command, std::size_t index) {
  // Out of range gives no name. So do token kinds other than quoted texts and bare words, such as
  // points.
  if (index >= command.Tokens.size()) return std::nullopt;
  const ScriptToken& token = command.Tokens[index];
  if (token.Kind == TokenKind::kText) return TextOf(token);
  if (token.Kind == TokenKind::kWord) return std::string(token.Source);
  return std::nullopt;
}

class DeviceReader {
 public:
  explicit DeviceReader(const CarriedSettings& start) : settings_(start) {}

  void Read(const ScriptCommand& command) {
    // The comparisons below use full lower-case names, so shortened or upper-case commands reach
    // the same branch.
    const std::string name = CommandNamed(command.Name);
    if (name == "add") return ReadAdd(command);
    if (name == "package") return ReadPackage(command);
    if (name == "connect") return ReadConnect(command);
    if (name == "prefix") {
      if (const auto prefix = NameAt(command, 1)) device_.Prefix = *prefix;
      return;
    }
    if (name == "value") {
      const std::optional<std::string> word = NameAt(command, 1);
      // Only on or off, in any case, changes ValueOn. Any other word, or no word, leaves the value
      // as it was.
      if (word && (LowerAscii(*word) == "on" || LowerAscii(*word) == "off")) {
        device_.ValueOn = LowerAscii(*word) == "on";
      }
      return;
    }
    if (name == "technology") {
      // Each name token after the command becomes a technology, in order and with duplicates kept.
      // Tokens of other kinds are skipped.
      for (std::size_t i = 1; i < command.Tokens.size(); ++i) {
        if (const auto technology = NameAt(command, i)) device_.Technologies.push_back(*technology);
      }
      return;
    }
    if (name == "attribute") {
      const auto key = NameAt(command, 1);
      // An attribute given without a value gets an empty string.
      if (key) device_.Attributes.push_back({*key, NameAt(command, 2).value_or("")});
      return;
    }
    // Settings change the reader's own copy, so a later Grid line changes the unit of the Add
    // points read after it.
    ApplySetting(command, settings_);
  }

  DeviceModel Take() { return std::move(device_); }
  void StartLine(std::size_t line) { line_ = line; }

 private:
  // Add SYMBOL[@library] ['gate'] [addlevel] [swaplevel] [orientation] (x y)
  void ReadAdd(const ScriptCommand& command) {
    std::optional<std::string> symbol = NameAt(command, 1);
    if (!symbol) return;
    DeviceGate gate;
    // The library suffix is dropped: "NAND@logic" gives "NAND". With no '@', find gives npos and
    // the whole name is kept.
    gate.Symbol = symbol->substr(0, symbol->find('@'));
    gate.Unit = settings_.GridUnit;
    gate.Line = line_;
    bool placed = false;
    for (std::size_t i = 2; i < command.Tokens.size(); ++i) {
      const ScriptToken& token = command.Tokens[i];
      // Only the first quoted text names the gate. Later texts are ignored.
      if (token.Kind == TokenKind::kText && gate.Name.empty()) {
        gate.Name = TextOf(token);
      } else if (token.Kind == TokenKind::kPoint) {
        // When there are several points, the last one read sets the place.
        gate.At = PointOf(token, settings_.GridUnit);
        placed = true;
      } else if (token.Kind == TokenKind::kWord) {
        // Words that are not an orientation, such as the add and swap levels, are ignored. The
        // last orientation read wins.
        if (const auto turn = ReadOrientation(token.Source)) gate.Turn = *turn;
      }
    }
    // An Add without a point adds no gate, so it also takes no number from the default names.
    if (!placed) return;
    // The default name counts the gates already added: the third placed gate without a name
    // becomes "G$3".
    if (gate.Name.empty()) gate.Name = "G$" + std::to_string(device_.Gates.size() + 1);
    device_.Gates.push_back(std::move(gate));
  }

  // Package 'NAME' ['VARIANT']: connections after it belong to that variant.
  void ReadPackage(const ScriptCommand& command) {
    const std::optional<std::string> package = NameAt(command, 1);
    if (!package) return;
    // The variant resets to empty when no variant is named, so the next Connects belong to the
    // unnamed variant.
    variant_ = NameAt(command, 2).value_or("");
    device_.Variants.push_back({package->substr(0, package->find('@')), variant_, line_});
  }

  // Connect [all|any] 'GATE.PIN' 'PADS' ...
  void ReadConnect(const ScriptCommand& command) {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < command.Tokens.size(); ++i) {
      // Only quoted texts are collected, so words such as all or any are passed over.
      if (command.Tokens[i].Kind == TokenKind::kText) texts.push_back(TextOf(command.Tokens[i]));
    }
    // Texts are taken in pairs of end and pads, so an odd last text is dropped. 'A.I1' '1' 'B.O'
    // '3 4' gives two connections.
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
      const std::string& end = texts[i];
      const std::size_t dot = end.find('.');
      DeviceConnection connection;
      // The split is at the first dot: "A.I1" gives gate A and pin I1. Text without a dot gives an
      // empty gate and the whole text as the pin.
      connection.Gate = dot == std::string::npos ? std::string() : end.substr(0, dot);
      connection.Pin = dot == std::string::npos ? end : end.substr(dot + 1);
      connection.Pads = texts[i + 1];
      // Connections before any Package line get an empty variant.
      connection.Variant = variant_;
      device_.Connections.push_back(std::move(connection));
    }
  }

  CarriedSettings settings_;
  DeviceModel device_;
  std::string variant_;
  std::size_t line_ = 0;
};

}  // namespace

DeviceModel ReadDevice(const LineList& section, const CarriedSettings& start) {
  DeviceReader reader(start);
  for (std::size_t i = 0; i < section.size(); ++i) {
    const std::vector<ScriptCommand> commands = ReadCommands(section[i]);
    // This is set before the line's commands are read, so gates and variants record their index
    // within the section.
    reader.StartLine(i);
    // Only the first command of the section's first line is skipped, and only when its name is
    // exactly "edit" as written.
    const std::size_t first = i == 0 && !commands.empty() && commands[0].Name == "edit" ? 1 : 0;
    for (std::size_t k = first; k < commands.size(); ++k) reader.Read(commands[k]);
  }
  return reader.Take();
}

}  // namespace tarvik
