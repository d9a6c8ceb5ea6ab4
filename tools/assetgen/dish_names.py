"""The names the trucks' own tables give their dishes and kitchen items.

A truck's item and recipe rows (game/trucks/tNN_*/*_tables.cpp) carry a
display name just before the icon picture: `{5, "Bread Gravy", "Bean Bowl",
"T2ND_S_BreadGravy.png", ...}` and `{504, "Bread BeanBowl",
"T2ND_R_BreadGravy.png", ...}`. The placeholder of such an icon is labelled
with that name, so an order bubble reads what the tutorial asks for.
"""

import glob
import os
import re

_STRINGS = re.compile(r'"((?:[^"\\]|\\.)*)"')
_ROW = re.compile(r"^\s*\{\s*\d+\s*,(.*)\}\s*,?\s*(?://.*)?$")


def names_in(text):
    """icon -> display name for the item and recipe rows of one tables file."""
    names = {}
    for line in text.splitlines():
        row = _ROW.match(line)
        if not row:
            continue
        strings = _STRINGS.findall(row.group(1))
        for k in range(1, len(strings)):
            if strings[k].endswith(".png") and not strings[k - 1].endswith(".png"):
                names.setdefault(strings[k], strings[k - 1])
                break
    return names


def load(trucks_dir):
    """icon -> display name over every built truck's tables; {} without a folder."""
    names = {}
    if not trucks_dir:
        return names
    for path in sorted(glob.glob(os.path.join(trucks_dir, "t*", "*_tables.cpp"))):
        with open(path, encoding="utf-8") as f:
            for icon, name in names_in(f.read()).items():
                names.setdefault(icon, name)
    return names
