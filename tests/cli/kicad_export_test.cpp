// The KiCad libraries tarvik-render writes, opened by KiCad itself: every package of the sample
// scripts loads in pcbnew with the pads its part model holds, and pcbnew's own plot of it puts
// the pads where Tarvik's picture of the package has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/complete_part.h"
#include "core/complete/layer_roles.h"
#include "core/complete/part_painting.h"
#include "core/kicad/kicad_layers.h"
#include "core/kicad/kicad_library.h"
#include "core/kicad/kicad_text.h"
#include "core/script/section_index.h"
#include "render_process.h"

namespace tarvik {
namespace {

using cli_test::RunRenderExe;

// A mil is a thousandth of an inch, and an inch is 25.4 mm, so 100 mils give 2.54 mm.
constexpr double kMmPerMils = 0.0254;

// std::to_string prints a double with six fixed decimals, so 2.54 becomes "2.540000", which is a
// valid JSON number; any value below 0.0000005 comes out as "0.000000".
std::string Number(double value) {
  return std::to_string(value);
}

// What KiCad must read of one pad, SMD or hole, as a JSON object.
struct ExpectedPad {
  std::string Number;
  std::string Kind;
  std::string Shape;
  // Front copper unless PadOf finds an SMD pad on the bottom copper layer; through-hole pads and
  // holes keep this default.
  std::string Side = "F.Cu";
  // Fields a kind of pad has no use for stay zero, such as the drill of an SMD pad or the offset
  // of any pad but a kOffset one.
  double X = 0, Y = 0, Width = 0, Height = 0, Drill = 0, Angle = 0, Offset = 0;

  // The pad number comes from the part's model and goes through KicadQuoted, while kind, shape and
  // side are fixed strings from this file and are written between bare quotes.
  std::string Json() const {
    return "{\"number\": " + KicadQuoted(Number) + ", \"kind\": \"" + Kind + "\", \"shape\": \"" +
           Shape + "\", \"side\": \"" + Side + "\", \"x\": " + tarvik::Number(X) +
           ", \"y\": " + tarvik::Number(Y) + ", \"width\": " + tarvik::Number(Width) +
           ", \"height\": " + tarvik::Number(Height) + ", \"drill\": " + tarvik::Number(Drill) +
           ", \"angle\": " + tarvik::Number(Angle) + ", \"offset\": " + tarvik::Number(Offset) +
           "}";
  }
};

// Maps each PadShape to KiCad's name for it; kRound breaks out of the switch to the "circle" after
// it, as does any value outside the listed cases.
const char* ShapeOf(PadShape shape) {
  switch (shape) {
    case PadShape::kSquare:
      return "rect";
    case PadShape::kOctagon:
      return "chamfered_rect";
    case PadShape::kLong:
    case PadShape::kOffset:
      return "oval";
    case PadShape::kRound:
      break;
  }
  return "circle";
}

// The pad of an element, in millimetres with y down; nothing for other elements.
std::optional<ExpectedPad> PadOf(const PartElement& element) {
  // Scale from the element's own unit to millimetres: if MilsPerUnit gave 100, then mm would be
  // 2.54 and an X of 2 units would become 5.08 mm.
  const double mm = MilsPerUnit(element.Unit) * kMmPerMils;
  if (const auto* pad = std::get_if<Pad>(&element.Item)) {
    const double diameter = PadDiameterMils(*pad) * kMmPerMils;
    const bool stretched = pad->Shape == PadShape::kLong || pad->Shape == PadShape::kOffset;
    ExpectedPad expected{pad->Name.Shown, "thru_hole", ShapeOf(pad->Shape)};
    expected.X = pad->At.X * mm;
    // The model's y is negated to get KiCad's y-down axis, so a pad 1 unit above the origin lands
    // at -mm.
    expected.Y = -pad->At.Y * mm;
    // Long and offset pads are ovals twice as wide as they are high: a diameter of 1.5 mm gives 3
    // mm by 1.5 mm.
    expected.Width = stretched ? 2 * diameter : diameter;
    expected.Height = diameter;
    // The drill's sign is dropped; only its size is compared.
    expected.Drill = std::fabs(pad->Drill.Mils()) * kMmPerMils;
    // The angle is copied as it stands; a mirror changes only the offset below.
    expected.Angle = pad->Turn.Angle;
    if (pad->Shape == PadShape::kOffset)
      expected.Offset = (pad->Turn.Mirror ? -0.5 : 0.5) * diameter;
    return expected;
  }
  if (const auto* smd = std::get_if<Smd>(&element.Item)) {
    // A positive roundness gives a roundrect; zero or less gives a plain rect.
    ExpectedPad expected{smd->Name.Shown, "smd", smd->Roundness > 0 ? "roundrect" : "rect"};
    // Only pads on the bottom copper layer go to B.Cu; every other layer counts as front.
    expected.Side = SmdLayer(*smd) == kBottomCopperLayer ? "B.Cu" : "F.Cu";
    expected.X = smd->At.X * mm;
    expected.Y = -smd->At.Y * mm;
    expected.Width = std::fabs(smd->Dx.Mils()) * kMmPerMils;
    expected.Height = std::fabs(smd->Dy.Mils()) * kMmPerMils;
    expected.Angle = smd->Turn.Angle;
    return expected;
  }
  if (const auto* hole = std::get_if<Hole>(&element.Item)) {
    // A hole has no number, and its drill, width and height all equal its diameter.
    ExpectedPad expected{"", "np_thru_hole", "circle"};
    expected.X = hole->At.X * mm;
    expected.Y = -hole->At.Y * mm;
    expected.Drill = expected.Width = expected.Height = std::fabs(hole->Drill.Mils()) * kMmPerMils;
    return expected;
  }
  return std::nullopt;
}

// The five element kinds whose painted shapes add KiCad layer names to a package's graphic_layers.
bool IsGraphic(const ElementItem& item) {
  return std::holds_alternative<Wire>(item) || std::holds_alternative<Arc>(item) ||
         std::holds_alternative<Circle>(item) || std::holds_alternative<Rect>(item) ||
         std::holds_alternative<Polygon>(item);
}

// Every package of the script, as the JSON list kicad_load_check.py reads.
std::string ExpectedLibrary(const std::string& script) {
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only return from void functions;
  // after a failed load, the lines that were read are still used.
  LoadResult loaded = LoadScriptFile(script);
  EXPECT_TRUE(loaded.Ok()) << loaded.Error;
  LineList& lines = loaded.Lines;
  const CompletePartList packages = BuildCompleteList(lines, kPackages);
  // KicadPartNames keeps the order of packages, so names[i] is the footprint name of packages[i].
  const std::vector<std::string> names = KicadPartNames(packages);
  std::string json = "[";
  for (std::size_t i = 0; i < packages.size(); ++i) {
    const PartModel model =
        ReadCompletePart(SectionLines(lines, packages[i].Record), packages[i].Start).Model;
    std::string pads;
    std::string layers;
    for (const PartElement& element : model.Elements) {
      if (const auto pad = PadOf(element)) pads += (pads.empty() ? "" : ", ") + pad->Json();
      if (IsGraphic(element.Item)) {
        std::vector<Shape> shapes;
        // One graphic element can paint several shapes; each adds its KiCad layer name, and
        // repeats are kept.
        PaintElement(element, shapes);
        for (const Shape& shape : shapes) {
          layers += std::string(layers.empty() ? "" : ", ") + "\"" +
                    std::string(KicadLayerOf(shape.Layer).Name) + "\"";
        }
      }
    }
    json += std::string(i == 0 ? "" : ", ") + "{\"name\": " + KicadQuoted(names[i]) +
            ", \"pads\": [" + pads + "], \"graphic_layers\": [" + layers + "]}";
  }
  return json + "]";
}

// Each test gets a fresh QTemporaryDir, which is deleted when the test ends; the parameter is the
// base name of an example script.
class KicadExportTest : public ::testing::TestWithParam<const char*> {
 protected:
  QTemporaryDir scratch_;
};

TEST_P(KicadExportTest, EveryPackageLoadsInKicadWithThePadsOfItsModel) {
  ASSERT_TRUE(scratch_.isValid());
  const std::string script = std::string(TARVIK_EXAMPLES_DIR) + "/" + GetParam() + ".scr";
  const QString out = scratch_.filePath("kicad");
  // --kicad writes the libraries into the folder out; the check later reads out/<name>.pretty from
  // it.
  const cli_test::RunResult run = RunRenderExe({QString::fromStdString(script), "--kicad", out});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QList<QByteArray> printed = run.Out.trimmed().split('\n');
  EXPECT_TRUE(printed.last().contains(" parts written, ")) << run.Out.toStdString();
  // Stops one short of the end, because the last line is the " parts written, " summary checked
  // above.
  for (qsizetype i = 0; i + 1 < printed.size(); ++i) {
    EXPECT_TRUE(printed[i].startsWith(QByteArray::fromStdString(script + ":")))
        << printed[i].toStdString();
  }

  const QString expected = scratch_.filePath("expected.json");
  // The std::ofstream is a temporary, so it is flushed and closed at the end of this statement,
  // before the checker starts.
  std::ofstream(expected.toStdString()) << ExpectedLibrary(script);
  QProcess check;
  check.start("/usr/bin/python3",
              {TARVIK_KICAD_LOAD_CHECK, out + "/" + QString(GetParam()) + ".pretty", expected});
  ASSERT_TRUE(check.waitForFinished(cli_test::kRunTimeoutMs));
  // Both streams go into the failure message, whichever one the checker used.
  const QByteArray report = check.readAllStandardOutput() + check.readAllStandardError();
  EXPECT_EQ(check.exitCode(), 0) << report.toStdString();
  // A checker that exits 0 without checking anything still fails here.
  EXPECT_TRUE(report.contains("footprints checked")) << report.toStdString();
}

// The fill of copper pads in the complete drawing's SVG, as "#rrggbb".
QString PadFill(int layer) {
  // Pads the colour to six lowercase hex digits: 0x00ff00 gives "#00ff00" and not "#ff00".
  return QString("#%1").arg(CompleteLayerColour(layer), 6, 16, QChar('0'));
}

// The section name as tarvik-render --section takes it: without the quotes the list keeps.
QString SectionName(const std::string& listed) {
  std::string name = listed;
  // Strips a pair of quotes only when both ends have one: "'A.pac'" gives "A.pac", while "A.pac"
  // and a lone "'" stay as they are.
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
    name = name.substr(1, name.size() - 2);
  return QString::fromStdString(name);
}

TEST_P(KicadExportTest, PcbnewPlotsEveryPadWhereTarviksPictureHasIt) {
  ASSERT_TRUE(scratch_.isValid());
  const std::string script = std::string(TARVIK_EXAMPLES_DIR) + "/" + GetParam() + ".scr";
  const QString out = scratch_.filePath("kicad");
  const QString library = out + "/" + QString(GetParam()) + ".pretty";
  // Writes the library that every package below is compared against.
  ASSERT_EQ(RunRenderExe({QString::fromStdString(script), "--kicad", out}).ExitCode, 0);

  LoadResult loaded = LoadScriptFile(script);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error;
  const CompletePartList packages = BuildCompleteList(loaded.Lines, kPackages);
  const std::vector<std::string> names = KicadPartNames(packages);
  for (std::size_t i = 0; i < packages.size(); ++i) {
    SCOPED_TRACE(names[i]);
    // One picture per index, so packages that share a name do not overwrite each other's SVG.
    const QString picture = scratch_.filePath(QString("picture%1.svg").arg(i));
    const cli_test::RunResult drawn =
        RunRenderExe({QString::fromStdString(script), "--section",
                      SectionName(packages[i].Record.Name), "--complete", "-o", picture});
    ASSERT_EQ(drawn.ExitCode, 0) << drawn.Err.toStdString();
    QProcess check;
    // The checker gets the library, the footprint's name, Tarvik's picture of it, and the fills of
    // the pads, top-copper and bottom-copper layers, so it can find the pads in the SVG.
    check.start("/usr/bin/python3",
                {TARVIK_KICAD_PLOT_CHECK, library, QString::fromStdString(names[i]), picture,
                 PadFill(kPadsLayer), PadFill(kTopCopperLayer), PadFill(kBottomCopperLayer)});
    ASSERT_TRUE(check.waitForFinished(cli_test::kRunTimeoutMs));
    const QByteArray report = check.readAllStandardOutput() + check.readAllStandardError();
    EXPECT_EQ(check.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.contains("pads compared")) << report.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, KicadExportTest,
                         ::testing::Values("analog_inch", "logic_mil", "modern_smd", "modern_tht",
                                           "passives_mm", "power_no_grid"));

}  // namespace
}  // namespace tarvik
