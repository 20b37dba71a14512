/*
 * Checks the KiCad symbols written from script symbols. Every symbol of the sample script is read
 * into a model, all are written as one library, and the text is parsed back with the test
 * S-expression reader so each pin can be compared with its model. A table then checks how a pin's
 * words map to a KiCad electrical type and graphic style.
 */
#include "core/kicad/kicad_symbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/kicad/kicad_text.h"
#include "core/script/section_index.h"
#include "sexpr_reader.h"

namespace tarvik {
namespace {

using testing::Sexpr;
using testing::SexprReader;

double Number(const Sexpr& atom) {
  return std::stod(atom.Atom);
}

// Every symbol of the sample symbols, written as one library and read back: each keeps its pins
// in script order, numbered from 1, with their names, places, turns and electrical types.
TEST(KicadSymbol, TheSampleSymbolsReadBackWithThePinsOfTheirModels) {
  LoadResult loaded = LoadScriptFile(TARVIK_EXAMPLES_DIR "/modern_symbols.scr");
  ASSERT_TRUE(loaded.Ok()) << loaded.Error;
  // Only symbol sections are listed.
  const CompletePartList parts = BuildCompleteList(loaded.Lines, kSymbols);
  ASSERT_FALSE(parts.empty());
  std::vector<KicadSymbol> symbols;
  std::vector<PartModel> models;
  for (const CompletePart& part : parts) {
    // Each part's lines are cut from the loaded lines by its record and read with the settings
    // carried to its start.
    models.push_back(ReadCompletePart(SectionLines(loaded.Lines, part.Record), part.Start).Model);
    // Named S0, S1 and so on in order, so index s finds its own symbol when read back.
    symbols.push_back(KicadSymbolOf("S" + std::to_string(symbols.size()), "", models.back()));
  }
  const std::string text = KicadSymbolLibrary(symbols);
  SexprReader reader(text);
  const Sexpr library = reader.Read();
  ASSERT_TRUE(reader.Ok());
  ASSERT_EQ(library.Head(), "kicad_symbol_lib");
  const auto written = library.All("symbol");
  // The library holds one symbol per part, in the same order.
  ASSERT_EQ(written.size(), parts.size());

  for (std::size_t s = 0; s < parts.size(); ++s) {
    SCOPED_TRACE(parts[s].Record.Name);
    const Sexpr& symbol = *written[s];
    EXPECT_EQ(symbol.List[1].Atom, "S" + std::to_string(s));
    const auto units = symbol.All("symbol");
    // The outer symbol holds two child symbols, and the second holds the pins.
    ASSERT_EQ(units.size(), 2u) << "the drawing and the pins";
    const auto pins = units[1]->All("pin");
    const std::vector<const Pin*> modelPins = ElementsOf<Pin>(models[s]);
    ASSERT_EQ(pins.size(), modelPins.size());
    for (std::size_t p = 0; p < pins.size(); ++p) {
      const Sexpr& pin = *pins[p];
      EXPECT_EQ(pin.First("name")->List[1].Atom, KicadPinName(modelPins[p]->Name.Shown));
      EXPECT_EQ(pin.First("number")->List[1].Atom, std::to_string(p + 1));
      const Sexpr& at = *pin.First("at");
      // Millimetres per grid unit: the mils in a unit times 0.0254; on an inch grid that is 1000 ×
      // 0.0254 = 25.4.
      const double mm = MilsPerUnit(models[s].GridUnit) * 0.0254;
      EXPECT_NEAR(Number(at.List[1]), modelPins[p]->At.X * mm, 1e-5);
      // Unlike in footprints, y is not negated here.
      EXPECT_NEAR(Number(at.List[2]), modelPins[p]->At.Y * mm, 1e-5) << "y stays up";
      EXPECT_NEAR(Number(pin.First("length")->List[1]), modelPins[p]->LengthMils * 0.0254, 1e-5);
    }
  }
}

TEST(KicadSymbol, PinsTakeTheirTypeAndMarkFromTheirWords) {
  struct Case {
    const char* Words;
    const char* Type;
    const char* Style;
  };
  const Case cases[] = {
      {"In None", "input", "line"},          {"Out Dot", "output", "inverted"},
      {"I/O Clk", "bidirectional", "clock"}, {"Pas DotClk", "passive", "inverted_clock"},
      {"Pwr", "power_in", "line"},           {"Sup", "power_out", "line"},
      {"OC", "open_collector", "line"},      {"Hiz", "tri_state", "line"},
      {"NC", "no_connect", "line"},
  };
  for (const Case& c : cases) {
    // R0 makes the "at" end in angle 0; the words before Short give the type and the mark.
    LineList lines{"Edit 'S.sym';", std::string("Pin 'P' ") + c.Words + " Short R0 (0 0);"};
    CarriedSettings start;
    start.GridUnit = kUnitInch;
    const KicadSymbol symbol = KicadSymbolOf("S", "", ReadCompletePart(lines, start).Model);
    EXPECT_NE(symbol.Text.find(std::string("(pin ") + c.Type + " " + c.Style + " (at 0 0 0)"),
              std::string::npos)
        << c.Words << "\n"
        << symbol.Text;
  }
}

}  // namespace
}  // namespace tarvik
