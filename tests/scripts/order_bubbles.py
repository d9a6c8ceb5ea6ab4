#!/usr/bin/env python3
"""Reads scene dumps (the driver's `dump`) of levels and fails where an
order's dish does not stand inside its bubble, or reaches up under the
level's top panel (PATPBG.png, or PATPBG_2.png on a level of two goals),
where a person cannot read it.

    order_bubbles.py [--want-dishes N] DUMP.json...

Prints one line per visible order; with --want-dishes N, fails unless some
dump shows a bubble of N dishes."""
import json
import sys

BUBBLE = "CMNCustPopup.png"
PANELS = ("PATPBG.png", "PATPBG_2.png")
DISH = "OrderDish"
SLACK = 0.5  # design units of rounding in the dump's boxes


def walk(node, parent=None):
    yield node, parent
    for child in node.get("children", []):
        yield from walk(child, node)


def box(node):
    x, y, w, h = node["bbox"]
    return x, y, x + w, y + h


def faults_of(tree, where):
    """The faults of one dump and the dish counts of its bubbles."""
    faults, counts = [], []
    panels = [box(n) for n, _ in walk(tree) if n["frame"] in PANELS and n["visible"]]
    panel_foot = min((b[1] for b in panels), default=None)
    for node, _ in walk(tree):
        if node["frame"] != BUBBLE or not node["visible"]:
            continue
        dishes = [c for c in node["children"] if c["name"] == DISH and c["visible"]]
        if not dishes:
            continue
        bx0, by0, bx1, by1 = box(node)
        counts.append(len(dishes))
        if panel_foot is None:
            faults.append("%s: orders show, but no top panel to read them under" % where)
        print("%s: a bubble of %d dish(es) %s" % (where, len(dishes), ", ".join(
            "%s (%s)" % (d["frame"], ",".join("%g" % v for v in d["bbox"])) for d in dishes)))
        for d in dishes:
            x0, y0, x1, y1 = box(d)
            name = "%s at (%g,%g,%g,%g)" % (d["frame"], *d["bbox"])
            if x0 < bx0 - SLACK or y0 < by0 - SLACK or x1 > bx1 + SLACK or y1 > by1 + SLACK:
                faults.append("%s: %s is not inside its bubble (%g,%g)-(%g,%g)" %
                              (where, name, bx0, by0, bx1, by1))
            if panel_foot is not None and y1 > panel_foot + SLACK:
                faults.append("%s: %s reaches up to %g, under the top panel (its foot at %g)" %
                              (where, name, y1, panel_foot))
    return faults, counts


def main(argv):
    want = None
    if len(argv) > 2 and argv[1] == "--want-dishes":
        want = int(argv[2])
        argv = argv[2:]
    faults, counts = [], []
    for path in argv[1:]:
        with open(path) as f:
            f_faults, f_counts = faults_of(json.load(f), path)
        faults += f_faults
        counts += f_counts
    if want is not None and want not in counts:
        faults.append("no dump shows a bubble of %d dishes (seen: %s)" % (want, counts or "none"))
    for line in faults:
        print(line, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
