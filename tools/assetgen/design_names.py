#!/usr/bin/env python3
"""Lists the asset names a truck's design document quotes.

Reads a markdown design document, keeps the top-level sections ("# " lines)
whose title matches --section, and prints each double-quoted name there that
ends in an asset extension (printf families such as "X%d.png" included), once,
as "name<TAB>line" with the document line it is first quoted on. The output is
committed as tests/data/tNN_<name>_assets.txt, the truck's design's asset
list (or tests/data/screens_<group>_assets.txt, a group of shared screens);
tools/assetgen/check_truck_assets.py checks the code against it.

  design_names.py DOC --section 'REGEX' > tests/data/t05_cake_assets.txt
"""

import argparse
import re
import sys

QUOTED = re.compile(r'"([^"\n]+?\.(?:png|plist|skel|atlas|mp3|wav))"')


HEADER = "# The design's asset list: name<TAB>line, one a line."


def names(lines, section):
    keep = re.compile(section)
    inside, seen, out = False, set(), []
    for number, line in enumerate(lines, 1):
        if line.startswith("# "):
            inside = bool(keep.search(line[2:]))
            continue
        if not inside:
            continue
        for name in QUOTED.findall(line):
            if name not in seen:
                seen.add(name)
                out.append((name, number))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("doc")
    ap.add_argument("--section", required=True, help="regex over top-level section titles")
    a = ap.parse_args(argv)
    with open(a.doc, encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    print(HEADER)
    for name, number in names(lines, a.section):
        print("%s\t%d" % (name, number))
    return 0


if __name__ == "__main__":
    sys.exit(main())
