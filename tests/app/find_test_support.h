// A window on a scratch library for the tests of filtering, finding, keyboard browsing and the
// remembered place: a home folder, a library folder of a few scripts, and the settings file.
#pragma once

#include <QByteArray>

#include "window_test.h"

namespace tarvik::testing {

// Packages with descriptions, and symbols, on a millimetre grid.
inline const QByteArray kPassives =
    "Grid mm;\n"
    "Edit 'C0805.pac';\n"
    "Description '<b>Capacitor</b>\\nsize 0805';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (1 0);\n"
    "Edit 'R0805.pac';\n"
    "Description 'Resistor, size 0805';\n"
    "Layer 21;\n"
    "Wire 0.1 (0 0) (0 1);\n"
    "Edit 'ARRAY4.pac';\n"
    "Description 'Four RESISTORS in one case';\n"
    "Layer 21;\n"
    "Rect (0 0) (2 1);\n"
    "Edit 'SOT23.pac';\n"
    "Layer 21;\n"
    "Circle 0.1 (0 0) (1 0);\n"
    "Edit 'C.sym';\n"
    "Pin 'P1' Pas Short R0 (0 0);\n"
    "Edit 'R.sym';\n"
    "Description 'resistor symbol';\n"
    "Pin 'P1' Pas Short R0 (0 0);\n"
    "Wire 0.254 (0 0) (2.54 0);\n";

// Symbols only, on a mil grid.
inline const QByteArray kLogic =
    "Grid mil;\n"
    "Edit 'NAND.sym';\n"
    "Description 'Quad NAND gate';\n"
    "Pin 'A' In None Short R0 (0 0);\n"
    "Edit 'RESET.sym';\n"
    "Pin 'R' In None Short R0 (0 0);\n"
    "Wire 10 (0 0) (100 0);\n";

// The window tests of finding: the library holds passives.scr and logic.scr.
class FindingWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AddScript("passives.scr", kPassives);
    AddScript("logic.scr", kLogic);
  }
};

}  // namespace tarvik::testing
