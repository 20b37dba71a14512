// Reading the lines of one part the way library scripts are written today: the part's model,
// the shapes the complete drawing paints from it, and what became of each line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/complete/part_shapes.h"
#include "core/model/part_model.h"
#include "core/script/drawing_lines.h"
#include "core/script/line_list.h"
#include "core/script/part_settings.h"

namespace tarvik {

struct PartReading {
  PartModel Model;                  // what the part holds, each element a command drawn
  std::vector<Shape> Shapes;        // the model's shapes, in the order of its elements
  std::vector<LineCoverage> Lines;  // one for each line of the part
  std::uint8_t GridUnit = 0;        // the part's unit (the model's): the one at its edit line
};

// section holds the part's lines as SectionLines copies them (its edit line first, without its
// description); start holds the settings in force at its edit line (CompletePart::Start). A
// command that does not fit its form, or whose numbers are too large to draw, adds nothing to the
// model and leaves the rest of the part as it is.
PartReading ReadCompletePart(const LineList& section, const CarriedSettings& start);

// How each line of the part fares, as ReadCompletePart tells it, keeping nothing it draws.
std::vector<LineCoverage> CompletePartCoverage(const LineList& section,
                                               const CarriedSettings& start);

// Reads a part's lines one at a time as ReadCompletePart reads them, handing each element drawn
// with its shapes to whoever paints or keeps them: a drawing of a huge part then holds neither.
// Lines may be read again by another reader, or skipped, as long as every line that sets
// anything is read in order.
class PartLineReader {
 public:
  // Told each element that draws and the shapes it draws, which may be moved from: the reader
  // uses the list again for the next element.
  using Take = std::function<void(PartElement&& element, std::vector<Shape>& shapes)>;

  // What became of a line read.
  struct LineRead {
    LineCoverage Coverage = LineCoverage::kNotDrawing;
    // The lines after it that go on with the points of its last command, read with it; they
    // fare as it does.
    std::size_t Following = 0;
    // Whether it holds a command other than a drawing one, which may change the settings.
    bool Sets = false;
  };

  PartLineReader(const LineList& section, const CarriedSettings& start);

  // Reads the line at i of the section, and the lines that go on with its points.
  LineRead Read(std::size_t i, const Take& take);
  // The names the layer commands read so far gave.
  LayerNames& Names() { return names_; }

 private:
  const LineList& section_;
  CarriedSettings settings_;
  LayerNames names_;
  std::vector<Shape> shapes_;
};

}  // namespace tarvik
