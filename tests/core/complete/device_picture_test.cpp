// Devices: read from their sections, listed on their own, and drawn as their gates' symbols at
// their places, their first package beside them and a table of their connections.
#include "core/complete/device_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/complete/complete_view.h"

namespace tarvik {
namespace {

// A script holding one symbol, one package and one device; the device's three Add commands are
// spelled in different cases, the last one names no gate and a symbol the script lacks, and each
// Connect belongs to the Package line above it.
LineList Library() {
  return LineList{"Grid mil;",
                  "Edit 'NAND.sym';",
                  "Layer 94; Wire 10 (0 0) (100 0);",
                  "Edit 'DIL14.pac';",
                  "Pad '1' 60 (0 0);",
                  "Edit 'Pair.DEV';",
                  "Prefix 'IC';",
                  "Value Off;",
                  "Add NAND 'A' Next 0 (0 0);",
                  "ADD NAND@logic 'B' R90 (0 500);",
                  "Ad MISSING (0 1000);",
                  "Package 'DIL14' 'N';",
                  "Connect 'A.A' '1' 'B.A' '2';",
                  "Technology 'LS' 'HC';",
                  "Attribute 'MAKER' 'ACME';",
                  "Package 'SO14' 'D';",
                  "Connect 'A.A' '3';"};
}

// Collects the string of every text shape in drawing order, so two pictures can be compared by
// what they write.
std::vector<std::string> TextsOf(const std::vector<Shape>& shapes) {
  std::vector<std::string> texts;
  for (const Shape& shape : shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape.Geometry)) texts.push_back(text->Text);
  }
  return texts;
}

// Asked for devices alone, the list holds just the device section, its name kept with quotes and
// case as written; the list of both other kinds never holds it.
TEST(Devices, ListedOnTheirOwnInAnyCase) {
  LineList lines = Library();
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_EQ(devices[0].Record.Name, "'Pair.DEV'");
  EXPECT_EQ(devices[0].Kind, kDevices);
  for (const CompletePart& part : BuildCompleteList(lines, kBothKinds)) {
    EXPECT_NE(part.Kind, kDevices) << part.Record.Name;
  }
}

// The unnamed third gate is called G$3 after its place among the gates, and gate B's symbol is
// read as NAND without its @ suffix.
TEST(Devices, ReadGatesVariantsConnectionsAndSettings) {
  LineList lines = Library();
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  const DeviceModel device = ReadDevicePicture(lines, devices[0]).Device;
  // All three Add spellings count as gates, including the one whose symbol is missing.
  ASSERT_EQ(device.Gates.size(), 3u);
  EXPECT_EQ(device.Gates[0].Name, "A");
  EXPECT_EQ(device.Gates[1].Name, "B");
  EXPECT_EQ(device.Gates[1].Symbol, "NAND");
  EXPECT_EQ(device.Gates[1].Turn.Angle, 90);
  EXPECT_EQ(device.Gates[1].At, (ModelPoint{0, 500, 0}));
  EXPECT_EQ(device.Gates[2].Name, "G$3");
  ASSERT_EQ(device.Variants.size(), 2u);
  EXPECT_EQ(device.Variants[0].Package, "DIL14");
  EXPECT_EQ(device.Variants[1].Name, "D");
  std::vector<std::string> connections;
  for (const DeviceConnection& c : device.Connections) {
    connections.push_back(c.Variant + ":" + c.Gate + "." + c.Pin + "=" + c.Pads);
  }
  // Each connection is tied to the variant of the Package line before it: two pairs for N, one for
  // D.
  EXPECT_EQ(connections, (std::vector<std::string>{"N:A.A=1", "N:B.A=2", "D:A.A=3"}));
  EXPECT_EQ(device.Prefix, "IC");
  EXPECT_EQ(device.ValueOn, false);
  EXPECT_EQ(device.Technologies, (std::vector<std::string>{"LS", "HC"}));
  ASSERT_EQ(device.Attributes.size(), 1u);
  EXPECT_EQ(device.Attributes[0].Value, "ACME");
}

// The picture is sorted into three kinds: symbol wires on layer 94, pad circles on the pads layer,
// and texts for names, the table and what is missing.
TEST(Devices, PictureOfGatesPackageAndTable) {
  LineList lines = Library();
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  const std::vector<Shape> shapes = ReadDevicePicture(lines, devices[0]).Picture.Shapes;
  std::vector<std::string> texts;
  std::vector<std::vector<ShapePoint>> wires;
  std::vector<double> padsX;
  for (const Shape& shape : shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape.Geometry)) texts.push_back(text->Text);
    if (const auto* path = std::get_if<PathShape>(&shape.Geometry); path && shape.Layer == 94) {
      wires.push_back(path->Points);
    }
    if (const auto* circle = std::get_if<CircleShape>(&shape.Geometry);
        circle && shape.Layer == kPadsLayer) {
      padsX.push_back(circle->X);
    }
  }
  // The symbol at each gate's place, the second turned a quarter.
  ASSERT_EQ(wires.size(), 2u);
  // Gate A, unturned at the origin, keeps the symbol's wire exactly.
  EXPECT_EQ(wires[0], (std::vector<ShapePoint>{{0, 0, 0}, {100, 0, 0}}));
  ASSERT_EQ(wires[1].size(), 2u);
  // Gate B turns the wire end (100 0) a quarter about its own origin to (0 100), then moves it by
  // (0 500), giving (0 600).
  EXPECT_NEAR(wires[1][1].X, 0, 1e-9);
  EXPECT_NEAR(wires[1][1].Y, 600, 1e-9);
  // The package beside the gates.
  ASSERT_EQ(padsX.size(), 1u);
  // The pad is 60 across, so its left edge at x minus 30 must lie beyond the symbol's right end at
  // 100.
  EXPECT_GT(padsX[0] - 30, 100);
  for (const char* expected :
       {"A", "B", "G$3: MISSING missing", "Prefix IC   Value off   Technologies LS, HC",
        "Package DIL14 (variant N), drawn", "Package SO14 (variant D)", "A.A  ->  1", "B.A  ->  2",
        "MAKER = ACME", "symbol MISSING of gate G$3 is missing"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  // Only the drawn variant's connections.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "A.A  ->  3"), texts.end());
}

// Another variant asked for: its package drawn, marked as drawn in the table, its connections
// listed and placed; a place beyond the variants draws the first.
TEST(Devices, TheVariantAskedForIsDrawn) {
  // SO14 is defined ahead of the library so variant D has a package to draw; its SMD on layer 1
  // should appear as top copper.
  LineList lines{"Edit 'SO14.pac';", "Layer 1;", "Smd '3' 20 40 (0 0);"};
  for (const std::string_view line : Library()) lines.push_back(line);
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  // The third argument picks variant 1, D; the reading reports both variants' labels and which one
  // it drew.
  const DeviceReading second = ReadDevicePicture(lines, devices[0], 1);
  EXPECT_EQ(second.Variants, (std::vector<std::string>{"DIL14 (variant N)", "SO14 (variant D)"}));
  EXPECT_EQ(second.Variant, 1u);
  const std::vector<std::string> texts = TextsOf(second.Picture.Shapes);
  EXPECT_TRUE(std::any_of(second.Picture.Shapes.begin(), second.Picture.Shapes.end(),
                          [](const Shape& shape) { return shape.Layer == kTopCopperLayer; }))
      << "the SO14's SMD is not drawn";
  for (const char* expected :
       {"Package DIL14 (variant N)", "Package SO14 (variant D), drawn", "A.A  ->  3"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  // Variant N's pair A.A to 1 is left out once D is drawn.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "A.A  ->  1"), texts.end());
  ASSERT_EQ(second.Connections.size(), 1u);
  EXPECT_EQ(second.Connections[0].Pads, "3");
  // Pad 3 is found in SO14, so the connection gets one place.
  EXPECT_EQ(second.Connections[0].PadsAt.size(), 1u);

  // Index 7 is past the two variants, so variant 0 is drawn, with the same texts as when no index
  // is given.
  const DeviceReading beyond = ReadDevicePicture(lines, devices[0], 7);
  EXPECT_EQ(beyond.Variant, 0u);
  EXPECT_EQ(TextsOf(beyond.Picture.Shapes),
            TextsOf(ReadDevicePicture(lines, devices[0]).Picture.Shapes));
}

TEST(Devices, AMissingPackageIsNamed) {
  LineList lines{"Edit 'X.dev';", "Package 'NOWHERE';", "Connect 'G$1.P' '1';"};
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  std::vector<std::string> texts;
  for (const Shape& shape : ReadListedPart(lines, devices[0]).Shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape.Geometry)) texts.push_back(text->Text);
  }
  // The missing package is named both at the head of the picture and at its end, and the table
  // still lists the device's settings and connections.
  EXPECT_EQ(texts, (std::vector<std::string>{"package NOWHERE missing", "Prefix -",
                                             "Package NOWHERE, drawn", "G$1.P  ->  1",
                                             "package NOWHERE is missing"}));
}

// Where each connection of the drawn variant lies: its pin placed as its gate is (turned and
// moved), its pads where the package beside the gates puts them; a pin or pad the parts lack
// has no place, and a symbol or package the script lacks is named.
TEST(Devices, ConnectionsLieOnTheirPinsAndPads) {
  // Gate A sits at (1000 0), B is turned R90 at the origin, and C uses a symbol the script lacks.
  // The connections cover a lower-case gate and pin (b.in), a pin named with @14, a missing pin, a
  // missing pad and a symbolless gate; package ELSEWHERE belongs only to the second variant, which
  // is not drawn.
  LineList lines{"Grid mil;",
                 "Edit 'G.sym';",
                 "Pin 'IN' In None Short R0 Both 0 (-200 0);",
                 "Pin 'VCC@14' Pwr None Short R0 Both 0 (0 100);",
                 "Edit 'P.pac';",
                 "Pad '1' 60 (0 0);",
                 "Smd '2' 50 20 (100 0);",
                 "Pad '3' 60 (200 0);",
                 "Edit 'D.dev';",
                 "Add G 'A' Next 0 (1000 0);",
                 "Add G 'B' Next R90 (0 0);",
                 "Add NONE 'C' Next 0 (0 -2000);",
                 "Package 'P' 'V';",
                 "Connect 'A.IN' '1 3' 'b.in' '2' 'A.VCC@14' '9' 'A.NOPIN' '1' 'C.X' '2';",
                 "Package 'ELSEWHERE' 'W';",
                 "Connect 'A.IN' '1';"};
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  const DeviceReading reading = ReadDevicePicture(lines, devices[0]);
  // Only the symbol is reported missing: ELSEWHERE is not drawn, so it is not looked for.
  EXPECT_TRUE(reading.Missing == (std::vector<std::string>{"symbol NONE of gate C"}));
  ASSERT_EQ(reading.Connections.size(), 5u);
  const auto near = [](const ShapePoint& got, double x, double y) {
    return std::abs(got.X - x) < 1e-9 && std::abs(got.Y - y) < 1e-9;
  };
  const ConnectionPlace& in = reading.Connections[0];
  EXPECT_EQ(in.Gate, "A");
  EXPECT_EQ(in.Pin, "IN");
  EXPECT_EQ(in.Pads, "1 3");
  ASSERT_TRUE(in.PinAt.has_value());
  // Pin IN at (-200 0), moved by gate A's place (1000 0), lands at (800 0).
  EXPECT_TRUE(near(*in.PinAt, 800, 0)) << in.PinAt->X << " " << in.PinAt->Y;
  // The pad list '1 3' gives two places, one for each pad.
  ASSERT_EQ(in.PadsAt.size(), 2u);
  // Gate B turned a quarter: its pin at (-200 0) goes to (0 -200).
  const ConnectionPlace& turned = reading.Connections[1];
  ASSERT_TRUE(turned.PinAt.has_value());
  // A quarter turn maps (x y) to (-y x), so (-200 0) becomes (0 -200).
  EXPECT_TRUE(near(*turned.PinAt, 0, -200)) << turned.PinAt->X << " " << turned.PinAt->Y;
  ASSERT_EQ(turned.PadsAt.size(), 1u);
  // The package's pads keep their distances, and lie right of every gate.
  EXPECT_NEAR(in.PadsAt[1].X - in.PadsAt[0].X, 200, 1e-9);
  EXPECT_NEAR(turned.PadsAt[0].X - in.PadsAt[0].X, 100, 1e-9);
  EXPECT_NEAR(in.PadsAt[0].Y, turned.PadsAt[0].Y, 1e-9);
  // Gate A's pins reach right to x 1000, so the package starts beyond that.
  EXPECT_GT(in.PadsAt[0].X, 1000);
  // A pin named with the part it belongs to; a pad the package lacks.
  const ConnectionPlace& supply = reading.Connections[2];
  ASSERT_TRUE(supply.PinAt.has_value());
  // Pin VCC@14 at (0 100), moved by (1000 0), gives (1000 100); pad 9 is not in the package, so no
  // place.
  EXPECT_TRUE(near(*supply.PinAt, 1000, 100));
  EXPECT_TRUE(supply.PadsAt.empty());
  EXPECT_FALSE(reading.Connections[3].PinAt.has_value()) << "the symbol has no pin NOPIN";
  EXPECT_FALSE(reading.Connections[4].PinAt.has_value()) << "gate C has no symbol";
  // Gate C has no pin place, yet its pad 2 is still placed from the package.
  EXPECT_EQ(reading.Connections[4].PadsAt.size(), 1u);
}

TEST(Devices, AMissingPackageLeavesThePadsWithoutPlaces) {
  LineList lines{"Edit 'S.sym';",      "Pin 'P' In None Short R0 Both 0 (0 0);",
                 "Edit 'X.dev';",      "Add S 'G$1' (0 0);",
                 "Package 'NOWHERE';", "Connect 'G$1.P' '1';"};
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  const DeviceReading reading = ReadDevicePicture(lines, devices[0]);
  // Without the package the pin is still placed from its symbol, but no pad can be.
  EXPECT_EQ(reading.Missing, std::vector<std::string>{"package NOWHERE"});
  ASSERT_EQ(reading.Connections.size(), 1u);
  EXPECT_TRUE(reading.Connections[0].PinAt.has_value());
  EXPECT_TRUE(reading.Connections[0].PadsAt.empty());
}

// The symbols and packages devices name are listed once for each kind, however many devices are
// drawn and from however many threads, and found by name in any case: the first of a name.
TEST(Devices, EachKindIsListedOnceForEveryDeviceDrawn) {
  // A second NAND symbol differs from the first only in case, and a second device names NAND and
  // dil14 in other cases.
  LineList lines = Library();
  lines.push_back("Edit 'nand.SYM';");
  lines.push_back("Layer 94; Wire 10 (0 0) (0 300);");
  lines.push_back("Edit 'Other.dev';");
  lines.push_back("Add NAND 'X' (0 0);");
  lines.push_back("Package 'dil14';");
  // Continued lines are joined before the parts are listed from them.
  JoinContinuedLines(lines);
  const CompletePartList devices = ListJoinedParts(lines, kDevices);
  ASSERT_EQ(devices.size(), 2u);
  // Counts each time a kind's parts are listed.
  std::atomic<int> listings = 0;
  const ListedScript listed = ListedFrom(lines);
  // The shared lookup wraps the listing with the counter, so every listing request made during the
  // reads is seen.
  const NamedParts named(ListedScript{listed.PartLines, [&](int kind) {
                                        ++listings;
                                        return listed.Parts(kind);
                                      }});

  std::vector<DeviceReading> readings(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    // Four threads read the two devices, each twice, through the one shared lookup.
    threads.emplace_back([&, i] { readings[i] = ReadDevicePicture(named, devices[i % 2]); });
  }
  for (std::thread& thread : threads) thread.join();
  // Symbols and packages are each listed once, however many reads and threads.
  EXPECT_EQ(listings, 2);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    // Reading through the shared lookup must give the same picture and missing list as reading
    // straight from the lines.
    const DeviceReading alone = ReadDevicePicture(lines, devices[i % 2]);
    EXPECT_EQ(TextsOf(readings[i].Picture.Shapes), TextsOf(alone.Picture.Shapes)) << i;
    EXPECT_EQ(readings[i].Picture.Shapes.size(), alone.Picture.Shapes.size()) << i;
    EXPECT_EQ(readings[i].Missing, alone.Missing) << i;
  }
  // Other.dev finds NAND and dil14 whatever their case, so nothing is missing.
  EXPECT_TRUE(readings[1].Missing.empty());
  const CompletePart* nand = named.Find(kSymbols, "nAnD");
  ASSERT_NE(nand, nullptr);
  // Of the two symbols named NAND in any case, the earlier section is returned.
  EXPECT_EQ(nand->Record.Name, "'NAND.sym'");
  EXPECT_EQ(named.Find(kPackages, "SO14"), nullptr);
  // Finding parts reuses the lists already made, so the count stays at two.
  EXPECT_EQ(listings, 2);
}

}  // namespace
}  // namespace tarvik
