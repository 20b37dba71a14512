#include "qt/preview_grid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "../support/generated_library.h"
#include "core/classic/classic_part_drawing.h"
#include "core/classic/render_state.h"
#include "core/script/script_index.h"
#include "qt/preview_image.h"
#include "qt/section_export.h"

namespace tarvik {
namespace {

// Draws the sections one after another in one renderer state, as the window does, once with the
// grid kept and once drawn anew each time; every picture must be the same. Returns how many
// grids were copied.
std::size_t ExpectSamePictures(const std::vector<LineList>& sections, std::uint8_t unit,
                               double density = 1) {
  ClassicPartDrawing keptDrawing(StartStateFor(unit));
  RendererState plainState = StartStateFor(unit);
  QImage kept = NewPreviewImage(density);
  QImage plain = NewPreviewImage(density);
  PreviewGrid grid;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    grid.Render(keptDrawing, RPacInfo{}, sections[i], kept);
    RenderSection(sections[i], plain, plainState);
    EXPECT_TRUE(kept == plain) << "section " << i << ": " << sections[i].front();
  }
  return grid.Copies();
}

std::vector<LineList> SectionsOf(const std::string& text, int kind) {
  const ScriptIndex script(text);
  PacNameList names;
  PacRecordList records;
  script.ListSections(kind, names, records);
  std::vector<LineList> sections;
  for (const PacName& name : names) sections.push_back(script.SectionLines(*name.Record));
  return sections;
}

TEST(PreviewGrid, SameViewCopiesTheGridAndDrawsTheSamePicture) {
  // The second and third parts have the bounds of the first; texts after the grid rely on what
  // drawing it left set.
  const LineList resistor{"Edit 'R1.pac';", "Layer 21;", "Wire 0.2 (-1 -0.5) (1 0.5);",
                          "Text '>NAME' R0 (0 0);"};
  const LineList sameSize{"Edit 'R2.pac';", "Text 'x' R90 (0 0);", "Rect (-1 -0.5) (1 0.5);"};
  const LineList larger{"Edit 'C1.pac';", "Circle 0.1 (0 0) (3 0);"};
  const std::size_t copies =
      ExpectSamePictures({resistor, resistor, sameSize, larger, resistor, resistor}, kUnitMm);
  EXPECT_EQ(copies, 3u);
}

TEST(PreviewGrid, EverySectionOfTheExamplesAndAGeneratedLibrary) {
  for (const char* name : {"analog_inch", "logic_mil", "passives_mm", "power_no_grid"}) {
    QFile file(QStringLiteral(TARVIK_EXAMPLES_DIR "/%1.scr").arg(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    const ScriptIndex script(text);
    for (const int kind : {kPackages, kSymbols}) {
      std::vector<LineList> sections = SectionsOf(text, kind);
      // Each shown twice, as a click on the shown section does.
      std::vector<LineList> twice;
      for (const LineList& section : sections) twice.insert(twice.end(), 2, section);
      EXPECT_EQ(ExpectSamePictures(twice, script.GridUnit()), sections.size()) << name;
    }
  }
  const std::string generated = testing::GenerateLibrary(20, 40);
  ExpectSamePictures(SectionsOf(generated, kPackages), kUnitMm);
  ExpectSamePictures(SectionsOf(generated, kSymbols), kUnitMm, 2);
}

TEST(PreviewGrid, ANewDensityOrSizeDrawsTheGridAgain) {
  const LineList part{"Edit 'R1.pac';", "Wire 0.2 (-1 -0.5) (1 0.5);"};
  ClassicPartDrawing drawing(StartStateFor(kUnitMm));
  PreviewGrid grid;
  QImage plain = NewPreviewImage();
  QImage dense = NewPreviewImage(2);
  grid.Render(drawing, RPacInfo{}, part, plain);
  grid.Render(drawing, RPacInfo{}, part, dense);
  grid.Render(drawing, RPacInfo{}, part, plain);
  EXPECT_EQ(grid.Copies(), 0u);
  grid.Render(drawing, RPacInfo{}, part, plain);
  EXPECT_EQ(grid.Copies(), 1u);
}

}  // namespace
}  // namespace tarvik
