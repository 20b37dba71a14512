// A point of a path or outline with the curve of the side that ends at it, in degrees: positive
// counterclockwise, 180 a half circle, 0 straight. On the first point of a closed outline it
// curves the side that closes the outline.
#pragma once

namespace tarvik {

template <typename Coordinate, typename Degrees = Coordinate>
struct CurvedPoint {
  Coordinate X = 0;
  Coordinate Y = 0;
  Degrees Curve = 0;
  friend bool operator==(const CurvedPoint&, const CurvedPoint&) = default;
};

}  // namespace tarvik
