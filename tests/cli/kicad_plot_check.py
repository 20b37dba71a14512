"""Plots one footprint of a KiCad library with pcbnew's own plotter and compares the centres of
its copper pads with those of the pads in Tarvik's picture of the same package.

Usage: kicad_plot_check.py LIBRARY.pretty NAME TARVIK.svg COLOUR [COLOUR ...]
COLOUR: the fill colours (#rrggbb) of copper pads in Tarvik's picture.
The two pictures differ in scale and origin: the centres are compared after the scale and offset
that map one set onto the other, within PIXEL_TOLERANCE of Tarvik's pixels. Prints one line for
each difference and "N pads compared"; exits 1 on any difference.
"""
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import pcbnew

PIXEL_TOLERANCE = 1.5
TOKEN = re.compile(r"[A-Za-z]|-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def box_centre(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


def path_points(d):
    """The end points of a path's segments: enough for the box of the straight-edged and
    arc-cornered outlines both programs draw pads with."""
    tokens = TOKEN.findall(d)
    takes = {"M": 2, "L": 2, "A": 7, "H": 1, "V": 1, "C": 6, "Q": 4, "Z": 0}
    points, command, index, x, y = [], "M", 0, 0.0, 0.0
    while index < len(tokens):
        if tokens[index].isalpha():
            command = tokens[index].upper()
            index += 1
            if command == "Z":
                continue
        count = takes.get(command, 2)
        values = [float(v) for v in tokens[index:index + count]]
        index += count
        if len(values) < count:
            break
        if command == "H":
            x = values[0]
        elif command == "V":
            y = values[0]
        else:
            x, y = values[-2], values[-1]
        points.append((x, y))
    return points


def shape_centres(svg_path, keep):
    """Bounding-box centres of the shapes of an SVG whose fill keep accepts (None when the shape
    names no fill of its own, as pcbnew's plotted pads do: their style is on the group)."""
    centres = []
    for element in ElementTree.parse(svg_path).iter():
        tag = local(element.tag)
        if tag not in ("path", "circle", "ellipse"):
            continue
        fill = element.get("fill")
        styled = re.search(r"fill:\s*(#[0-9a-fA-F]{6})", element.get("style", ""))
        if fill is None and styled:
            fill = styled.group(1)
        if not keep(fill.lower() if fill else None):
            continue
        if tag == "path":
            points = path_points(element.get("d", ""))
            if points:
                centres.append(box_centre(points))
        else:
            centres.append((float(element.get("cx")), float(element.get("cy"))))
    return centres


def kicad_pad_centres(library, name):
    footprint = pcbnew.FootprintLoad(library, name)
    board = pcbnew.BOARD()
    board.Add(footprint)
    controller = pcbnew.PLOT_CONTROLLER(board)
    options = controller.GetPlotOptions()
    out = tempfile.mkdtemp()
    options.SetOutputDirectory(out)
    options.SetPlotFrameRef(False)
    options.SetAutoScale(False)
    options.SetScale(1)
    options.SetMirror(False)
    options.SetDrillMarksType(pcbnew.PCB_PLOT_PARAMS.NO_DRILL_SHAPE)
    centres = []
    for layer, suffix in ((pcbnew.F_Cu, "front"), (pcbnew.B_Cu, "back")):
        controller.SetLayer(layer)
        controller.OpenPlotfile(suffix, pcbnew.PLOT_FORMAT_SVG, suffix)
        controller.PlotLayer()
        controller.ClosePlot()
        plotted = controller.GetPlotFileName()
        centres += [(x / 1e6, y / 1e6) for x, y in shape_centres(plotted, lambda fill: True)]
    # A pad on both copper sides is plotted on each: one centre for it.
    unique = []
    for centre in centres:
        if all(abs(centre[0] - u[0]) > 1e-6 or abs(centre[1] - u[1]) > 1e-6 for u in unique):
            unique.append(centre)
    return unique


def spread(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return max(max(xs) - min(xs), max(ys) - min(ys))


def mean(points):
    return (sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points))


def main():
    library, name, tarvik_svg = sys.argv[1:4]
    colours = {colour.lower() for colour in sys.argv[4:]}
    kicad = kicad_pad_centres(library, name)
    tarvik = shape_centres(tarvik_svg, lambda fill: fill in colours)
    problems = []
    if len(kicad) != len(tarvik):
        problems.append(f"{name}: KiCad plots {len(kicad)} pads, Tarvik draws {len(tarvik)}")
    elif len(kicad) > 1 and spread(kicad) > 0:
        # Both pictures have y down; only the scale and the origin differ.
        scale = spread(tarvik) / spread(kicad)
        (kx, ky), (tx, ty) = mean(kicad), mean(tarvik)
        for x, y in kicad:
            px, py = tx + (x - kx) * scale, ty + (y - ky) * scale
            nearest = min(tarvik, key=lambda t: (t[0] - px) ** 2 + (t[1] - py) ** 2)
            apart = ((nearest[0] - px) ** 2 + (nearest[1] - py) ** 2) ** 0.5
            if apart > PIXEL_TOLERANCE:
                problems.append(f"{name}: KiCad's pad at ({x:.4f}, {y:.4f}) mm lies {apart:.1f} px "
                                f"from the nearest pad of Tarvik's picture")
    for problem in problems:
        print(problem)
    print(f"{len(kicad)} pads compared")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
