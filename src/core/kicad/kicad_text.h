// The atoms of KiCad's S-expression files: lengths in millimetres, angles and quoted strings.
#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// Millimetres per mil.
inline constexpr double kMmPerMil = 0.0254;

// A length given in mils as KiCad writes millimetres: rounded to the nanometre, without trailing
// zeros or exponent, never "-0"; a value that is not finite gives "0".
std::string KicadMm(double mils);

// An angle in degrees, brought into [0, 360) and rounded to the tenth of a degree that KiCad 6
// keeps; "0" for one that is not finite.
std::string KicadAngle(double degrees);

// Whether KicadAngle keeps the angle as it is, within a thousandth of a degree.
bool KicadKeepsAngle(double degrees);

// Script bytes as a KiCad string: quoted, UTF-8 (bytes that are not valid UTF-8 read as
// Latin-1), with backslash, quote and line breaks escaped.
std::string KicadQuoted(std::string_view bytes);

}  // namespace tarvik
