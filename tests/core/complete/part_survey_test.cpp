// The complete drawing paints a package or a symbol from its lines, read again rank by rank,
// instead of holding its shapes: what it paints, the layers it tells and the box it shows must be
// what painting the shapes read all at once gives, whatever the lines hold.
#include "core/complete/part_survey.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/classic/section_renderer.h"
#include "core/complete/complete_renderer.h"
#include "core/complete/layer_roles.h"
#include "core/part_drawing.h"
#include "core/script/script_index.h"
#include "core/surface/recording_surface.h"

namespace tarvik {
namespace {

using Calls = std::vector<std::string>;

struct SurveyCase {
  const char* Name;
  const char* Script;  // of one part
  int Kind;
};

const SurveyCase kCases[] = {
    {"RanksInterleaved",
     "Grid mil;\nEdit 'A.pac';\nLayer 21;\nWire 10 (0 0) (100 0);\nLayer 1; Wire 5 (0 10) (50 "
     "60);\n"
     "Smd 50 30 'S1' (200 0);\nPad 60 round 'P1' (0 200);\nLayer 51;\nCircle 4 (0 0) (30 40);\n"
     "Layer 29; Rect (0 0) (40 40);\nLayer 21; Text 'HI' (10 10);\nHole 20 (300 300);\n"
     "Layer 16;\nWire 8 (-50 -50) +90 (50 -50);\n",
     kPackages},
    // A layer named in one line is chosen by its name lines later, past lines of other ranks.
    {"LayerNamedBefore",
     "Grid mil;\nEdit 'B.pac';\nLayer 200 mine;\nWire 10 (0 0) (100 0);\nLayer 1;\n"
     "Wire 10 (0 0) (0 100);\nLayer mine;\nWire 10 (100 100) (200 100);\n",
     kPackages},
    // Points on the lines after a wire or polygon are read with it, never alone.
    {"PointsOnFollowingLines",
     "Grid mil;\nEdit 'C.pac';\nLayer 21;\nWire 10\n(0 0) (100 0)\n(100 100);\nLayer 1;\n"
     "Polygon 5\n(0 0) (50 0)\n(50 50);\nWire 3 (0 0) (10 10);\n",
     kPackages},
    // Settings and drawings on one line, the edit line among them.
    {"SettingsAmongDrawings",
     "Grid mm;\nEdit 'D.pac'; Layer 1; Wire 0.2 (0 0) (1 0); Layer 21; Wire 0.2 (0 0) (0 1);\n"
     "Change Drill 0.4; Pad 1 round 'P' (2 2); Layer 1; Circle 0.1 (0 0) (0.5 0);\n"
     "Circle 0 (9e99 0) (1 0);\nLayer 51; Wire 0.1 (3 3) (4 4);\n",
     kPackages},
    {"Symbol",
     "Grid mil;\nEdit 'E.sym';\nLayer 94;\nWire 10 (0 0) (100 0) (100 100);\n"
     "Pin 'A' Pas Short R0 (0 0);\nLayer 95; Text '>NAME' (0 120);\nLayer 94;\n"
     "Pin 'B' In Middle R180 (100 100);\n",
     kSymbols},
};

void PrintTo(const SurveyCase& part, std::ostream* out) {
  *out << part.Name;
}

class SurveyedPaintingTest : public ::testing::TestWithParam<SurveyCase> {
 protected:
  void SetUp() override {
    drawing_ = MakePartDrawing(Drawing::kComplete);
    drawing_->Load(std::make_shared<const ScriptIndex>(std::string_view(GetParam().Script)));
    const RecordList parts = ListParts(*drawing_, GetParam().Kind).Records;
    ASSERT_EQ(parts.size(), 1u);
    part_ = parts.front();
    lines_ = drawing_->PartLines(part_);
    reading_ = ReadCompletePart(lines_, drawing_->SourceOf(part_).Start);
    ASSERT_GT(reading_.Shapes.size(), 2u);
  }

  // What painting the shapes held all at once paints, stopped by the progress when given.
  Calls HeldPainting(const HiddenLayers& hidden, DrawingProgress* progress = nullptr) const {
    RecordingSurface surface;
    PaintCompletePart(reading_, surface, hidden, progress);
    return surface.Calls();
  }

  // The box the shapes not hidden cover, as the drawing tells it.
  PictureBox HeldBox(const HiddenLayers& hidden) const {
    const CompleteView view =
        FitCompleteView(ExtentOf(reading_.Shapes), reading_.GridUnit, kPictureSize);
    Extent shown;
    for (const Shape& shape : reading_.Shapes) {
      if (!hidden.contains(shape.Layer)) AddToExtent(shown, shape);
    }
    if (shown.Empty()) return {};
    return {view.PixX(shown.MinX), view.PixY(shown.MaxY), view.PixX(shown.MaxX),
            view.PixY(shown.MinY)};
  }

  std::unique_ptr<PartDrawing> drawing_;
  RPacInfo part_;
  LineList lines_;
  PartReading reading_;
};

TEST_P(SurveyedPaintingTest, PaintsWhatTheHeldShapesPaint) {
  for (const HiddenLayers& hidden : {HiddenLayers{}, HiddenLayers{21}, HiddenLayers{1, 94}}) {
    drawing_->Hide(hidden);
    RecordingSurface surface;
    ASSERT_EQ(DrawPart(*drawing_, part_, lines_, surface), PartDrawn::kWhole);
    EXPECT_EQ(surface.Calls(), HeldPainting(hidden)) << hidden.size();
    EXPECT_EQ(drawing_->Drawn().Layers, LayersInUse(reading_));
    EXPECT_EQ(drawing_->Drawn().Box, HeldBox(hidden)) << hidden.size();
  }
}

TEST_P(SurveyedPaintingTest, StopsWhereTheHeldShapesStop) {
  const std::size_t shapes = reading_.Shapes.size();
  for (const std::size_t cancelAt : {std::size_t{1}, shapes / 2, shapes}) {
    const auto stopAt = [cancelAt](std::vector<std::size_t>& told, DrawingProgress*& self) {
      return [cancelAt, &told, &self](std::size_t reached, std::size_t total) {
        told.push_back(reached * 1000 + total);
        if (reached == cancelAt) self->Cancel();
      };
    };
    std::vector<std::size_t> heldTold;
    DrawingProgress* heldSelf = nullptr;
    DrawingProgress held(stopAt(heldTold, heldSelf), 1);
    heldSelf = &held;
    std::vector<std::size_t> surveyedTold;
    DrawingProgress* surveyedSelf = nullptr;
    DrawingProgress surveyed(stopAt(surveyedTold, surveyedSelf), 1);
    surveyedSelf = &surveyed;

    RecordingSurface surface;
    EXPECT_EQ(DrawPart(*drawing_, part_, lines_, surface, &surveyed), PartDrawn::kStopped);
    EXPECT_EQ(surface.Calls(), HeldPainting({}, &held)) << cancelAt;
    EXPECT_EQ(surveyedTold, heldTold) << cancelAt;
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, SurveyedPaintingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The survey keeps a mark for each line and nothing of what the lines draw; the lines that go on
// with points are marked to be read with the line they follow.
TEST(PartSurvey, MarksEachLineByTheRanksItDrawsOn) {
  const LineList section{"Edit 'T.pac';",
                         "Layer 21;",
                         "Wire 10",
                         "(0 0) (1 0)",
                         "(1 1);",
                         "Layer 1;",
                         "Wire 1 (0 0) (2 2); Layer 21;"};
  CarriedSettings start;
  start.GridUnit = kUnitMil;
  const PartSurvey survey = SurveyPart(section, start);
  const std::uint16_t print = RankMark(StackingRank(21));
  const std::uint16_t top = RankMark(StackingRank(1));
  EXPECT_EQ(survey.Marks,
            (std::vector<std::uint16_t>{0, PartSurvey::kSetsMark, print, PartSurvey::kFollowingMark,
                                        PartSurvey::kFollowingMark, PartSurvey::kSetsMark,
                                        static_cast<std::uint16_t>(top | PartSurvey::kSetsMark)}));
  EXPECT_EQ(survey.Ranks, print | top);
  EXPECT_EQ(survey.Shapes, 2u);
  EXPECT_EQ(survey.Layers, (std::set<int>{1, 21}));
}

}  // namespace
}  // namespace tarvik
