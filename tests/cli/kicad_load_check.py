"""Loads every footprint of a KiCad library with KiCad's own pcbnew module and compares its pads
and graphic layers with what the test expects of each package.

Usage: kicad_load_check.py LIBRARY.pretty EXPECTED.json
Prints one line for each difference and "N footprints checked"; exits 1 on any difference.
"""
import json
import math
import os
import sys

import pcbnew

TOLERANCE_MM = 0.001

SHAPES = {
    "circle": pcbnew.PAD_SHAPE_CIRCLE,
    "rect": pcbnew.PAD_SHAPE_RECT,
    "oval": pcbnew.PAD_SHAPE_OVAL,
    "roundrect": pcbnew.PAD_SHAPE_ROUNDRECT,
    "chamfered_rect": pcbnew.PAD_SHAPE_CHAMFERED_RECT,
}
# KiCad's canonical layer names, as the footprint files write them; its own calls give the names
# shown to the user instead.
LAYER_NAMES = {
    pcbnew.F_Cu: "F.Cu", pcbnew.B_Cu: "B.Cu", pcbnew.Edge_Cuts: "Edge.Cuts",
    pcbnew.F_SilkS: "F.SilkS", pcbnew.B_SilkS: "B.SilkS", pcbnew.F_Fab: "F.Fab",
    pcbnew.B_Fab: "B.Fab", pcbnew.F_Mask: "F.Mask", pcbnew.B_Mask: "B.Mask",
    pcbnew.F_Paste: "F.Paste", pcbnew.B_Paste: "B.Paste", pcbnew.F_Adhes: "F.Adhes",
    pcbnew.B_Adhes: "B.Adhes", pcbnew.F_CrtYd: "F.CrtYd", pcbnew.B_CrtYd: "B.CrtYd",
    pcbnew.Dwgs_User: "Dwgs.User", pcbnew.Cmts_User: "Cmts.User",
}
KINDS = {
    "thru_hole": pcbnew.PAD_ATTRIB_PTH,
    "smd": pcbnew.PAD_ATTRIB_SMD,
    "np_thru_hole": pcbnew.PAD_ATTRIB_NPTH,
}


def mm(value):
    return value / 1e6


def near(a, b):
    return abs(a - b) <= TOLERANCE_MM


def same_angle(a, b):
    apart = (a - b) % 360
    return min(apart, 360 - apart) < 0.05


def check_pad(where, pad, want, problems):
    def differ(what, got, expected):
        problems.append(f"{where}: {what} is {got}, expected {expected}")

    position = pad.GetPosition()
    if not (near(mm(position.x), want["x"]) and near(mm(position.y), want["y"])):
        differ("position", (mm(position.x), mm(position.y)), (want["x"], want["y"]))
    size = pad.GetSize()
    if not (near(mm(size.x), want["width"]) and near(mm(size.y), want["height"])):
        differ("size", (mm(size.x), mm(size.y)), (want["width"], want["height"]))
    if pad.GetAttribute() != KINDS[want["kind"]]:
        differ("kind", pad.GetAttribute(), want["kind"])
    if pad.GetShape() != SHAPES[want["shape"]]:
        differ("shape", pad.GetShape(), want["shape"])
    if not near(mm(pad.GetDrillSize().x), want["drill"]):
        differ("drill", mm(pad.GetDrillSize().x), want["drill"])
    if not same_angle(pad.GetOrientationDegrees(), want["angle"]):
        differ("angle", pad.GetOrientationDegrees(), want["angle"])
    if not near(mm(pad.GetOffset().x), want["offset"]):
        differ("drill offset", mm(pad.GetOffset().x), want["offset"])
    if want["kind"] == "smd":
        side = "B.Cu" if pad.IsOnLayer(pcbnew.B_Cu) else "F.Cu"
        if side != want["side"]:
            differ("side", side, want["side"])


def check_footprint(library, want, problems):
    name = want["name"]
    footprint = pcbnew.FootprintLoad(library, name)
    if footprint is None:
        problems.append(f"{name}: KiCad could not load it")
        return
    pads = list(footprint.Pads())
    if len(pads) != len(want["pads"]):
        problems.append(f"{name}: {len(pads)} pads, expected {len(want['pads'])}")
        return
    # KiCad keeps pads in the order of the file, which is the order of the script.
    for index, (pad, wanted) in enumerate(zip(pads, want["pads"])):
        where = f"{name} pad {index + 1} '{wanted['number']}'"
        if pad.GetNumber() != wanted["number"]:
            problems.append(f"{where}: number is '{pad.GetNumber()}'")
        check_pad(where, pad, wanted, problems)
    layers = sorted({LAYER_NAMES.get(item.GetLayer(), str(item.GetLayer()))
                     for item in footprint.GraphicalItems() if item.GetClass() == "MGRAPHIC"})
    if layers != sorted(set(want["graphic_layers"])):
        problems.append(f"{name}: graphics on {layers}, expected {sorted(set(want['graphic_layers']))}")


def main():
    library, expected_path = sys.argv[1], sys.argv[2]
    with open(expected_path, encoding="utf-8") as expected_file:
        expected = json.load(expected_file)
    on_disk = sorted(f[: -len(".kicad_mod")] for f in os.listdir(library) if f.endswith(".kicad_mod"))
    problems = []
    if on_disk != sorted(f["name"] for f in expected):
        problems.append(f"footprints on disk {on_disk}, expected {sorted(f['name'] for f in expected)}")
    for footprint in expected:
        check_footprint(library, footprint, problems)
    for problem in problems:
        print(problem)
    print(f"{len(expected)} footprints checked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
