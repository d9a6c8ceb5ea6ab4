"""The order pictures of every built truck, drawn as the generator draws them.

An order bubble shows each dish's icon: a chip per part, in the look its
ingredients row gives it (the colour its storage is drawn in, and its mark),
large enough to read in a three-dish bubble; two dishes of one truck draw
apart.
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "assetgen"))
import assetgen  # noqa: E402
import catalog  # noqa: E402
import dish_names  # noqa: E402
import ingredients  # noqa: E402
import looks  # noqa: E402

TRUCKS = os.path.join(ROOT, "game", "trucks")
ASSETS = os.path.join(ROOT, "assets")
CHIP_MARK_LEAST_PX = 6.5  # a chip's mark's capital in a three-dish bubble
COLOUR_SLACK = 3  # of 255, per channel: the chip's fill as drawn
CHIP_COLOUR_SHARE = 0.15  # of a chip's box its colour fills at the least


def pixel(cv, x, y):
    """(r, g, b) of a picture's pixel, 0..255."""
    data = cv.surface.get_data()
    at = int(y) * cv.surface.get_stride() + int(x) * 4
    b, g, r, a = data[at:at + 4]
    return tuple(round(c * 255 / a) if a else 0 for c in (r, g, b))


class OrderPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table = looks.Table(looks.load(os.path.join(ASSETS, "looks.tsv")), dish_names.load(TRUCKS),
                                dish_names.load_dishes(TRUCKS), dish_names.load_parts(TRUCKS),
                                ingredients.load(os.path.join(ASSETS, "ingredients.tsv")))
        sizes = {r.name: (r.w, r.h) for r in catalog.load(os.path.join(ASSETS, "catalog.tsv"))
                 if r.kind in ("png", "frame")}
        cls.drawn = {}  # truck -> [(icon, its canvas, its item ids)]
        for icon, (truck, ids) in sorted(cls.table.parts.items()):
            cls.drawn.setdefault(truck, []).append((icon, looks.draw(cls.table, icon, *sizes[icon]), ids))

    def test_every_part_of_every_dish_has_its_ingredients_row(self):
        self.assertEqual(assetgen.unlooked_parts(self.table), [])
        self.assertEqual(len(self.drawn), 35)

    def test_each_chip_is_its_ingredients_look_and_reads_in_a_bubble(self):
        for truck, dishes in sorted(self.drawn.items()):
            for icon, cv, ids in dishes:
                self.assertEqual(len(cv.chips), len(ids), icon)
                scale = min(1.0, looks.BUBBLE_DISH_HEIGHT / cv.h)
                for (mark, _, (x, y, w, h)), item in zip(cv.chips, ids):
                    row = self.table.ingredients.of_item(truck, item)
                    self.assertEqual(mark, row.mark, icon)
                    # Its colour shows around its mark's letters.
                    want = tuple(round(c * 255) for c in row.rgb())
                    box = [(px, py) for px in range(int(x), int(x + w)) for py in range(int(y), int(y + h))]
                    shown = sum(all(abs(a - b) <= COLOUR_SLACK for a, b in zip(pixel(cv, *p), want)) for p in box)
                    self.assertGreaterEqual(shown, CHIP_COLOUR_SHARE * len(box),
                                            "%s: the chip of %s shows %d pixels of its colour %s"
                                            % (icon, row.name, shown, want))
                    self.assertGreaterEqual(h * scale, CHIP_MARK_LEAST_PX / 0.6, icon)
                    self.assertTrue(0 <= x and x + w <= cv.w + 0.5, "%s: chip %s leaves the icon" % (icon, mark))
                # The name stays below the chips, as large as reads there.
                if cv.chips and cv.ctx.captions:
                    foot = max(y + h for _, _, (_, y, _, h) in cv.chips)
                    self.assertGreaterEqual(min(y for _, y, _, _ in cv.ctx.captions), foot - 0.5, icon)
                self.assertGreaterEqual(cv.capital() * scale, looks.DISH_NAME_LEAST_PX - 0.5, icon)

    def test_two_dishes_of_one_truck_draw_apart(self):
        for truck, dishes in sorted(self.drawn.items()):
            for k, (icon, cv, ids) in enumerate(dishes):
                for other, ov, oids in dishes[k + 1:]:
                    where = "truck %d: %s and %s" % (truck, icon, other)
                    if sorted(ids) != sorted(oids):
                        # Different parts: their chips tell them apart.
                        self.assertNotEqual(sorted((m, c) for m, c, _ in cv.chips),
                                            sorted((m, c) for m, c, _ in ov.chips), where)
                    else:
                        # The same parts (a cake of more layers, an egg of
                        # another colour): their names or shapes do.
                        self.assertTrue(cv.shows != ov.shows or
                                        bytes(cv.surface.get_data()) != bytes(ov.surface.get_data()), where)

    def test_a_storage_named_after_its_ingredient_is_drawn_in_its_colour(self):
        linked = [row for row in self.table if ingredients.REFERENCE.match(row.colour or "")]
        self.assertTrue(linked)
        for row in linked[:40]:
            name = row.pattern if not any(c in row.pattern for c in "*?[") else None
            if not name:
                continue
            cv = looks.draw(self.table, name, 60, 40)
            self.assertIs(cv.ingredient, self.table.ingredients.named(row.colour), name)
        # A reference to no ingredient, or a bad table, is a clear fault.
        with self.assertRaisesRegex(looks.LooksError, r"looks.tsv:1: no ingredient '3:Nothing'"):
            looks.draw(looks.Table(looks.parse("A.png\tstation\t@\t3:Nothing\n"),
                                   ingredients=self.table.ingredients), "A.png", 60, 40)
        for text, fault in (("3\t1\tBun\tB\n", "expected truck, item"),
                            ("3\t1\tBun\tB\t#123\n", "not #rrggbb"),
                            ("3\t1\tBun\tB\t#112233\n3\t2\tBun\tC\t#112233\n", "name 'Bun' is already"),
                            ("3\t1\tBun\tB\t#112233\n3\t1\tRoll\tR\t#112233\n", "item 1 is already")):
            with self.assertRaisesRegex(ingredients.IngredientsError, fault):
                ingredients.parse(text)
        # "@" writes the ingredient's name, alone or as a data label's word.
        table = looks.Table(looks.parse("A.png\tstation\t@\t3:Bun\nB.png\tpieceat\t5 5 30 20 12 @\t3:Bun\n"),
                            ingredients=self.table.ingredients)
        self.assertEqual(looks.draw(table, "A.png", 60, 40).shows, "Bun")
        bun = looks.draw(table, "B.png", 60, 40)
        want = tuple(round(c * 255) for c in bun.ingredient.rgb())
        self.assertIn(want, {pixel(bun, x, y) for x in range(60) for y in range(40)})
        self.assertIn("Bun", bun.shows)


if __name__ == "__main__":
    unittest.main()
