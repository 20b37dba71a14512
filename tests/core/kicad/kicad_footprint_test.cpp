/*
 * Checks the KiCad footprint text written for one package. Each test builds a one-package script
 * in millimetres, reads it into a part model, turns that into a footprint and searches the
 * footprint text for expected S-expression pieces. Pads, curved wires, name and value texts and
 * layers are checked this way, with y negated on the way out. The footprint's notes are checked
 * for what KiCad cannot hold, each with the section line it came from.
 */
#include "core/kicad/kicad_footprint.h"

#include <gtest/gtest.h>

#include <string>

#include "core/complete/complete_part.h"

namespace tarvik {
namespace {

// The footprint of a package drawn by the given lines, in millimetres.
KicadFootprint FootprintOf(std::initializer_list<std::string_view> drawing) {
  // The Edit line opens the section, so the drawing lines count from 1; the note line numbers in
  // the last test rely on this.
  LineList lines{"Edit 'P.pac';"};
  for (const std::string_view line : drawing) lines.push_back(line);
  // With mm as the grid unit, script numbers reach KiCad unscaled.
  CarriedSettings start;
  start.GridUnit = kUnitMm;
  // A drawing with no Layer line lands on layer 21, which the arc test finds written as F.SilkS.
  start.Layer = 21;
  // The package name "P" is what the value field shows.
  return KicadFootprintOf("P", "", ReadCompletePart(lines, start).Model);
}

// A substring search, so a case may give only the leading part of an S-expression.
bool Has(const KicadFootprint& footprint, const std::string& text) {
  return footprint.Text.find(text) != std::string::npos;
}

TEST(KicadFootprint, PadsKeepTheirShapeSizeDrillAndTurn) {
  struct Case {
    const char* Line;
    const char* Pad;
  };
  // Script y points up and KiCad y down, so (1 2) becomes (at 1 -2). A Long pad of 1 is 2 by 1,
  // and an Offset pad moves its drill by 0.5, half the added length. Roundness -50 shows as ratio
  // 0.25, and a mirrored Smd goes to B.Cu. The octagon's chamfer ratio 0.292893 is 1/(2+√2), which
  // makes all eight sides equal. A Hole is an unnamed non-plated pad whose size is its drill.
  const Case cases[] = {
      {"Pad '1' 1.6 Round R0 (1 2);", R"((pad "1" thru_hole circle (at 1 -2) (size 1.6 1.6))"},
      {"Pad '2' 1.6 Square R45 (0 0);", R"((pad "2" thru_hole rect (at 0 0 45) (size 1.6 1.6))"},
      {"Pad '3' 2 Octagon R0 (0 0);",
       R"((pad "3" thru_hole roundrect (at 0 0) (size 2 2) (drill 0.8001) (layers "*.Cu" "*.Mask") )"
       R"((roundrect_rratio 0) (chamfer_ratio 0.292893))"},
      {"Pad '4' 1 Long R90 (0 0);", R"((pad "4" thru_hole oval (at 0 0 90) (size 2 1))"},
      {"Pad '5' 1 Offset R0 (0 0);",
       R"((pad "5" thru_hole oval (at 0 0) (size 2 1) (drill 0.8001 (offset 0.5 0)))"},
      {"Smd '6' 1 0.5 -50 R90 (2 0);",
       R"((pad "6" smd roundrect (at 2 0 90) (size 1 0.5) (layers "F.Cu" "F.Paste" "F.Mask") )"
       R"((roundrect_rratio 0.250000))"},
      {"Smd '7' 1 0.5 MR0 (0 0);", R"((pad "7" smd rect (at 0 0) (size 1 0.5) (layers "B.Cu")"},
      {"Hole 3 (0 5);",
       R"((pad "" np_thru_hole circle (at 0 -5) (size 3 3) (drill 3) (layers "*.Cu" "*.Mask")))"},
  };
  // Each case is a footprint of its own, drawn on layer 1.
  for (const Case& c : cases) {
    const KicadFootprint footprint = FootprintOf({"Layer 1;", c.Line});
    EXPECT_TRUE(Has(footprint, c.Pad)) << c.Line << "\n" << footprint.Text;
  }
}

TEST(KicadFootprint, CurvedWiresBecomeArcsThroughTheirMiddle) {
  // A quarter turn counterclockwise from (1 0) to (0 1) about the origin; y turned down.
  const KicadFootprint footprint = FootprintOf({"Wire 0.2 (1 0) +90 (0 1);"});
  // The middle at 45 degrees is (0.707107 0.707107) before y is negated.
  EXPECT_TRUE(Has(footprint, R"((fp_arc (start 1 0) (mid 0.707107 -0.707107) (end 0 -1) )"
                             R"((layer "F.SilkS") (width 0.2)))"))
      << footprint.Text;
  // Clockwise, the same ends bend the other way, about (1 1).
  const KicadFootprint clockwise = FootprintOf({"Wire 0.2 (1 0) -90 (0 1);"});
  // About (1 1) with radius 1, the middle is (1 - 0.707107, 1 - 0.707107).
  EXPECT_TRUE(Has(clockwise, "(mid 0.292893 -0.292893)")) << clockwise.Text;
}

TEST(KicadFootprint, NamesAndValuesBecomeTheFieldsAndLayersFollowTheTable) {
  const KicadFootprint footprint =
      FootprintOf({"Layer 25;", "Text '>NAME' R0 (0 3);", "Layer 27;", "Text '>VALUE' R0 (0 -3);",
                   "Layer 51;", "Circle 0 (0 0) (1 0);"});
  // '>NAME' at (0 3) on layer 25 becomes the reference at (0 -3) on F.SilkS.
  EXPECT_TRUE(Has(footprint, R"((fp_text reference "REF**" (at 0 -3) (layer "F.SilkS"))"))
      << footprint.Text;
  // '>VALUE' on layer 27 becomes the value, holding the package name, on F.Fab.
  EXPECT_TRUE(Has(footprint, R"((fp_text value "P" (at 0 3) (layer "F.Fab"))")) << footprint.Text;
  // A circle of width 0 is written filled.
  EXPECT_TRUE(Has(footprint, R"((fp_circle (center 0 0) (end 1 0) (layer "F.Fab") (width 0) )"
                             R"((fill solid)))"))
      << footprint.Text;
  // Both fields are drawn in the script, so neither is hidden.
  EXPECT_FALSE(Has(footprint, "hide")) << footprint.Text;
}

TEST(KicadFootprint, WhatKicadCannotHoldIsNotedAtItsLine) {
  const KicadFootprint footprint =
      FootprintOf({"Wire 0.2 (0 0) (1 0);", "Layer 41;", "Wire 0.2 (0 0) (1 0);", "Layer 1;",
                   "Smd '1' 1 1 R12.34 (0 0);"});
  // The first wire, on the default layer 21, gives no note; only the layer-41 wire and the angle
  // off a tenth do.
  ASSERT_EQ(footprint.Notes.size(), 2u);
  // The index counts within the section with the Edit line as 0, so the second wire is 3 and the
  // Smd 5.
  EXPECT_EQ(footprint.Notes[0].Line, 3u);
  EXPECT_EQ(footprint.Notes[0].What, "layer 41 written to Dwgs.User");
  EXPECT_EQ(footprint.Notes[1].Line, 5u);
  EXPECT_EQ(footprint.Notes[1].What, "angle 12.3 kept to a tenth of a degree");
}

}  // namespace
}  // namespace tarvik
