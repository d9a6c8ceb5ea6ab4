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


_TRUCK_FOLDER = re.compile(r"^t(\d+)_")


def _over_tables(trucks_dir, read):
    """What `read` gives for each built truck's tables file (given the text
    and the truck's number, its folder's), merged in file order (a first
    truck's entry stands); {} without a folder."""
    merged = {}
    if not trucks_dir:
        return merged
    for path in sorted(glob.glob(os.path.join(trucks_dir, "t*", "*_tables.cpp"))):
        m = _TRUCK_FOLDER.match(os.path.basename(os.path.dirname(path)))
        truck = int(m.group(1)) if m else 0
        with open(path, encoding="utf-8") as f:
            for key, value in read(f.read(), truck).items():
                merged.setdefault(key, value)
    return merged


def load(trucks_dir):
    """icon -> display name over every built truck's tables; {} without a folder."""
    return _over_tables(trucks_dir, lambda text, _truck: names_in(text))


_RECIPE = re.compile(r'^\s*\{\s*\d+\s*,\s*"(?:[^"\\]|\\.)*"\s*,\s*"([^"]+\.png)"\s*,\s*\d+\s*,\s*\{([^}]*)\}')
_ITEM = re.compile(r'^\s*\{\s*(\d+)\s*,\s*"(?:[^"\\]|\\.)*"\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*"[^"]+\.png"')


def parts_in(text):
    """dish icon -> its ingredients' item ids, in the recipe's order, for the
    recipe rows of one tables file."""
    dishes = {}
    for line in text.splitlines():
        m = _RECIPE.match(line)
        if m:
            dishes.setdefault(m.group(1), [int(v) for v in re.findall(r"\d+", m.group(2))])
    return dishes


def dishes_in(text):
    """dish icon -> the names of its ingredients (as the item rows give them,
    in the recipe's order) for the recipe rows of one tables file."""
    items = {}
    for line in text.splitlines():
        m = _ITEM.match(line)
        if m:
            items.setdefault(int(m.group(1)), m.group(2))
    return {icon: [items.get(i, "item %d" % i) for i in ids] for icon, ids in parts_in(text).items()}


def load_dishes(trucks_dir):
    """dish icon -> its ingredients' names over every built truck's tables."""
    return _over_tables(trucks_dir, lambda text, _truck: dishes_in(text))


def load_parts(trucks_dir):
    """dish icon -> (truck, its ingredients' item ids) over every built
    truck's tables."""
    return _over_tables(trucks_dir, lambda text, truck: {
        icon: (truck, ids) for icon, ids in parts_in(text).items()})
