// Both drawings through the one interface, on every example script: what each lists, draws,
// maps back and leaves out agrees with itself however it is asked.
#include "core/part_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/complete/complete_index.h"
#include "core/complete/connection_mark.h"
#include "core/complete/device_picture.h"
#include "core/numeric.h"
#include "core/script/line_list.h"
#include "core/script/script_index.h"
#include "core/surface/recording_surface.h"

namespace tarvik {
namespace {

using Calls = std::vector<std::string>;

struct DrawingCase {
  const char* Name;
  Drawing Which;
};

const DrawingCase kDrawings[] = {{"classic", Drawing::kClassic}, {"complete", Drawing::kComplete}};

std::vector<std::string> ExampleScripts() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(TARVIK_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".scr") paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::unique_ptr<PartDrawing> Loaded(Drawing which, const std::string& path) {
  ScriptIndexResult loaded = LoadScriptIndex(path);
  EXPECT_TRUE(loaded.Ok()) << loaded.Error;
  std::unique_ptr<PartDrawing> drawing = MakePartDrawing(which);
  drawing->Load(std::make_shared<const ScriptIndex>(std::move(loaded.Index)));
  return drawing;
}

Calls Drawn(PartDrawing& drawing, const RPacInfo& part) {
  RecordingSurface surface;
  EXPECT_EQ(DrawPart(drawing, part, drawing.PartLines(part), surface), PartDrawn::kWhole)
      << part.Name;
  return surface.Calls();
}

class PartDrawingTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(PartDrawingTest, ListsTheSamePartsHoweverAsked) {
  const Drawing which = GetParam().Which;
  int parts = 0;
  for (const std::string& path : ExampleScripts()) {
    SCOPED_TRACE(path);
    const std::unique_ptr<PartDrawing> drawing = Loaded(which, path);
    for (const int kind : {kPackages, kSymbols}) {
      const RecordList listed = ListParts(*drawing, kind).Records;
      std::vector<std::string> names;
      ASSERT_TRUE(drawing
                      ->ForEachName(path, kNoSizeLimit, kind,
                                    [&](std::string_view name) { names.emplace_back(name); })
                      .Ok());
      ASSERT_EQ(names.size(), listed.size());
      for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(names[i], listed[i].Name);
        const LineList partLines = drawing->PartLines(listed[i]);
        ASSERT_FALSE(partLines.empty()) << listed[i].Name;
        EXPECT_NE(partLines.front().find(listed[i].Name), std::string_view::npos)
            << "the lines start with the part's edit line";
      }
      parts += static_cast<int>(listed.size());
    }
  }
  EXPECT_GT(parts, 20) << "the examples hold parts of both kinds";
}

// A copy drawn alone, a drawing made anew and a drawing again as before draw what the drawing
// itself drew.
TEST_P(PartDrawingTest, CopiesDrawWhatTheDrawingDraws) {
  for (const std::string& path : ExampleScripts()) {
    SCOPED_TRACE(path);
    const std::unique_ptr<PartDrawing> drawing = Loaded(GetParam().Which, path);
    const RecordList parts = ListParts(*drawing, kPackages).Records;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::unique_ptr<PartDrawing> alone = drawing->Alone();
      const Calls calls = Drawn(*drawing, parts[i]);
      EXPECT_FALSE(calls.empty());
      const std::unique_ptr<PartDrawing> before = drawing->AsBefore();
      EXPECT_EQ(Drawn(*before, parts[i]), calls) << parts[i].Name << " drawn again";
      if (i == 0) {
        const std::unique_ptr<PartDrawing> fresh = drawing->Anew();
        EXPECT_EQ(Drawn(*fresh, parts[i]), calls) << "the first part made anew";
        const std::unique_ptr<PartDrawing> run = Loaded(GetParam().Which, path);
        ListParts(*run, kPackages);
        EXPECT_EQ(Drawn(*run, parts[i]), calls) << "the first part as tarvik-render draws it";
        EXPECT_EQ(Drawn(*alone, parts[i]), calls) << "the first part alone";
      }
    }
  }
}

// A drawing stopped halfway carries on as if the part had not been drawn.
TEST_P(PartDrawingTest, AStoppedPartLeavesNothingForTheNext) {
  for (const std::string& path : ExampleScripts()) {
    SCOPED_TRACE(path);
    const std::unique_ptr<PartDrawing> stopped = Loaded(GetParam().Which, path);
    const std::unique_ptr<PartDrawing> plain = Loaded(GetParam().Which, path);
    ListParts(*plain, kPackages);
    const RecordList parts = ListParts(*stopped, kPackages).Records;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
      // Stopped before its last element, after whatever the part sets on the way.
      DrawingProgress* stopping = nullptr;
      DrawingProgress progress(
          [&stopping](std::size_t done, std::size_t total) {
            if (done == total) stopping->Cancel();
          },
          1);
      stopping = &progress;
      RecordingSurface surface;
      EXPECT_NE(DrawPart(*stopped, parts[i], stopped->PartLines(parts[i]), surface, &progress),
                PartDrawn::kNoPart);
      EXPECT_EQ(Drawn(*stopped, parts[i + 1]), Drawn(*plain, parts[i + 1])) << parts[i + 1].Name;
    }
  }
}

// The point found for a pixel is drawn at that pixel, as the view told for the readout says.
TEST_P(PartDrawingTest, PixelsMapBackWhereTheToldViewPutsThem) {
  for (const std::string& path : ExampleScripts()) {
    SCOPED_TRACE(path);
    const std::unique_ptr<PartDrawing> drawing = Loaded(GetParam().Which, path);
    for (const int kind : {kPackages, kSymbols}) {
      for (const RPacInfo& part : ListParts(*drawing, kind).Records) {
        Drawn(*drawing, part);
        const DrawnPart drawn = drawing->Drawn();
        for (const double pixel : {0.0, 125.5, 250.0, 499.0}) {
          const std::optional<RScriptPoint> point = drawing->PointAt(pixel, 500 - pixel);
          const std::optional<RScriptPoint> told = PixToScript(pixel, 500 - pixel, drawn.View);
          ASSERT_TRUE(point && told) << part.Name;
          // The view told holds its offsets in whole pixels.
          const double milsPerPixel = 1 / drawn.View.Scale;
          EXPECT_NEAR(point->MilsX, told->MilsX, milsPerPixel) << part.Name;
          EXPECT_NEAR(point->MilsY, told->MilsY, milsPerPixel) << part.Name;
          EXPECT_NEAR(point->UnitsX * drawn.View.UnitFactor, point->MilsX,
                      1e-6 * (1 + std::abs(point->MilsX)));
        }
      }
    }
  }
}

TEST_P(PartDrawingTest, LeftOutLinesAreTheTallysRest) {
  for (const std::string& path : ExampleScripts()) {
    SCOPED_TRACE(path);
    LoadResult loaded = LoadScriptFile(path);
    const LeftOutLines leftOut = MakePartDrawing(GetParam().Which)->LinesLeftOut(loaded.Lines);
    EXPECT_GT(leftOut.Tally.Total, 0);
    EXPECT_EQ(static_cast<int>(leftOut.Lines.size()), leftOut.Tally.LeftOut());
  }
}

// The listing is work that owns what it reads: it runs on another thread in the window, and may
// end after the drawing that gave it is gone.
TEST_P(PartDrawingTest, AListingOutlivesItsDrawing) {
  const std::string path = ExampleScripts().front();
  const std::unique_ptr<PartDrawing> kept = Loaded(GetParam().Which, path);
  std::unique_ptr<PartDrawing> gone = Loaded(GetParam().Which, path);
  const std::function<PartList()> lister = gone->Lister(kPackages);
  gone.reset();
  const PartList late = lister();
  const RecordList listed = ListParts(*kept, kPackages).Records;
  ASSERT_FALSE(listed.empty());
  ASSERT_EQ(late.Records.size(), listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(late.Records[i].Name, listed[i].Name);
    EXPECT_EQ(late.Records[i].LineStart, listed[i].LineStart);
  }
  // Adopted by another drawing of the same script, the listing finds its parts there.
  kept->Adopt(late);
  EXPECT_EQ(kept->PartLines(late.Records.front()), kept->PartLines(listed.front()));
}

INSTANTIATE_TEST_SUITE_P(BothDrawings, PartDrawingTest, ::testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.Name); });

// Devices through the interface, listed from the index, draw what the joined lines of the
// script draw them as: their symbols and packages found in the same script.
TEST(CompletePartDrawing, DrawsDevicesAsTheirLinesDo) {
  const std::string path = std::string(TARVIK_EXAMPLES_DIR) + "/forms_and_devices.scr";
  const std::unique_ptr<PartDrawing> drawing = Loaded(Drawing::kComplete, path);
  const RecordList devices = ListParts(*drawing, kDevices).Records;
  LoadResult loaded = LoadScriptFile(path);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error;
  const CompletePartList joined = BuildCompleteList(loaded.Lines, kDevices);
  ASSERT_EQ(devices.size(), 2U);
  ASSERT_EQ(joined.size(), devices.size());
  for (std::size_t i = 0; i < devices.size(); ++i) {
    EXPECT_EQ(devices[i].Name, joined[i].Record.Name);
    RecordingSurface expected;
    PaintCompletePart(ReadListedPart(loaded.Lines, joined[i]), expected);
    const Calls calls = Drawn(*drawing, devices[i]);
    EXPECT_EQ(calls, expected.Calls()) << devices[i].Name;
    // A device's picture holds its gates' symbols: far more than its own lines draw.
    EXPECT_GT(calls.size(), drawing->PartLines(devices[i]).size()) << devices[i].Name;
  }
}

TEST(PartDrawing, EachDrawingTellsTheKindsItLists) {
  EXPECT_EQ(MakePartDrawing(Drawing::kClassic)->Kinds(), (std::vector<int>{kPackages, kSymbols}));
  EXPECT_EQ(MakePartDrawing(Drawing::kComplete)->Kinds(),
            (std::vector<int>{kPackages, kSymbols, kDevices}));
}

// A connection marked is drawn over the device as a ring about its pin and one about each of its
// pads, after the part's own calls, which stay as they were; a copy from AsBefore marks it too,
// the copies for thumbnails and exports do not, and no mark gives back the part as it was.
TEST(CompletePartDrawing, MarksTheConnectionPickedOverTheDeviceOnly) {
  const std::string path = std::string(TARVIK_EXAMPLES_DIR) + "/forms_and_devices.scr";
  const std::unique_ptr<PartDrawing> drawing = Loaded(Drawing::kComplete, path);
  const RecordList devices = ListParts(*drawing, kDevices).Records;
  ASSERT_FALSE(devices.empty());
  const RPacInfo& device = devices.front();
  const Calls unmarked = Drawn(*drawing, device);
  const std::vector<PartConnection> connections = drawing->Drawn().Connections;
  ASSERT_GT(connections.size(), 1u);

  const std::size_t picked = 1;
  const PartConnection& connection = connections[picked];
  ASSERT_TRUE(connection.PinAt.has_value()) << connection.Gate << "." << connection.Pin;
  ASSERT_FALSE(connection.PadsAt.empty()) << connection.Pads;
  RecordingSurface rings;
  rings.SetPenColour(kConnectionMarkColour);
  rings.SetPenWidth(kConnectionMarkPen);
  rings.ClearFill();
  std::vector<PicturePoint> places{*connection.PinAt};
  places.insert(places.end(), connection.PadsAt.begin(), connection.PadsAt.end());
  for (const PicturePoint& place : places) {
    const int x = RoundToInt(place.X);
    const int y = RoundToInt(place.Y);
    rings.Ellipse(x - kConnectionMarkRadius, y - kConnectionMarkRadius, x + kConnectionMarkRadius,
                  y + kConnectionMarkRadius);
  }
  Calls marked = unmarked;
  marked.insert(marked.end(), rings.Calls().begin(), rings.Calls().end());

  drawing->Mark(picked);
  EXPECT_EQ(Drawn(*drawing, device), marked);
  EXPECT_EQ(Drawn(*drawing->AsBefore(), device), marked);
  EXPECT_EQ(Drawn(*drawing->Alone(), device), unmarked);
  EXPECT_EQ(Drawn(*drawing->Anew(), device), unmarked);
  drawing->Mark(connections.size());  // no such connection: nothing marked
  EXPECT_EQ(Drawn(*drawing, device), unmarked);
  drawing->Mark(std::nullopt);
  EXPECT_EQ(Drawn(*drawing, device), unmarked);

  // A package has no connections to mark.
  const RecordList packages = ListParts(*drawing, kPackages).Records;
  ASSERT_FALSE(packages.empty());
  const Calls package = Drawn(*drawing, packages.front());
  EXPECT_TRUE(drawing->Drawn().Connections.empty());
  drawing->Mark(0);
  EXPECT_EQ(Drawn(*drawing, packages.front()), package);
}

}  // namespace
}  // namespace tarvik
