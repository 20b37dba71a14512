// Devices: read from their sections, listed on their own, and drawn as their gates' symbols at
// their places, their first package beside them and a table of their connections.
#include "core/complete/device_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/complete/complete_view.h"

namespace tarvik {
namespace {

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

TEST(Devices, ReadGatesVariantsConnectionsAndSettings) {
  LineList lines = Library();
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  const DeviceModel device = ReadDevicePicture(lines, devices[0]).Device;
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
  EXPECT_EQ(connections, (std::vector<std::string>{"N:A.A=1", "N:B.A=2", "D:A.A=3"}));
  EXPECT_EQ(device.Prefix, "IC");
  EXPECT_EQ(device.ValueOn, false);
  EXPECT_EQ(device.Technologies, (std::vector<std::string>{"LS", "HC"}));
  ASSERT_EQ(device.Attributes.size(), 1u);
  EXPECT_EQ(device.Attributes[0].Value, "ACME");
}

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
  EXPECT_EQ(wires[0], (std::vector<ShapePoint>{{0, 0, 0}, {100, 0, 0}}));
  ASSERT_EQ(wires[1].size(), 2u);
  EXPECT_NEAR(wires[1][1].X, 0, 1e-9);
  EXPECT_NEAR(wires[1][1].Y, 600, 1e-9);
  // The package beside the gates.
  ASSERT_EQ(padsX.size(), 1u);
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

TEST(Devices, AMissingPackageIsNamed) {
  LineList lines{"Edit 'X.dev';", "Package 'NOWHERE';", "Connect 'G$1.P' '1';"};
  const CompletePartList devices = BuildCompleteList(lines, kDevices);
  ASSERT_EQ(devices.size(), 1u);
  std::vector<std::string> texts;
  for (const Shape& shape : ReadListedPart(lines, devices[0]).Shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape.Geometry)) texts.push_back(text->Text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"package NOWHERE missing", "Prefix -",
                                             "Package NOWHERE, drawn", "G$1.P  ->  1",
                                             "package NOWHERE is missing"}));
}

}  // namespace
}  // namespace tarvik
