// Devices written into the KiCad symbol library and read back with a small S-expression reader:
// units, pins, pad numbers, stacked pins, fields and what is noted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/complete/device_picture.h"
#include "core/complete/device_reading.h"
#include "core/kicad/kicad_library.h"
#include "core/kicad/kicad_text.h"
#include "core/script/section_index.h"
#include "core/script/utilit.h"
#include "sexpr_reader.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::Sexpr;
using testing::SexprReader;

// Splits on whitespace, the way a Connect line's pad list is read here: "1 2" gives {"1", "2"},
// and a blank string gives no words.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The name of a listed part without quotes and extension.
std::string BaseName(const std::string& listed) {
  // Every quote is removed first, then the name is cut at the last dot: "'A.sym'" becomes "A". A
  // name without a dot stays whole, because rfind returns npos and substr then takes everything.
  std::string name = listed;
  name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
  return name.substr(0, name.rfind('.'));
}

// std::stod throws on an atom that is not a number, which fails the test at that point.
double Number(const Sexpr& atom) {
  return std::stod(atom.Atom);
}

// Each test writes into its own new temporary folder, which is removed afterwards, so files
// written by one test never meet another test's.
class KicadDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable string. It
    // becomes folder_ only after the call succeeds.
    std::string pattern = (fs::temp_directory_path() / "kicad-device-XXXXXX").native();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes the library of lines as the script path says and reads its symbols back.
  KicadExport Write(const fs::path& scriptPath, const LineList& lines) {
    // When the export fails, nothing is read, and text_, library_ and symbols_ keep what an
    // earlier Write left in them.
    KicadExport written = WriteKicadLibrary(scriptPath, lines, folder_);
    if (!written.Ok()) return written;
    std::ifstream in(folder_ / (KicadLibraryName(scriptPath) + ".kicad_sym"));
    std::stringstream text;
    text << in.rdbuf();
    text_ = text.str();
    SexprReader reader(text_);
    library_ = reader.Read();
    // The reader's Ok() is kept so each test can assert that the whole file parsed before it
    // trusts library_.
    readWhole_ = reader.Ok();
    symbols_.clear();
    // Each symbol that All returns is keyed by its name, the second element of its list. A later
    // symbol of the same name replaces the earlier one.
    for (const Sexpr* symbol : library_.All("symbol")) symbols_[symbol->List[1].Atom] = symbol;
    return written;
  }

  static std::string FieldOf(const Sexpr& symbol, const std::string& name) {
    for (const Sexpr* property : symbol.All("property")) {
      if (property->List[1].Atom == name) return property->List[2].Atom;
    }
    return "<none>";
  }
  // True when any bare atom directly in the item is "hide". Atoms inside nested lists are not
  // looked at.
  static bool Hidden(const Sexpr& item) {
    return std::any_of(item.List.begin(), item.List.end(),
                       [](const Sexpr& word) { return !word.IsList && word.Atom == "hide"; });
  }
  // The units of a symbol: its inner symbols NAME_k_1 for k from 1, in order.
  static std::vector<const Sexpr*> UnitsOf(const Sexpr& symbol) {
    std::vector<const Sexpr*> units;
    const std::string name = symbol.List[1].Atom;
    for (const Sexpr* inner : symbol.All("symbol")) {
      // Only the inner symbol named NAME_0_1 is skipped. Every other inner symbol counts as a
      // unit, in the order All returns them.
      if (inner->List[1].Atom != name + "_0_1") units.push_back(inner);
    }
    return units;
  }

  // Created fresh in SetUp and removed in TearDown.
  fs::path folder_;
  std::string text_;
  Sexpr library_;
  bool readWhole_ = false;
  // These pointers point into library_, so they hold only until the next Write replaces the
  // library.
  std::map<std::string, const Sexpr*> symbols_;
};

// Every device of the examples: a symbol a package variant, a unit a gate, each pin of the
// gate's symbol in order with the pads its Connect line gives (the further ones stacked and
// hidden), the footprint field naming a footprint written beside it.
TEST_F(KicadDeviceTest, EveryDeviceOfTheExamplesReadsBackWithItsUnitsPinsAndPads) {
  // Each example is loaded, exported, and then checked against the device, symbol and package
  // lists built from the same lines.
  const char* const files[] = {"forms_and_devices", "logic_mil", "modern_smd", "passives_mm",
                               "power_no_grid"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const fs::path path = fs::path(TARVIK_EXAMPLES_DIR) / (std::string(file) + ".scr");
    LoadResult loaded = LoadScriptFile(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error;
    const KicadExport written = Write(path, loaded.Lines);
    ASSERT_TRUE(written.Ok()) << written.Error;
    ASSERT_TRUE(readWhole_);
    ASSERT_EQ(library_.Head(), "kicad_symbol_lib");

    LineList lines = loaded.Lines;
    const CompletePartList devices = BuildCompleteList(lines, kDevices);
    const CompletePartList symbols = BuildCompleteList(lines, kSymbols);
    const CompletePartList packages = BuildCompleteList(lines, kPackages);
    ASSERT_FALSE(devices.empty());
    std::size_t deviceSymbols = 0;
    // Marks each symbol that some gate draws from, so the loop after the devices can check that
    // exactly these are not written as symbols of their own.
    std::vector<bool> used(symbols.size(), false);
    for (const CompletePart& part : devices) {
      SCOPED_TRACE(part.Record.Name);
      const DeviceModel device = ReadDevice(SectionLines(lines, part.Record), part.Start);
      const std::string deviceName = BaseName(part.Record.Name);
      // A device without variants still gives one symbol, checked with variant null. For that
      // symbol no pads and no NC numbers are expected.
      const std::size_t variants = std::max<std::size_t>(device.Variants.size(), 1);
      for (std::size_t v = 0; v < variants; ++v) {
        const DeviceVariant* variant = v < device.Variants.size() ? &device.Variants[v] : nullptr;
        // Only a device with more than one variant gets a suffix: variants X and Y of TWO give
        // TWO_X and TWO_Y. A single variant keeps the device's name, and when there are no
        // variants variant is never dereferenced.
        const std::string name =
            device.Variants.size() > 1 ? deviceName + "_" + variant->Name : deviceName;
        SCOPED_TRACE(name);
        ASSERT_TRUE(symbols_.contains(name));
        const Sexpr& symbol = *symbols_[name];
        ++deviceSymbols;
        EXPECT_EQ(FieldOf(symbol, "Reference"), device.Prefix.empty() ? "U" : device.Prefix);
        EXPECT_EQ(FieldOf(symbol, "Value"), deviceName);
        EXPECT_EQ(FieldOf(symbol, "Datasheet"), "~");
        const std::string footprint = FieldOf(symbol, "Footprint");
        if (variant != nullptr && FindNamedPart(packages, variant->Package) != nullptr) {
          const std::string library = std::string(file) + ":";
          ASSERT_TRUE(footprint.starts_with(library)) << footprint;
          EXPECT_TRUE(fs::is_regular_file(folder_ / (std::string(file) + ".pretty") /
                                          (footprint.substr(library.size()) + ".kicad_mod")))
              << footprint;
        } else {
          EXPECT_EQ(footprint, "");
        }

        const std::vector<const Sexpr*> units = UnitsOf(symbol);
        // One unit per gate, in gate order, named NAME_g_1 with g counting from 1. For example,
        // the second gate of TWO_X is TWO_X_2_1.
        ASSERT_EQ(units.size(), device.Gates.size());
        for (std::size_t g = 0; g < device.Gates.size(); ++g) {
          const DeviceGate& gate = device.Gates[g];
          SCOPED_TRACE(gate.Name);
          EXPECT_EQ(units[g]->List[1].Atom, name + "_" + std::to_string(g + 1) + "_1");
          // The pins the gate has: its symbol's, or the connected ones of a missing symbol.
          std::vector<std::string> pinNames;
          std::vector<const Pin*> modelPins;
          std::vector<double> pinMm;  // millimetres per unit of each pin's line
          PartModel model;
          // A gate whose symbol exists takes its pins in the symbol's element order. A gate whose
          // symbol is missing takes the pin names its variant's Connect entries give, in their
          // order.
          if (const CompletePart* found = FindNamedPart(symbols, gate.Symbol)) {
            used[static_cast<std::size_t>(found - symbols.data())] = true;
            model = ReadCompletePart(SectionLines(lines, found->Record), found->Start).Model;
            for (const PartElement& element : model.Elements) {
              if (const auto* pin = std::get_if<Pin>(&element.Item)) {
                modelPins.push_back(pin);
                // Millimetres per unit of the pin's line at 0.0254 mm per mil, so a pin at 100 in
                // a mil section is expected at 2.54.
                pinMm.push_back(MilsPerUnit(element.Unit) * 0.0254);
                pinNames.push_back(pin->Name.Shown);
              }
            }
          } else {
            for (const DeviceConnection& c : device.Connections) {
              if (variant != nullptr && c.Variant == variant->Name && c.Gate == gate.Name)
                pinNames.push_back(c.Pin);
            }
          }
          const std::vector<const Sexpr*> pins = units[g]->All("pin");
          // k walks the unit's KiCad pins across all of the gate's pins, because each pin uses one
          // KiCad pin per pad.
          std::size_t k = 0;
          for (std::size_t p = 0; p < pinNames.size(); ++p) {
            SCOPED_TRACE(pinNames[p]);
            std::vector<std::string> pads;
            // If several connections match, the last one decides. With no match, pads stays empty.
            for (const DeviceConnection& c : device.Connections) {
              if (variant != nullptr && c.Variant == variant->Name && c.Gate == gate.Name &&
                  c.Pin == pinNames[p])
                pads = Words(c.Pads);
            }
            // A pin with n pads takes n KiCad pins, and a pin with no pad still takes one. For
            // example, '1 2' gives a stack of two.
            const std::size_t stack = std::max<std::size_t>(pads.size(), 1);
            // This is asserted before indexing, so a unit with too few pins fails here instead of
            // reading past the end of pins.
            ASSERT_LE(k + stack, pins.size());
            const Sexpr& first = *pins[k];
            for (std::size_t s = 0; s < stack; ++s, ++k) {
              const Sexpr& pin = *pins[k];
              EXPECT_EQ(pin.First("name")->List[1].Atom, KicadPinName(pinNames[p]));
              const std::string number = pin.First("number")->List[1].Atom;
              if (!pads.empty()) {
                EXPECT_EQ(number, pads[s]);
              } else if (variant != nullptr) {
                // Inside a variant, a pin without pads needs a number starting with NC. Without a
                // variant the number is not checked.
                EXPECT_TRUE(number.starts_with("NC")) << number;
              }
              // Only the first pin of a stack is shown. Every pin in the stack must share the
              // first pin's position.
              EXPECT_EQ(Hidden(pin), s > 0) << "the further pads' pins are hidden";
              EXPECT_EQ(pin.First("at")->List[1].Atom, first.First("at")->List[1].Atom);
              EXPECT_EQ(pin.First("at")->List[2].Atom, first.First("at")->List[2].Atom);
            }
            if (!modelPins.empty()) {
              // The first pin's position is the symbol's pin place times the scale for that pin's
              // line; the gate's Add position is not added.
              const double mm = pinMm[p];
              EXPECT_NEAR(Number(first.First("at")->List[1]), modelPins[p]->At.X * mm, 1e-5)
                  << "placed as the symbol has it, not where the gate is added";
              EXPECT_NEAR(Number(first.First("at")->List[2]), modelPins[p]->At.Y * mm, 1e-5);
            }
          }
          // After the last pin, k must have reached the end of the unit, so the unit holds no
          // extra KiCad pins.
          EXPECT_EQ(k, pins.size()) << "no pins beyond the gate's";
        }
      }
    }
    // A symbol a device uses is not written alone; every other one is.
    for (std::size_t s = 0; s < symbols.size(); ++s) {
      // Looked up by base name: a symbol some gate uses must be absent, and every unused symbol
      // must be present.
      EXPECT_EQ(symbols_.contains(BaseName(symbols[s].Record.Name)), !used[s])
          << symbols[s].Record.Name;
    }
    const std::size_t alone = static_cast<std::size_t>(std::count(used.begin(), used.end(), false));
    EXPECT_EQ(symbols_.size(), deviceSymbols + alone);
    // Parts counts one footprint per package plus every symbol written.
    EXPECT_EQ(written.Parts, packages.size() + deviceSymbols + alone);
  }
}

// A pin of several pads stacks a hidden pin for each further pad (a power pin's stacked ones
// passive, as a hidden power input would join the net of its name); a pin of no pad gets a
// number no pad of the package has, and is noted.
TEST_F(KicadDeviceTest, PinsStackTheirFurtherPadsAndUnconnectedOnesGetFreeNumbers) {
  // The numbers in the trailing comments are the script line numbers the notes quote. Both
  // expected notes point at 14, the Add line of gate G.
  const LineList script{
      "Grid mil;",                           // 1
      "Edit 'P.pac';",                       // 2
      "Layer 1;",                            // 3
      "Smd '1' 10 10 R0 (0 0);",             // 4
      "Smd '2' 10 10 R0 (20 0);",            // 5
      "Smd '3' 10 10 R0 (40 0);",            // 6
      "Smd 'NC1' 10 10 R0 (60 0);",          // 7
      "Edit 'S.sym';",                       // 8
      "Pin 'VCC' Pwr Short R0 (0 0);",       // 9
      "Pin 'IN' In Short R0 (0 -100);",      // 10
      "Pin 'OUT' Out Short R180 (300 0);",   // 11
      "Pin '!EN!@2' In Short R0 (0 -200);",  // 12
      "Edit 'D.dev';",                       // 13
      "Add S 'G' (500 500);",                // 14
      "Package 'P' '';",                     // 15
      "Connect 'G.VCC' '1 2' 'G.IN' '3';",   // 16
  };
  const KicadExport written = Write("lib/parts.scr", script);
  ASSERT_TRUE(written.Ok()) << written.Error;
  ASSERT_TRUE(readWhole_);
  ASSERT_TRUE(symbols_.contains("D"));
  // S is used by gate G of device D, so it is not written as a symbol of its own.
  EXPECT_FALSE(symbols_.contains("S")) << "its device holds it";
  const std::vector<const Sexpr*> units = UnitsOf(*symbols_["D"]);
  ASSERT_EQ(units.size(), 1u);
  struct Expected {
    const char* Type;
    const char* Name;
    const char* Number;
    bool Hidden;
  };
  // Traced: '1 2' gives VCC a shown power_in pin 1 and a hidden passive pin 2, and IN gets 3. OUT
  // and !EN!@2 have no pad, so they take NC2 and NC3; NC1 is already a pad of P. The name "!EN!"
  // is written as "~{EN}", without the "@2".
  const Expected expected[] = {
      {"power_in", "VCC", "1", false},  {"passive", "VCC", "2", true},
      {"input", "IN", "3", false},      {"output", "OUT", "NC2", false},
      {"input", "~{EN}", "NC3", false},
  };
  const std::vector<const Sexpr*> pins = units[0]->All("pin");
  ASSERT_EQ(pins.size(), std::size(expected));
  for (std::size_t i = 0; i < pins.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pins[i]->List[1].Atom, expected[i].Type);
    EXPECT_EQ(pins[i]->First("name")->List[1].Atom, expected[i].Name);
    EXPECT_EQ(pins[i]->First("number")->List[1].Atom, expected[i].Number);
    EXPECT_EQ(Hidden(*pins[i]), expected[i].Hidden);
  }
  EXPECT_EQ(FieldOf(*symbols_["D"], "Footprint"), "parts:P");
  EXPECT_EQ(FieldOf(*symbols_["D"], "Reference"), "U") << "no prefix given";
  EXPECT_EQ(written.Notes,
            (std::vector<std::string>{
                "lib/parts.scr:14: pin G.OUT is connected to no pad: numbered NC2",
                "lib/parts.scr:14: pin G.!EN!@2 is connected to no pad: numbered NC3"}));
  // Two parts: footprint P and symbol D. S is not counted because D holds it.
  EXPECT_EQ(written.Parts, 2u) << "the footprint and the device";
}

// A device of two variants gives two symbols; what a symbol, a missing symbol or a missing
// package approximates is told once however many gates and variants meet it; technologies and
// attributes become fields, an attribute named as a field already there is left out.
TEST_F(KicadDeviceTest, VariantsBecomeSymbolsOfTheirOwnAndEachApproximationIsToldOnce) {
  // A 300-character description. The field is expected as 197 x's followed by "...", 200
  // characters in all.
  const std::string longText(300, 'x');
  const LineList script{
      "Grid mil;",                                 // 1
      "Edit 'P.pac';",                             // 2
      "Layer 1;",                                  // 3
      "Smd '1' 10 10 R0 (0 0);",                   // 4
      "Smd '2' 10 10 R0 (20 0);",                  // 5
      "Smd '3' 10 10 R0 (40 0);",                  // 6
      "Edit 'A.sym';",                             // 7
      "Pin 'X' Pas Short R0 (0 0);",               // 8
      "Pad '1' 60 (0 0);",                         // 9
      "Edit 'ALONE.sym';",                         // 10
      "Pin 'Z' Pas Short R0 (0 0);",               // 11
      "Edit 'TWO.dev';",                           // 12
      "Description '" + longText + "';",           // 13
      "Prefix 'Q';",                               // 14
      "Add A 'G1' (0 0);",                         // 15
      "Add A 'G2' (100 0);",                       // 16
      "Add MISSING 'M' (0 0);",                    // 17
      "Package 'P' 'X';",                          // 18
      "Connect 'G1.X' '1' 'G2.X' '2' 'M.Q' '3';",  // 19
      "Package 'NOPE' 'Y';",                       // 20
      "Connect 'G1.X' '1' 'G2.X' '2';",            // 21
      "Technology 'T1' '' 'T2';",                  // 22
      "Attribute 'Value' 'v';",                    // 23
      "Attribute 'MPN' '123';",                    // 24
  };
  const KicadExport written = Write("lib/two.scr", script);
  ASSERT_TRUE(written.Ok()) << written.Error;
  ASSERT_TRUE(readWhole_);
  std::vector<std::string> names;
  for (const auto& [name, symbol] : symbols_) names.push_back(name);
  // std::map iterates in sorted order. A is absent because TWO uses it, ALONE is written alone,
  // and MISSING is never written.
  EXPECT_EQ(names, (std::vector<std::string>{"ALONE", "TWO_X", "TWO_Y"}));
  // Four parts: footprint P, ALONE, TWO_X and TWO_Y.
  EXPECT_EQ(written.Parts, 4u);

  for (const char* name : {"TWO_X", "TWO_Y"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(symbols_.contains(name));
    const Sexpr& symbol = *symbols_[name];
    // Three units: G1, G2, and M, whose symbol is missing.
    EXPECT_EQ(UnitsOf(symbol).size(), 3u);
    EXPECT_EQ(FieldOf(symbol, "Reference"), "Q");
    EXPECT_EQ(FieldOf(symbol, "Value"), "TWO");
    EXPECT_EQ(FieldOf(symbol, "Technologies"), "T1 T2");
    EXPECT_EQ(FieldOf(symbol, "MPN"), "123");
    const std::string description = FieldOf(symbol, "ki_description");
    EXPECT_EQ(description, std::string(197, 'x') + "...");
    std::vector<std::string> fields;
    for (const Sexpr* property : symbol.All("property")) fields.push_back(property->List[1].Atom);
    // Attribute 'Value' adds no second Value field; the device name stays the value.
    EXPECT_EQ(std::count(fields.begin(), fields.end(), "Value"), 1);
  }
  EXPECT_EQ(FieldOf(*symbols_["TWO_X"], "Footprint"), "two:P");
  // Variant Y's package NOPE is missing, so its footprint field is empty.
  EXPECT_EQ(FieldOf(*symbols_["TWO_Y"], "Footprint"), "");
  // The missing symbol's unit holds the pins its variant connects: Q to pad 3 in X, none in Y.
  const std::vector<const Sexpr*> missingX = UnitsOf(*symbols_["TWO_X"])[2]->All("pin");
  ASSERT_EQ(missingX.size(), 1u);
  EXPECT_EQ(missingX[0]->First("name")->List[1].Atom, "Q");
  EXPECT_EQ(missingX[0]->First("number")->List[1].Atom, "3");
  EXPECT_TRUE(UnitsOf(*symbols_["TWO_Y"])[2]->All("pin").empty());

  // Each note appears once even though gates G1 and G2 both use A and both variants meet MISSING.
  // The notes come in the order 9, 17, 12, 20, not sorted by line.
  EXPECT_EQ(written.Notes,
            (std::vector<std::string>{
                "lib/two.scr:9: a pad has no place in a symbol",
                "lib/two.scr:17: symbol MISSING of gate M is missing: its connected pins are put "
                "in a column",
                "lib/two.scr:12: attribute 'Value' is named as a field already there: left out",
                "lib/two.scr:20: package NOPE is missing: the footprint field is left empty"}));
}

// Odd devices still give a library KiCad's syntax holds, each device a symbol.
TEST_F(KicadDeviceTest, OddDevicesStillGiveAWholeLibrary) {
  struct Case {
    const char* What;
    LineList Device;
    // The number of units the case's device is expected to have.
    std::size_t Units;
  };
  const Case cases[] = {
      {"no lines", {"Edit 'D.dev';"}, 0},
      {"a connection without a dot",
       {"Edit 'D.dev';", "Add S (0 0);", "Package 'P';", "Connect 'A' '1';"},
       1},
      {"an Add without a place", {"Edit 'D.dev';", "Add S 'G';", "Add S 'H' (0 0);"}, 1},
      {"a Package without a name",
       {"Edit 'D.dev';", "Add S (0 0);", "Package;", "Connect 'G$1.A' '1';"},
       1},
      {"pads of quotes and blanks",
       {"Edit 'D.dev';", "Add S (0 0);", "Package 'P';", "Connect 'G$1.A' '  \"1\\\\  ';"},
       1},
      {"a gate of a symbol named in another case",
       {"Edit 'D.dev';", "Add s 'G' (0 0);", "Package 'p';", "Connect 'g.a' '1';"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Every case uses the same package P and symbol S. The device lines are appended after them,
    // so the symbol a gate names exists, though in the last case only under a different case.
    LineList script{"Grid mil;",     "Edit 'P.pac';",
                    "Layer 1;",      "Smd '1' 10 10 R0 (0 0);",
                    "Edit 'S.sym';", "Pin 'A' In Short R0 (0 0);"};
    for (const std::string_view line : c.Device) script.push_back(std::string(line));
    const KicadExport written = Write("odd.scr", script);
    ASSERT_TRUE(written.Ok()) << written.Error;
    ASSERT_TRUE(readWhole_);
    // Even with no lines or with broken lines, the device must still give a symbol D.
    ASSERT_TRUE(symbols_.contains("D"));
    EXPECT_EQ(UnitsOf(*symbols_["D"]).size(), c.Units);
    for (const Sexpr* unit : UnitsOf(*symbols_["D"])) {
      for (const Sexpr* pin : unit->All("pin")) {
        // Each KiCad pin needs a non-empty number, even when its pad list held only quotes and
        // blanks.
        EXPECT_FALSE(pin->First("number")->List[1].Atom.empty()) << "KiCad wants a number";
      }
    }
  }
}

}  // namespace
}  // namespace tarvik
