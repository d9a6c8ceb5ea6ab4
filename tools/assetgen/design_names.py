#!/usr/bin/env python3
"""Lists the asset names a truck's design document quotes.

Reads a markdown design document, keeps the top-level sections ("# " lines)
whose title matches --section, and prints each double-quoted name there that
ends in an asset extension (printf families such as "X%d.png" included), once,
as "name<TAB>line" with the document line it is first quoted on. A family
with one "%d" whose words right after it give its numbers ("for 1 to 3",
"with %d = 1..15", "(0, 1, 2)", "formatted with 1") gets them as a third
column, "name<TAB>line<TAB>members", members as "1-15" or "0,1,2". The output is
committed as tests/data/tNN_<name>_assets.txt, the truck's design's asset
list (or tests/data/screens_<group>_assets.txt, a group of shared screens);
tools/assetgen/check_truck_assets.py checks the code against it.

  design_names.py DOC --section 'REGEX' > tests/data/t05_cake_assets.txt
"""

import argparse
import re
import sys

QUOTED = re.compile(r'"([^"\n]+?\.(?:png|plist|skel|atlas|mp3|wav))"')


HEADER = "# The design's asset list: name<TAB>line[<TAB>members], one a line."

_RANGE = re.compile(r"\s*(?:formatted with|with|for|numbered)?\s*\(?\s*"
                    r"(?:%[0-9]*d\s*=\s*|[a-zA-Z]\s*=\s*)?(\d+)\s*(?:\.\.|to|-|\u2013)\s*(\d+)")
_LIST = re.compile(r"\s*(?:formatted with|with|for)?\s*\(?\s*((?:\d+\s*(?:,\s*and|,|and)\s*)+\d+)\b")
_ONE = re.compile(r"\s*(?:formatted with|with)\s+(\d+)\b(?!\s*(?:s\b|x\b|%|\.\d))|\s*\((\d+)\)")


def members(after):
    """The numbers the words right after a quoted family name give (the text
    up to the next quoted name), or None when they give none."""
    text = re.sub(r"\s+", " ", after.split('"')[0][:70])
    m = _RANGE.match(text)
    if m:
        first, last = int(m.group(1)), int(m.group(2))
        if first <= last <= first + 200:
            return list(range(first, last + 1))
    m = _LIST.match(text)
    if m:
        return [int(n) for n in re.findall(r"\d+", m.group(1))]
    m = _ONE.match(text)
    if m:
        return [int(m.group(1) or m.group(2))]
    return None


def members_text(numbers):
    """"1-15" for a run, else "0,1,2"."""
    if len(numbers) > 2 and numbers == list(range(numbers[0], numbers[-1] + 1)):
        return "%d-%d" % (numbers[0], numbers[-1])
    return ",".join(str(n) for n in numbers)


def parse_members(text):
    """The numbers of a members column ("1-15" or "0,1,2")."""
    if re.fullmatch(r"-?\d+--?\d+", text):
        first, last = re.fullmatch(r"(-?\d+)-(-?\d+)", text).groups()
        return list(range(int(first), int(last) + 1))
    if re.fullmatch(r"-?\d+(,-?\d+)*", text):
        return [int(n) for n in text.split(",")]
    raise ValueError("members %r: expected FIRST-LAST or N,N,..." % text)


def names(lines, section):
    keep = re.compile(section)
    inside, seen, out = False, set(), []
    for number, line in enumerate(lines, 1):
        if line.startswith("# "):
            inside = bool(keep.search(line[2:]))
            continue
        if not inside:
            continue
        for match in QUOTED.finditer(line):
            name = match.group(1)
            if name not in seen:
                seen.add(name)
                numbers = members(line[match.end():]) if name.count("%") == 1 and \
                    re.search(r"%[0-9]*d", name) else None
                out.append((name, number, numbers))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("doc")
    ap.add_argument("--section", required=True, help="regex over top-level section titles")
    a = ap.parse_args(argv)
    with open(a.doc, encoding="utf-8") as fh:
        lines = fh.read().splitlines()
    print(HEADER)
    for name, number, numbers in names(lines, a.section):
        print("%s\t%d%s" % (name, number, "\t" + members_text(numbers) if numbers else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
