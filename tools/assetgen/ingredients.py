"""One look per ingredient: assets/ingredients.tsv.

Each row gives one ingredient of a truck (the item id a recipe lists) the
name, mark and colour its order chip, storage and plate part share. A looks
row refers to one by "TRUCK:NAME" in its colour column; an order's dish finds
its parts by (truck, item id).
"""

import re


class IngredientsError(Exception):
    pass


class Ingredient:
    __slots__ = ("truck", "item", "name", "mark", "colour", "line")

    def __init__(self, truck, item, name, mark, colour, line):
        self.truck, self.item, self.name, self.mark, self.colour, self.line = truck, item, name, mark, colour, line

    def rgb(self):
        return tuple(int(self.colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


# A looks row's colour column naming an ingredient: "35:Olives".
REFERENCE = re.compile(r"^(\d+):(\S.*)$")


class Table:
    """The ingredients by (truck, item) and by (truck, name)."""

    def __init__(self, rows=()):
        self.rows = list(rows)
        self.by_item = {(r.truck, r.item): r for r in self.rows}
        self.by_name = {(r.truck, r.name): r for r in self.rows}

    def of_item(self, truck, item):
        return self.by_item.get((truck, item))

    def named(self, reference):
        """The ingredient a "TRUCK:NAME" reference names, or None."""
        m = REFERENCE.match(reference or "")
        return self.by_name.get((int(m.group(1)), m.group(2).strip())) if m else None


def parse(text, path="ingredients.tsv"):
    rows, seen = [], {}
    for lineno, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        where = "%s:%d" % (path, lineno)
        cols = [c.strip() for c in raw.rstrip("\r\n").split("\t")]
        if len(cols) != 5 or not all(cols):
            raise IngredientsError("%s: expected truck, item, name, mark, colour separated by tabs" % where)
        truck, item, name, mark, colour = cols
        if not (truck.isdigit() and item.isdigit()):
            raise IngredientsError("%s: truck and item are whole numbers" % where)
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
            raise IngredientsError("%s: colour %r is not #rrggbb" % (where, colour))
        if not 1 <= len(mark) <= 2:
            raise IngredientsError("%s: mark %r is one or two letters" % (where, mark))
        row = Ingredient(int(truck), int(item), name, mark, colour, lineno)
        for key, what in (((row.truck, row.item), "item"), ((row.truck, row.name), "name"),
                          ((row.truck, "mark", row.mark), "mark")):
            if key in seen:
                raise IngredientsError("%s: truck %d's %s %r is already given at line %d"
                                       % (where, row.truck, what, key[-1], seen[key]))
            seen[key] = lineno
        rows.append(row)
    return Table(rows)


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return parse(f.read(), path)
    except FileNotFoundError:
        return Table()
