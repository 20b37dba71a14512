// How lengths in a script's unit are shown to the user: the unit's name and how many decimals.
#pragma once

#include <QString>
#include <cstdint>

namespace tarvik {

// The unit's name, "units" for a code that names none.
QString UnitText(std::uint8_t unit);

// Enough decimals that the last one stands for a tenth of a mil or less: 3 for mm, 4 for inch,
// 1 for mil, none for micron.
int DecimalsFor(double milsPerUnit);

}  // namespace tarvik
