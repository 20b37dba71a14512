#include "core/script/script_words.h"

#include <array>
#include <string>
#include <utility>

#include "core/script/utilit.h"

namespace tarvik {
namespace {

constexpr double kMilsPerMm = 1000.0 / 25.4;

struct LayerWord {
  std::string_view Name;
  int Number;
};

constexpr std::array<LayerWord, 59> kUsualLayers = {{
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

}  // namespace

std::optional<int> UsualLayerNamed(std::string_view lowerWord) {
  for (const LayerWord& layer : kUsualLayers) {
    if (layer.Name == lowerWord) return layer.Number;
  }
  return std::nullopt;
}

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
  if (word == "point") return 0;
  if (word == "short") return 100;
  if (word == "middle") return 200;
  if (word == "long") return 300;
  return std::nullopt;
}

std::optional<PinFunction> PinFunctionNamed(std::string_view word) {
  if (word == "none") return PinFunction{};
  if (word == "dot") return PinFunction{true, false};
  if (word == "clk") return PinFunction{false, true};
  if (word == "dotclk") return PinFunction{true, true};
  return std::nullopt;
}

std::optional<PinVisibility> PinVisibilityNamed(std::string_view word) {
  if (word == "off") return PinVisibility::kOff;
  if (word == "pad") return PinVisibility::kPad;
  if (word == "pin") return PinVisibility::kPin;
  if (word == "both") return PinVisibility::kBoth;
  return std::nullopt;
}

std::optional<PinDirection> PinDirectionNamed(std::string_view word) {
  if (word == "nc") return PinDirection::kNc;
  if (word == "in") return PinDirection::kIn;
  if (word == "out") return PinDirection::kOut;
  if (word == "i/o" || word == "io") return PinDirection::kIo;
  if (word == "oc") return PinDirection::kOc;
  if (word == "hiz") return PinDirection::kHiz;
  if (word == "pas") return PinDirection::kPas;
  if (word == "pwr") return PinDirection::kPwr;
  if (word == "sup") return PinDirection::kSup;
  return std::nullopt;
}

std::optional<PadShape> PadShapeNamed(std::string_view word) {
  if (word == "square") return PadShape::kSquare;
  if (word == "round") return PadShape::kRound;
  if (word == "octagon") return PadShape::kOctagon;
  if (word == "long") return PadShape::kLong;
  if (word == "offset") return PadShape::kOffset;
  return std::nullopt;
}

bool IsPadFlag(std::string_view word) {
  return word == "stop" || word == "nostop" || word == "thermals" || word == "nothermals" ||
         word == "first" || word == "nofirst";
}

bool IsSmdFlag(std::string_view word) {
  return word == "stop" || word == "nostop" || word == "thermals" || word == "nothermals" ||
         word == "cream" || word == "nocream";
}

std::optional<TextFont> TextFontNamed(std::string_view word) {
  if (word == "vector") return TextFont::kVector;
  if (word == "proportional") return TextFont::kProportional;
  if (word == "fixed") return TextFont::kFixed;
  return std::nullopt;
}

namespace classic {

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

int PinLengthMils(std::string_view lowerWord) {
  return static_cast<int>(PinLengthNamed(lowerWord).value_or(0));
}

bool PinNameShown(std::string_view lowerWord) {
  return lowerWord == "pin" || lowerWord == "both";
}

PinFunction PinFunctionOf(std::string_view lowerWord) {
  return {lowerWord.find("dot") != std::string_view::npos,
          lowerWord.find("clk") != std::string_view::npos};
}

std::optional<int> PinQuarterTurns(std::string_view lowerWord) {
  if (lowerWord == "r0") return 0;
  if (lowerWord == "r90") return 1;
  if (lowerWord == "r180") return 2;
  if (lowerWord == "r270") return 3;
  return std::nullopt;
}

}  // namespace classic

}  // namespace tarvik
