// The atoms of KiCad's S-expression files: lengths in millimetres, angles and quoted strings.
#pragma once

#include <cstddef>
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

// A pin's name as KiCad 6 shows it: the part from "@" on dropped (it only tells pins of one name
// apart), each "!" starting or ending an overbar, written "~{...}"; "~" (no name) when nothing
// is left.
std::string KicadPinName(std::string_view name);

// A text for one line of a field: runs of blanks and line breaks as one blank, cut to at most
// maxBytes bytes without splitting a UTF-8 character, "..." marking a cut.
std::string KicadOneLine(std::string_view bytes, std::size_t maxBytes);

}  // namespace tarvik
