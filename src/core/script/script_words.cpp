/*
 * Looks up the lower-cased words of scripts in small constant tables, and converts unit codes to
 * mils and to names. Each table pairs a word with a value. MeaningOf searches from word to value
 * and NameOf from value to word, and both stop at the first entry that matches. The classic
 * namespace gives some of the same answers with looser rules: units found anywhere in a line,
 * fixed rounded factors, and pin function words matched by part.
 */
#include "core/script/script_words.h"

#include <array>
#include <string>
#include <utility>

#include "core/script/utilit.h"

namespace tarvik {
namespace {

// Mils in one millimetre, from 25.4 mm to the inch: about 39.37. A micron uses a thousandth of it,
// about 0.03937.
constexpr double kMilsPerMm = 1000.0 / 25.4;

// A word of the language and what it means.
template <typename Meaning>
struct Word {
  // Name views a string literal held in a constexpr table, so it stays valid for the whole
  // program.
  std::string_view Name;
  Meaning Means;
};

// A linear search that compares bytes exactly, so the word must already be lower-cased as every
// table's names are. The first entry that matches wins.
template <typename Meaning, std::size_t N>
std::optional<Meaning> MeaningOf(std::string_view word, const std::array<Word<Meaning>, N>& words) {
  for (const Word<Meaning>& known : words) {
    if (known.Name == word) return known.Means;
  }
  return std::nullopt;
}

// The word of a meaning that the words hold.
template <typename Meaning, std::size_t N>
std::string_view NameOf(Meaning meaning, const std::array<Word<Meaning>, N>& words) {
  for (const Word<Meaning>& known : words) {
    if (known.Means == meaning) return known.Name;
  }
  return {};
}

constexpr std::array<Word<int>, 59> kUsualLayers = {{
    {"top", 1},        {"bottom", 16},    {"pads", 17},      {"vias", 18},      {"unrouted", 19},
    {"dimension", 20}, {"tplace", 21},    {"bplace", 22},    {"torigins", 23},  {"borigins", 24},
    {"tnames", 25},    {"bnames", 26},    {"tvalues", 27},   {"bvalues", 28},   {"tstop", 29},
    {"bstop", 30},     {"tcream", 31},    {"bcream", 32},    {"tfinish", 33},   {"bfinish", 34},
    {"tglue", 35},     {"bglue", 36},     {"ttest", 37},     {"btest", 38},     {"tkeepout", 39},
    {"bkeepout", 40},  {"trestrict", 41}, {"brestrict", 42}, {"vrestrict", 43}, {"drills", 44},
    {"holes", 45},     {"milling", 46},   {"measures", 47},  {"document", 48},  {"reference", 49},
    {"tdocu", 51},     {"bdocu", 52},     {"nets", 91},      {"busses", 92},    {"pins", 93},
    {"symbols", 94},   {"names", 95},     {"values", 96},    {"info", 97},      {"guide", 98},
    {"route2", 2},     {"route3", 3},     {"route4", 4},     {"route5", 5},     {"route6", 6},
    {"route7", 7},     {"route8", 8},     {"route9", 9},     {"route10", 10},   {"route11", 11},
    {"route12", 12},   {"route13", 13},   {"route14", 14},   {"route15", 15},
}};

// Lengths in mils; "point" is a known word with length 0, which is not the same as no match.
constexpr std::array<Word<double>, 4> kPinLengths = {{
    {"point", 0},
    {"short", 100},
    {"middle", 200},
    {"long", 300},
}};

constexpr std::array<Word<PinFunction>, 4> kPinFunctions = {{
    {"none", PinFunction{}},
    {"dot", PinFunction{true, false}},
    {"clk", PinFunction{false, true}},
    {"dotclk", PinFunction{true, true}},
}};

constexpr std::array<Word<PinVisibility>, 4> kPinVisibilities = {{
    {"off", PinVisibility::kOff},
    {"pad", PinVisibility::kPad},
    {"pin", PinVisibility::kPin},
    {"both", PinVisibility::kBoth},
}};

constexpr std::array<Word<PinDirection>, 10> kPinDirections = {{
    {"nc", PinDirection::kNc},
    {"in", PinDirection::kIn},
    {"out", PinDirection::kOut},
    {"i/o", PinDirection::kIo},
    {"io", PinDirection::kIo},
    {"oc", PinDirection::kOc},
    {"hiz", PinDirection::kHiz},
    {"pas", PinDirection::kPas},
    {"pwr", PinDirection::kPwr},
    {"sup", PinDirection::kSup},
}};

// "long" is a pad shape here and a pin length in kPinLengths. The tables are separate, so the
// lookup the caller picks decides which meaning it gets.
constexpr std::array<Word<PadShape>, 5> kPadShapes = {{
    {"square", PadShape::kSquare},
    {"round", PadShape::kRound},
    {"octagon", PadShape::kOctagon},
    {"long", PadShape::kLong},
    {"offset", PadShape::kOffset},
}};

constexpr std::array<Word<TextFont>, 3> kTextFonts = {{
    {"vector", TextFont::kVector},
    {"proportional", TextFont::kProportional},
    {"fixed", TextFont::kFixed},
}};

}  // namespace

std::optional<int> UsualLayerNamed(std::string_view lowerWord) {
  return MeaningOf(lowerWord, kUsualLayers);
}

// Any other code, kUnitNone included, calls this once more with kFallbackUnit. That is kUnitMil,
// which returns 1.0, so the call goes no deeper.
double MilsPerUnit(std::uint8_t unitCode) {
  switch (unitCode) {
    case kUnitMm:
      return kMilsPerMm;
    case kUnitInch:
      return 1000.0;
    case kUnitMil:
      return 1.0;
    case kUnitMicron:
      return kMilsPerMm / 1000.0;
    default:
      return MilsPerUnit(kFallbackUnit);
  }
}

// "mic" and "micron" both give kUnitMicron, but UnitName gives back only "micron".
std::uint8_t UnitWordNamed(std::string_view lowerWord) {
  if (lowerWord == "mm") return kUnitMm;
  if (lowerWord == "mil") return kUnitMil;
  if (lowerWord == "inch") return kUnitInch;
  if (lowerWord == "mic" || lowerWord == "micron") return kUnitMicron;
  return kUnitNone;
}

std::string_view UnitName(std::uint8_t unitCode) {
  switch (unitCode) {
    case kUnitMm:
      return "mm";
    case kUnitInch:
      return "inch";
    case kUnitMil:
      return "mil";
    case kUnitMicron:
      return "micron";
    default:
      return {};
  }
}

std::optional<double> PinLengthNamed(std::string_view word) {
  return MeaningOf(word, kPinLengths);
}

std::optional<PinFunction> PinFunctionNamed(std::string_view word) {
  return MeaningOf(word, kPinFunctions);
}

std::optional<PinVisibility> PinVisibilityNamed(std::string_view word) {
  return MeaningOf(word, kPinVisibilities);
}

std::optional<PinDirection> PinDirectionNamed(std::string_view word) {
  return MeaningOf(word, kPinDirections);
}

std::optional<PadShape> PadShapeNamed(std::string_view word) {
  return MeaningOf(word, kPadShapes);
}

std::string_view PadShapeName(PadShape shape) {
  return NameOf(shape, kPadShapes);
}

// Pads and SMDs share the stop and thermals pairs; only pads take first/nofirst and only SMDs take
// cream/nocream.
bool IsPadFlag(std::string_view word) {
  return word == "stop" || word == "nostop" || word == "thermals" || word == "nothermals" ||
         word == "first" || word == "nofirst";
}

bool IsSmdFlag(std::string_view word) {
  return word == "stop" || word == "nostop" || word == "thermals" || word == "nothermals" ||
         word == "cream" || word == "nocream";
}

std::optional<TextFont> TextFontNamed(std::string_view word) {
  return MeaningOf(word, kTextFonts);
}

namespace classic {

// Rounded factors: 39.37 against 1000/25.4 ≈ 39.3701, so the two drawings scale the same
// millimetre value slightly differently. An unknown code gives 0, not the fallback.
float MilsPerUnit(std::uint8_t unitCode) {
  switch (unitCode) {
    case kUnitMm:
      return 39.37f;
    case kUnitInch:
      return 1000.0f;
    case kUnitMil:
      return 1.0f;
    case kUnitMicron:
      return 0.03937f;
    default:
      return 0.0f;
  }
}

std::uint8_t UnitOfGridLine(std::string_view line) {
  const std::string lower = LowerAscii(line);
  for (const std::string_view word : {"mm", "mil", "mic", "inch"}) {
    if (lower.find(word) != std::string::npos) return UnitWordNamed(word);
  }
  return kUnitNone;
}

// The length is cast to int; an unknown word reads as 0, the same as "point".
int PinLengthMils(std::string_view lowerWord) {
  return static_cast<int>(PinLengthNamed(lowerWord).value_or(0));
}

bool PinNameShown(std::string_view lowerWord) {
  return lowerWord == "pin" || lowerWord == "both";
}

// Substring tests: "dotclk" sets both fields, "none" sets neither, and any word containing "dot"
// sets Dot.
PinFunction PinFunctionOf(std::string_view lowerWord) {
  return {lowerWord.find("dot") != std::string_view::npos,
          lowerWord.find("clk") != std::string_view::npos};
}

// Only these four exact words count; "mr90" or "r45" give nothing.
std::optional<int> PinQuarterTurns(std::string_view lowerWord) {
  if (lowerWord == "r0") return 0;
  if (lowerWord == "r90") return 1;
  if (lowerWord == "r180") return 2;
  if (lowerWord == "r270") return 3;
  return std::nullopt;
}

}  // namespace classic

}  // namespace tarvik
