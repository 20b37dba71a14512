/*
 * Holds the non-virtual pieces of PartDrawing and the helpers that call its virtual steps in the
 * order they need, plus the factory that chooses a drawing.
 */
#include "core/part_drawing.h"

#include "core/classic/classic_part_drawing.h"
#include "core/complete/complete_part_drawing.h"

namespace tarvik {

ScriptSearchResult PartDrawing::SearchFile(const std::string& path,
                                           const SectionMatcher& matcher) const {
  return SearchScriptFile(path, matcher, rules_);
}

LeftOutLines PartDrawing::LinesLeftOut(LineList& lines) const {
  return DrawingLinesLeftOut(lines, rules_);
}

PartDrawn DrawPart(PartDrawing& drawing, const RPacInfo& part, const LineList& lines,
                   Surface& surface, DrawingProgress* progress) {
  // When Fit finds no part, nothing is painted and the surface is left as it was.
  if (!drawing.Fit(part, lines)) return PartDrawn::kNoPart;
  drawing.DrawBackground(surface);
  return drawing.DrawShapes(surface, progress) ? PartDrawn::kWhole : PartDrawn::kStopped;
}

PartList ListParts(PartDrawing& drawing, int kind) {
  PartList listed = drawing.Lister(kind)();
  drawing.Adopt(listed);
  return listed;
}

PacNameList NamesOfRecords(const RecordList& records) {
  PacNameList names;
  names.reserve(records.size());
  // Each name points into records, which must outlive the names and must not be resized while they
  // are used.
  for (const RPacInfo& record : records) names.push_back({record.Name, &record});
  return names;
}

std::unique_ptr<PartDrawing> MakePartDrawing(Drawing which) {
  // Any other choice gives the classic drawing.
  if (which == Drawing::kComplete) return std::make_unique<CompletePartDrawing>();
  return std::make_unique<ClassicPartDrawing>();
}

}  // namespace tarvik
