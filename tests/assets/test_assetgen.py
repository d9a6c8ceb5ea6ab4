"""The asset generator and the asset-name checks on small made-up inputs."""

import os
import plistlib
import re
import struct
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "assetgen"))
import assetgen  # noqa: E402
import cairo  # noqa: E402
import catalog  # noqa: E402
import check_names  # noqa: E402
import check_truck_assets  # noqa: E402
import dish_names  # noqa: E402
import looks  # noqa: E402

SMALL = "\n".join([
    "# comment",
    "EmptyDot.png\tpng\t2\t2",
    "Panel Big.png\tpng\t70\t45",
    "UI.plist\tsheet\t-\t-",
    "A.png\tframe\t30\t20\tUI.plist",
    "B.png\tframe\t12\t40\tUI.plist",
    "C.png\tframe\t50\t50\tUI.plist",
    "UI.pvr.ccz\talias\t-\t-\tUI.png",
    "Tail.plist\tparticle\t-\t-",
    "hero.skel\tskeleton\t80\t120\tIdle=1.5,Walk=0.5\thead,arm_left",
    "hero.atlas\tatlas\t-\t-",
    "tap.mp3\tsound\t-\t-",
    "Words.plist\tplist\t-\t-\twords.plist",
    "",
])


def ihdr(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", path
    return struct.unpack(">II", head[16:24])


def rect(text):
    return [int(v) for v in re.findall(r"-?\d+", text)]


def drawn(row, name, w, h):
    """The picture a looks row draws, with how opaque it is at a pixel and
    whether its opaque rectangles cover that pixel."""
    cv = looks.draw(looks.parse(row), name, w, h)
    cv.surface.flush()
    data, stride = cv.surface.get_data(), cv.surface.get_stride()

    def alpha(x, y):
        return data[y * stride + x * 4 + 3]

    def covers(x, y):
        return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in cv.opaque)
    return cv, alpha, covers


class Generate(unittest.TestCase):
    def run_gen(self, text=SMALL, looks_text=None):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        src = os.path.join(tmp.name, "src")
        os.makedirs(src)
        if looks_text is not None:
            with open(os.path.join(src, "looks.tsv"), "w") as f:
                f.write(looks_text)
        with open(os.path.join(src, "words.plist"), "wb") as f:
            f.write(plistlib.dumps({"Play": ["Play", "Jouer"]}))
        out = os.path.join(tmp.name, "out")
        assetgen.generate(catalog.parse(text), src, out, font_dir=None, log=lambda *_: None)
        return out

    def test_pictures_have_their_catalog_size(self):
        out = self.run_gen()
        self.assertEqual(ihdr(os.path.join(out, "Panel Big.png")), (70, 45))
        self.assertEqual(ihdr(os.path.join(out, "EmptyDot.png")), (2, 2))

    def test_sheet_lists_its_frames_inside_the_texture_without_overlap(self):
        out = self.run_gen()
        with open(os.path.join(out, "UI.plist"), "rb") as f:
            sheet = plistlib.load(f)
        self.assertEqual(sheet["metadata"]["format"], 2)
        self.assertEqual(sheet["metadata"]["textureFileName"], "UI.png")
        W, H = ihdr(os.path.join(out, "UI.png"))
        self.assertEqual(rect(sheet["metadata"]["size"]), [W, H])
        frames = sheet["frames"]
        self.assertEqual(sorted(frames), ["A.png", "B.png", "C.png"])
        boxes = []
        for name, want in (("A.png", (30, 20)), ("B.png", (12, 40)), ("C.png", (50, 50))):
            x, y, w, h = rect(frames[name]["frame"])
            self.assertEqual((w, h), want)
            self.assertEqual(rect(frames[name]["sourceSize"]), list(want))
            self.assertFalse(frames[name]["rotated"])
            self.assertTrue(x >= 0 and y >= 0 and x + w <= W and y + h <= H, name)
            boxes.append((x, y, w, h))
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                apart = a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or \
                    a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1]
                self.assertTrue(apart, (a, b))
        # Frames are not written as loose files.
        self.assertFalse(os.path.exists(os.path.join(out, "A.png")))
        with open(os.path.join(out, "placeholders.txt")) as f:
            self.assertEqual(f.read().split("\n")[:-1],
                             ["A.png", "B.png", "C.png", "EmptyDot.png", "Panel Big.png"])

    def test_alias_copies_the_sheet_texture(self):
        out = self.run_gen()
        with open(os.path.join(out, "UI.png"), "rb") as a, open(os.path.join(out, "UI.pvr.ccz"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_skeleton_particle_sound_and_copied_plist(self):
        out = self.run_gen()
        with open(os.path.join(out, "hero.skel"), "rb") as f:
            skel = plistlib.load(f)
        self.assertEqual((skel["size"], skel["animations"], skel["picture"]),
                         ("{80,120}", {"Idle": 1.5, "Walk": 0.5}, "hero.skel.png"))
        self.assertEqual(ihdr(os.path.join(out, "hero.skel.png")), (80, 120))
        # A person: drawn from parts, the catalog's slots among them, each
        # with its picture; every animation moves something over its length.
        self.assertTrue({"head", "arm_left", "body", "face", "face_sad"} <= set(skel["slots"]))
        self.assertEqual(sorted(skel["parts"]), sorted(skel["slots"]))
        for slot, part in skel["parts"].items():
            self.assertTrue(os.path.isfile(os.path.join(out, part["picture"])), slot)
            self.assertTrue(part.get("parent", slot) in skel["slots"][:skel["slots"].index(slot) + 1])
        for anim, secs in skel["animations"].items():
            keys = skel["motions"][anim]
            self.assertTrue(all(0 <= k["time"] <= secs and k.get("slot", "") in skel["slots"] + [""]
                                for k in keys), anim)
            self.assertTrue(any(set(k) - {"time", "slot"} for k in keys), anim)
        self.assertTrue(os.path.isfile(os.path.join(out, "hero.atlas")))
        with open(os.path.join(out, "Tail.plist"), "rb") as f:
            p = plistlib.load(f)
        self.assertEqual(p["textureFileName"], "EmptyDot.png")
        self.assertGreater(p["maxParticles"], 0)
        # See-through: what the specks rise over (food, a station's name) reads.
        self.assertLessEqual(p["startColorAlpha"], 0.5)
        with open(os.path.join(out, "tap.mp3"), "rb") as f:
            wav = f.read()
        self.assertEqual((wav[:4], wav[8:12]), (b"RIFF", b"WAVE"))
        self.assertEqual(struct.unpack("<I", wav[4:8])[0], len(wav) - 8)
        with open(os.path.join(out, "Words.plist"), "rb") as f:
            self.assertEqual(plistlib.load(f), {"Play": ["Play", "Jouer"]})

    def test_looks_give_tap_targets_shades_and_see_through_kitchens(self):
        out = self.run_gen(looks_text="\n".join([
            "# pattern, look, label, colour",
            "Panel Big.png\tkitchen",
            "A.png\tbutton\tGo\t#43a047",
            "B.png\tbackdrop",
            "*.png\tbox",
            "",
        ]))
        with open(os.path.join(out, "pictures.tsv")) as f:
            rows = {line.split("\t")[0]: line.rstrip("\n").split("\t")[1:] for line in f}
        self.assertEqual(sorted(rows), ["A.png", "B.png", "C.png", "EmptyDot.png",
                                        "Panel Big.png", "hero.skel"])
        self.assertEqual(rows["A.png"][:2], ["tap", "30 20"])
        self.assertEqual(rows["B.png"][:4], ["modal", "12 40", "-", "-"])
        self.assertEqual(rows["C.png"][0], "-")
        self.assertEqual(rows["EmptyDot.png"][:4], ["-", "2 2", "0 0 2 2", "-"])
        # The shade's colour grid: see-through black in every cell.
        self.assertEqual(rows["B.png"][4].split(","), ["000000b3"] * 25)
        # The kitchen is opaque at its counter and walls, open in the middle,
        # and its rectangles say so.
        kitchen = cairo.ImageSurface.create_from_png(os.path.join(out, "Panel Big.png"))
        data, stride = kitchen.get_data(), kitchen.get_stride()

        def alpha(x, y):
            return data[y * stride + x * 4 + 3]
        self.assertEqual(alpha(35, 20), 0)
        self.assertEqual(alpha(35, 43), 255)
        rects = [rect(r) for r in rows["Panel Big.png"][2].split(";")]
        self.assertFalse(any(x <= 35 < x + w and y <= 20 < y + h for x, y, w, h in rects))
        self.assertTrue(any(x <= 35 < x + w and y <= 43 < y + h for x, y, w, h in rects))
        # Its opaque cells, 32 a side, say the
        # same of its pixels: a row's bits, the first cell the highest.
        size, bits = rows["Panel Big.png"][10].split(" ")
        self.assertEqual(size, "32x32")

        def cell_opaque(x, y):
            row = bits[y * 8:(y + 1) * 8]
            return bool(int(row, 16) >> (31 - x) & 1)
        self.assertFalse(cell_opaque(35 * 32 // 70, 20 * 32 // 45))
        self.assertTrue(cell_opaque(35 * 32 // 70, 43 * 32 // 45))
        self.assertEqual(rows["B.png"][10], "-")  # the shade is see-through

    def test_default_looks_are_marked_and_families_share_a_look(self):
        catalog_text = "\n".join([
            "Pot1.png\tpng\t40\t30", "Pot4.png\tpng\t40\t30",
            "Lonely.png\tpng\t40\t30", "Cream.png\tpng\t40\t30", ""])
        out = self.run_gen(catalog_text, looks_text="Pot1.png\tstation\tPot\t#43a047\n"
                                                    "Cream.png\tpanel\t-\t#fff8e1\n")
        with open(os.path.join(out, "pictures.tsv")) as f:
            rows = {line.split("\t")[0]: line.rstrip("\n").split("\t")[1:] for line in f}
        self.assertEqual(rows["Lonely.png"][3], "default")  # no row: the box with its name
        self.assertEqual(rows["Pot1.png"][:1] + rows["Pot1.png"][3:4], ["tap", "-"])
        # Another frame of the family draws as the family, but takes no taps itself.
        self.assertEqual(rows["Pot4.png"][0] + rows["Pot4.png"][3], "--")
        centre = rows["Cream.png"][4].split(",")[12]
        self.assertEqual(centre, "fff8e1ff")

    def test_every_look_draws_at_small_and_large_sizes(self):
        for look in sorted(looks.DRAWINGS):
            for w, h in ((3, 3), (40, 30), (300, 120)):
                table = looks.parse("*\t%s\tA Label\t#336699\n" % look)
                cv = looks.draw(table, "X_%s.png" % look, w, h)
                self.assertEqual((cv.surface.get_width(), cv.surface.get_height()), (w, h), look)
                for x, y, rw, rh in cv.opaque:
                    self.assertTrue(0 <= x and 0 <= y and x + rw <= w and y + rh <= h, (look, w, h))

    def test_bits_of_a_family_each_stand_apart_at_a_seen_size(self):
        # Each frame draws one bit at a place of its own in the box the row
        # gives, at least 8 x 8: the family fading in shows many bits.
        row = "Bit*.png\tbitat\t60 40 80 60 7 26\t#fce4ec\n"
        boxes = []
        for n in range(1, 27):
            cv, alpha, _ = drawn(row, "Bit%d.png" % n, 120, 80)
            seen = [(x, y) for y in range(80) for x in range(120) if alpha(x, y)]
            xs, ys = [x for x, _ in seen], [y for _, y in seen]
            box = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
            self.assertGreaterEqual(min(box[2] - box[0], box[3] - box[1]), 8, n)
            self.assertTrue(20 <= box[0] and box[2] <= 100 and 10 <= box[1] and box[3] <= 70, n)
            boxes.append(box)
        for k, a in enumerate(boxes):
            for b in boxes[k + 1:]:
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3],
                                 (a, b))

    def test_a_loops_frames_draw_apart_and_keep_the_name_its_look_writes(self):
        # The label is the loop's frame count, then the look's own text: a
        # machine reads its name on every frame of its loop.
        for row, frames, shows in (
                ("M*.png\tmachineloop\t3 Sushi Maker\t#8d8d99\n", 3, "Sushi Maker"),
                ("M*.png\ticonloop\t4 Joy\t#ffca28\n", 4, "Joy"),
                ("M*.png\twaterlowloop\t2\t#90caf9\n", 2, ""),
                ("M*.png\twheelloop\t3\t#607d8b\n", 3, "")):
            drawings = [looks.draw(looks.parse(row), "M%d.png" % k, 120, 90) for k in range(1, frames + 1)]
            grids = {str(cv.colour_grid()) for cv in drawings}
            self.assertEqual(len(grids), frames, row)
            self.assertEqual({cv.shows for cv in drawings}, {shows}, row)

    def test_a_rippling_loops_frames_each_draw_apart_from_the_two_before(self):
        # A small piece ripples in bands 6 px apart: a loop of an even count
        # must not bring them back every second frame, or a person sees a
        # flicker between two pictures and the motion check sees them alike.
        def pixels(cv):
            cv.surface.flush()
            data, stride = bytes(cv.surface.get_data()), cv.surface.get_stride()
            return [data[y * stride + 4 * x:y * stride + 4 * x + 4]
                    for y in range(cv.h) for x in range(cv.w)]
        for row, w, h, count in (
                ("P*.png\tpieceatloop\t12 9 16 12 8\t#ffeb3b\n", 24, 18, 8),
                ("P*.png\tpieceatloop\t20 15 30 20 8\t#ff8a80\n", 40, 30, 8),
                ("P*.png\tpieceatloop\t35 7 48 8 11\t#795548\n", 70, 14, 11),
                ("P*.png\twaterloop\t16\t#d7a86e\n", 12, 30, 16),
                ("P*.png\twaterlowloop\t16\t#90caf9\n", 18, 18, 16),
                ("P*.png\toilloop\t4\t#ffca28\n", 30, 20, 4)):
            frames = [pixels(looks.draw(looks.parse(row), "P%d.png" % k, w, h)) for k in range(count)]
            drawn = sum(1 for p in frames[0] if p[3])
            # Most of the shape changes from one frame to the next, and a good
            # part of it from the frame two before.
            for k in range(count):
                for back, share in ((1, 3), (2, 5)):
                    changed = sum(1 for p, q in zip(frames[k], frames[k - back])
                                  if max(abs(a - b) for a, b in zip(p, q)) >= 24)
                    self.assertGreater(changed, drawn // share, (row, k, back))

    def test_a_kitchen_well_is_see_through_and_takes_no_cover(self):
        # The counter covers the kitchen's lower part save the well, where a
        # station behind the counter shows; a machine's well, at its corner,
        # lets the name of a station under it read.
        for row, well, solid in (
                ("K.png\tkitchenwell\t200,250,60,40\t#5a3a5a\n", (230, 270),
                 ((150, 270), (230, 240), (280, 295))),  # beside, above and below it
                ("K.png\tmachinewell\t0,0,60,40\t#455a64\n", (30, 20),
                 ((100, 30), (30, 60), (200, 150)))):
            cv, alpha, covers = drawn(row, "K.png", 400, 300)
            self.assertEqual(alpha(*well), 0, row)
            self.assertFalse(covers(*well), row)
            for x, y in solid:
                self.assertEqual(alpha(x, y), 255, (row, x, y))
                self.assertTrue(covers(x, y), (row, x, y))
            self.assertEqual(cv.shows, "", row)

    def test_a_station_pane_shows_what_lies_under_it_and_names_itself_below(self):
        # An oven's closed door: its light, laid under it, shines through the
        # glass, while the name on its opaque lower band reads at 0.9 size.
        cv, alpha, covers = drawn("D.png\tstationpane\tDoor\t#5d5d6a\n", "D.png", 70, 70)
        self.assertTrue(cv.tap)
        self.assertLess(alpha(20, 25), 80, "the pane is mostly clear")
        self.assertFalse(covers(35, 25))
        for x, y in ((2, 35), (67, 35), (35, 2), (35, 60)):  # frame and band
            self.assertEqual(alpha(x, y), 255, (x, y))
            self.assertTrue(covers(x, y), (x, y))
        self.assertEqual(cv.shows, "Door")
        _, top, _, height = cv.caption()
        self.assertTrue(covers(35, top) and covers(35, top + height - 1), "on the band")
        self.assertGreaterEqual(cv.capital() * 0.9, 9)

    def test_a_station_vent_draws_its_pipe_but_only_its_body_is_opaque(self):
        # An oven whose steam leaves high above its body: the body stands in
        # a band of the picture with its name on it, a pipe rises from it to
        # where the steam starts, and the rest stays clear.
        cv, alpha, covers = drawn("V.png\tstationvent\t70 150 96 4 Roll Oven\t#795548\n",
                                  "V.png", 110, 220)
        self.assertTrue(cv.tap)
        self.assertEqual(cv.shows, "Roll Oven")
        self.assertEqual(alpha(55, 110), 255)
        self.assertTrue(covers(55, 110))
        for y in (10, 40):  # the pipe's cap, where the steam starts, and its stem
            self.assertEqual(alpha(96, y), 255, y)
            self.assertFalse(covers(96, y), y)
        for x, y in ((30, 40), (55, 200)):  # beside the pipe and below the body
            self.assertEqual(alpha(x, y), 0, (x, y))
        _, top, _, height = cv.caption()
        self.assertTrue(70 <= top and top + height <= 150, "written on the body")
        self.assertGreaterEqual(cv.capital() * 0.9, 9)

    def test_a_station_writes_its_name_within_the_span_its_label_gives(self):
        # A picture the kitchen lays over one side of a station (a grill, a
        # rim's post) hides that part of its band: the name keeps to the rest,
        # and reads without the span's numbers.
        table = looks.parse("C.png\tstation\t39-79 Cookies\nP.png\tstationmidleft\t10-62 Fry Pan\n"
                            "T.png\tstationtop\t25-93 Toaster\nN.png\tstation\t7 Up\n")
        for name, w, h, shows, x0, x1 in (("C.png", 80, 56, "Cookies", 39, 79),
                                          ("P.png", 100, 60, "Fry Pan", 10, 62),
                                          ("T.png", 100, 70, "Toaster", 25, 93)):
            cv = looks.draw(table, name, w, h)
            self.assertEqual(cv.shows, shows)
            x, y, cw, ch = cv.caption()
            # A top band's name keeps to that band.
            if name == "T.png":
                self.assertLessEqual(y + ch, looks.station_band(h) + 4, name)
            # A narrowed name may run a twentieth of the span past each end,
            # and its box a pixel past the letters, for their outline.
            slack = (x1 - x0) * 0.05 + 2
            self.assertGreaterEqual(x, x0 - slack, name)
            self.assertLessEqual(x + cw, x1 + slack, name)
            self.assertGreaterEqual(cv.capital() * 0.87, 9, name)
        # A name that only starts with a number is no span.
        self.assertEqual(looks.draw(table, "N.png", 80, 56).shows, "7 Up")

    def test_a_foot_button_writes_its_name_below_the_picture_laid_on_it(self):
        # The hub's team button carries the team's badge on its upper part.
        table = looks.parse("Foot.png\tfootbutton\tTeam\nMid.png\tbutton\tTeam\n")
        foot = looks.draw(table, "Foot.png", 76, 64)
        mid = looks.draw(table, "Mid.png", 76, 64)
        self.assertTrue(foot.tap and mid.tap)
        self.assertEqual((foot.shows, mid.shows), ("Team", "Team"))
        x, y, w, h = foot.caption()
        self.assertGreaterEqual(y, 64 * 0.6, "below the badge")
        self.assertLessEqual(y + h, 64)
        _, my, _, mh = mid.caption()
        self.assertTrue(my < 64 / 2 < my + mh, "across the middle")

    def test_a_back_row_station_names_itself_above_its_food_at_a_readable_size(self):
        # A kitchen's back row draws its stations at 0.8 of their size; a name
        # must still be 9 px tall there (a machine's, drawn at its size, on
        # two lines), and the food laid over the station (a picture of its
        # size) must leave it clear.
        table = looks.parse("S.png\tstation\tPlate\nG.png\tstation\tSmoothie\n"
                            "M.png\tmachine\tSmoothie Maker\nF*.png\tbread\t-\n")
        for name, w, h, scale, food in (("S.png", 90, 50, 0.8, "F1.png"),
                                        ("S.png", 100, 60, 0.8, "F2.png"),
                                        ("G.png", 56, 48, 0.8, "F3.png"),
                                        ("M.png", 80, 90, 1, None)):
            station = looks.draw(table, name, w, h)
            self.assertGreaterEqual(station.capital() * scale, 9, (name, w, h))
            if food:
                layer = looks.draw(table, food, w, h)
                _, top, _, _ = station.caption()
                alpha = bytes(layer.surface.get_data())[int(top) * layer.surface.get_stride():]
                self.assertFalse(any(alpha[3::4]), "%s covers the name of %s" % (food, name))

    def test_unknown_look_is_reported_with_its_line(self):
        with self.assertRaisesRegex(looks.LooksError, r"looks.tsv:2: unknown look 'sparkly'"):
            looks.parse("A.png\tbox\nB.png\tsparkly\n")
        with self.assertRaisesRegex(looks.LooksError, r":1: colour 'red'"):
            looks.parse("A.png\tbox\t\tred\n")

    def test_labels_follow_the_first_matching_row(self):
        table = looks.parse("\n".join([
            "Sc9Pop_*BTN.png\tbutton\t-",
            "MultiName1_0.png\twords\tEnglish",
            "MultiName1_*.png\twords\tLanguage #",
            "*Panel.png\tpanel",
            "*Icon*.png\ticon",
        ]))
        for name, want in [("Sc9Pop_BlueBTN.png", ("button", "")),
                           ("MultiName1_0.png", ("words", "English")),
                           ("MultiName1_17.png", ("words", "Language 17")),
                           ("DCTaskPanel.png", ("panel", "")),
                           ("STP_LangIcon.png", ("icon", "Lang Icon")),
                           ("Sc9Pop_Common_InnerBox.png", ("box", "Inner Box"))]:
            self.assertEqual(looks.look_and_label(table, name)[1:], want, name)

    def test_dishes_and_items_are_labelled_with_their_table_names(self):
        tables = "\n".join([
            '    {5, "Bread Gravy", "Bean Bowl", "T2ND_S_BreadGravy.png", 11, {0, 497}, {3}, {}, {}, {}},',
            '    {504, "Bread BeanBowl", "T2ND_R_BreadGravy.png", 11, {9, 5}, 3},',
            '    {1, "Cheese", "Toy.png.old"},  // no picture name: not a row of names',
            '// {9, "Commented", "T9_Commented.png", 1, {}, -1},',
        ])
        names = dish_names.names_in(tables)
        self.assertEqual(names, {"T2ND_S_BreadGravy.png": "Bean Bowl",
                                 "T2ND_R_BreadGravy.png": "Bread BeanBowl"})
        table = looks.Table(looks.parse("T2ND_S_*.png\ttopping\tGravy\nT2ND_*.png\tbowl\t-\n*.png\tbowl"),
                            names)
        for name, want in [("T2ND_R_BreadGravy.png", ("bowl", "")),   # its row writes no label
                           ("T2ND_S_BreadGravy.png", ("topping", "Bean Bowl")),
                           ("T7_Other.png", ("bowl", "Other"))]:
            self.assertEqual(looks.look_and_label(table, name)[1:], want, name)
        table = looks.Table(looks.parse("*.png\tbowl"), names)
        self.assertEqual(looks.look_and_label(table, "T2ND_R_BreadGravy.png")[2], "Bread BeanBowl")
        # Every built truck's recipe pictures get their names.
        built = dish_names.load(os.path.join(ROOT, "game", "trucks"))
        self.assertEqual(built.get("T2ND_R_BreadGravy.png"), "Bread BeanBowl")

    def test_blank_is_only_for_stencils_and_a_row_no_picture_takes_is_reported(self):
        catalog_text = "Clip.png\tpng\t40\t30\nCover.png\tpng\t40\t30\n"
        with self.assertRaisesRegex(looks.LooksError, r"looks.tsv:2: 'Cover.png' is drawn `blank`"):
            self.run_gen(catalog_text, looks_text="Clip.png\tblank\nCover.png\tblank\n")
        with self.assertRaisesRegex(looks.LooksError, r"looks.tsv:2: no picture takes the row 'Clip2.png'"):
            self.run_gen(catalog_text, looks_text="Clip*.png\tclear\nClip2.png\tbox\n*.png\tbox\n")
        # A stencil may be blank, and its opaque area is recorded like any other.
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        src, out = os.path.join(tmp.name, "src"), os.path.join(tmp.name, "out")
        os.makedirs(src)
        for name, text in (("looks.tsv", "Clip.png\tblank\nCover.png\tclear\n"), ("stencils.txt", "# a\nClip.png\n")):
            with open(os.path.join(src, name), "w") as f:
                f.write(text)
        assetgen.generate(catalog.parse(catalog_text), src, out, log=lambda *_: None)
        with open(os.path.join(out, "pictures.tsv")) as f:
            rows = {line.split("\t")[0]: line.split("\t")[1:] for line in f}
        self.assertEqual(rows["Clip.png"][2], "0 0 40 30")
        self.assertEqual(rows["Cover.png"][2], "-")

    def test_dish_icons_read_their_name_and_show_their_ingredients(self):
        tables = "\n".join([
            '    {0, "", "Raw Sausage", "T9_I_Sausage.png", 1, {0}, {8}, {}, {}, {}},',
            '    {1, "", "Mint Dip", "T9_I_Mint.png", 9, {0}, {5}, {}, {}, {}},',
            '    {501, "Sausage", "T9_CP_Sausage.png", 1, {0}, -1},',
            '    {502, "Mint Sausage With A Long Name", "T9_CP_SausageMint.png", 9, {0, 1}, -1},',
        ])
        dishes = dish_names.dishes_in(tables)
        self.assertEqual(dishes, {"T9_CP_Sausage.png": ["Raw Sausage"],
                                  "T9_CP_SausageMint.png": ["Raw Sausage", "Mint Dip"]})
        # A row that writes no label does not silence a dish's name.
        table = looks.Table(looks.parse("T9_CP_*.png\tbread\t-\n"), dish_names.names_in(tables), dishes)
        one = looks.draw(table, "T9_CP_Sausage.png", 80, 80)
        two = looks.draw(table, "T9_CP_SausageMint.png", 80, 80)
        # (The long one whole: it reads in a bubble with its joining word.)
        self.assertEqual((one.shows, two.shows), ("Sausage", "Mint Sausage With A Long Name"))
        # Legible in a three-dish order bubble: a capital at least 8 px tall there.
        scale = min(1.0, looks.BUBBLE_DISH_HEIGHT / 80)
        for cv in (one, two):
            lines = len(cv.ctx.captions)
            self.assertGreaterEqual(min(h for _, _, _, h in cv.ctx.captions) * scale, 8, cv.shows)
            self.assertLessEqual(lines, 4)
        # Different ingredients: the pictures differ above their names too.
        top = min(y for _, y, _, _ in two.ctx.captions + one.ctx.captions)
        rows = lambda cv: bytes(cv.surface.get_data())[:int(top) * cv.surface.get_stride()]
        self.assertNotEqual(rows(one), rows(two))
        # Every built truck's dish has its ingredients.
        built = dish_names.load_dishes(os.path.join(ROOT, "game", "trucks"))
        self.assertEqual(built.get("T1DN_R_ChocoDonut.png"), ["Donut Dough", "Chocolate Cream"])

    def test_readable_names(self):
        for name, want in [("T1DN_R_ChocoDonut.png", "Choco Donut"),
                           ("T2_NoodlesStorage0.png", "Noodles Storage 0"),
                           ("UITP_Shop.png", "Shop"),
                           ("TSW10BurgerShop1.png", "Burger Shop 1"),
                           ("MainScreen_PlayBTN.png", "Play BTN"),
                           ("john.skel", "john")]:
            self.assertEqual(looks.readable(name), want, name)

    def test_same_catalog_gives_the_same_bytes(self):
        a, b = self.run_gen(), self.run_gen()
        names = sorted(os.path.relpath(os.path.join(d, f), a)
                       for d, _, files in os.walk(a) for f in files)
        self.assertIn(os.path.join("packs", "QorWorld3.zip"), names)
        for name in names:
            with open(os.path.join(a, name), "rb") as fa, open(os.path.join(b, name), "rb") as fb:
                self.assertEqual(fa.read(), fb.read(), name)

    def test_removed_rows_leave_no_stale_files(self):
        out = self.run_gen()
        src = os.path.join(os.path.dirname(out), "src")
        smaller = SMALL.replace("Panel Big.png\tpng\t70\t45\n", "")
        assetgen.generate(catalog.parse(smaller), src, out, log=lambda *_: None)
        self.assertFalse(os.path.exists(os.path.join(out, "Panel Big.png")))
        self.assertTrue(os.path.exists(os.path.join(out, "EmptyDot.png")))


class CatalogRules(unittest.TestCase):
    def bad(self, text, fragment):
        with self.assertRaises(catalog.CatalogError) as cm:
            catalog.parse(text)
        self.assertIn(fragment, str(cm.exception))

    def test_names_must_stay_inside_the_output(self):
        self.bad("../evil.png\tpng\t2\t2", "..")
        self.bad("a/../../evil.png\tpng\t2\t2", "..")
        self.bad("/etc/evil.png\tpng\t2\t2", "relative")
        self.bad("UI.plist\tsheet\t-\t-\t../x.png", "..")
        self.bad("W.plist\tplist\t-\t-\t/etc/passwd", "relative")

    def test_malformed_rows_are_reported_with_their_line(self):
        self.bad("# c\nA.png png 2 2", "catalog:2: expected tab-separated")
        self.bad("A.png\tpicture\t2\t2", "unknown kind")
        self.bad("A.png\tpng\tx\t2", "not a whole number")
        self.bad("A.png\tpng\t2\t2\nA.png\tpng\t3\t3", "already listed at line 1")
        self.bad("A.png\tframe\t2\t2\tNone.plist", "not a sheet row")
        self.bad("A.wav\talias\t-\t-\tB.wav", "alias")

    def test_pattern_regex(self):
        rx = catalog.pattern_regex("TS_Wave%d.png")
        self.assertTrue(rx.match("TS_Wave12.png"))
        self.assertFalse(rx.match("TS_WaveX.png"))
        self.assertTrue(catalog.pattern_regex("%s_Photo.png").match("abc_Photo.png"))
        self.assertTrue(catalog.pattern_regex("Q%02d%%.png").match("Q07%.png"))


class NameCheck(unittest.TestCase):
    SOURCE = r'''
        // "InComment.png" is not code
        /* "InBlock.png"
           spans lines */
        auto a = createSprite("Known.png");
        auto b = std::string("Missing.png");
        auto c = format("Wave%d.png", n);     // matched by Wave3.png
        auto d = format("Gone%d.png", n);     // no row matches
        auto e = R"(Raw.plist)";
        char q = '"'; auto f = "After quote.mp3";
        auto g = std::string("/usr/share/fonts/x.ttf");  // absolute: a system file
        auto h = name + ".png";                          // only an extension
        int big = 1'000; auto i = "Sep.png";
    '''

    def test_reports_only_names_missing_from_the_catalog(self):
        found = [(f"x.cpp", line, v) for line, v in check_names.asset_literals(self.SOURCE)]
        values = [v for _, _, v in found]
        self.assertEqual(values, ["Known.png", "Missing.png", "Wave%d.png", "Gone%d.png",
                                  "Raw.plist", "After quote.mp3", "Sep.png"])
        bad = check_names.missing(found, ["Known.png", "Wave3.png", "Raw.plist",
                                          "After quote.mp3", "Sep.png"])
        self.assertEqual([(v, line) for _, line, v in bad], [("Missing.png", 6), ("Gone%d.png", 8)])


class TruckAssetCheck(unittest.TestCase):
    """A made-up game tree with truck 5 and another truck's folder."""

    CATALOG = "\n".join(["EmptyDot.png\tpng\t2\t2", "Oven0_1.png\tpng\t4\t4",
                          "Pot1.png\tpng\t4\t4", "Pot2.png\tpng\t4\t4",
                          "Ghost.skel\tskeleton\t8\t8\tidle=1", "Ghost.atlas\tatlas\t-\t-",
                          "Other.png\tpng\t4\t4", "pour 2.mp3\tsound\t-\t-",
                          "POUR 1.mp3\tsound\t-\t-", "tap.mp3\tsound\t-\t-", ""])
    KITCHEN = "\n".join([
        'std::vector<std::string> T5::truckSounds() const { return {"POUR 1.mp3"}; }',
        'void T5::setup() {',
        '    numbered("Pot", 1); skeleton("Ghost"); picture(joined("Oven", 0, 1));',
        '    playSound("pour 2.mp3", false);',
        '    playSound("tap.mp3", false);',
        '}', ""])

    def run_check(self, listed, exceptions="", who=("--truck", "5")):
        with tempfile.TemporaryDirectory() as root:
            files = {
                "assets/catalog.tsv": self.CATALOG,
                "game/core/sound.cpp": 'std::vector<std::string> getUICommonSoundList() '
                                       '{ return {"tap.mp3"}; }\n',
                "game/trucks/t05_cake/t5.cpp": self.KITCHEN,
                "game/trucks/t05_cake/t5_parts.h": 'std::string joined() { return "%s%d_%d.png"; }\n',
                "game/trucks/t06_fish/t6.cpp": 'auto x = "Other.png";\n',
                "list.txt": "# the list\n" + "".join("\t".join(map(str, n)) + "\n" for n in listed),
                "exceptions.txt": exceptions,
            }
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, rel)) or root, exist_ok=True)
                with open(os.path.join(root, rel), "w") as fh:
                    fh.write(text)
            from contextlib import redirect_stdout
            import io
            out = io.StringIO()
            with redirect_stdout(out):
                rc = check_truck_assets.main([
                    "--catalog", os.path.join(root, "assets/catalog.tsv"), "--root", root,
                    who[0], who[1], "--list", os.path.join(root, "list.txt"),
                    "--exceptions", os.path.join(root, "exceptions.txt")])
            return rc, out.getvalue()

    def test_spelt_names_and_families_pass(self):
        rc, out = self.run_check([("Pot2.png", 10), ("Pot%d.png", 11), ("Ghost.atlas", 12),
                                  ("Oven0_1.png", 13), ("Oven%d_1.png", 14)])
        self.assertIn("pour 2.mp3", out)  # played, but only "POUR 1.mp3" is preloaded
        self.assertNotIn("list.txt", out)
        self.assertEqual(rc, 1)

    def test_missing_and_other_trucks_names_fail_unless_excused(self):
        KITCHEN = self.KITCHEN
        self.KITCHEN = KITCHEN.replace('{"POUR 1.mp3"}', '{"POUR 1.mp3", "pour 2.mp3"}')
        try:
            rc, out = self.run_check([("Other.png", 3), ("Lid%d.png", 4)])
            self.assertEqual(rc, 1)
            self.assertIn("'Other.png' is not spelt by the code", out)
            self.assertIn("'Lid%d.png' is not in the catalog and not spelt by the code", out)
            rc, out = self.run_check([("Other.png", 3), ("Lid%d.png", 4)],
                                     "5\tOther.png\t3\tleft out: why\n5\tLid%d.png\t4\tleft out: why\n")
            self.assertEqual(rc, 0, out)
            rc, out = self.run_check([], "5\tOther.png\t3\tleft out: why\n")
            self.assertEqual(rc, 1)
            self.assertIn("stale", out)
        finally:
            self.KITCHEN = KITCHEN

    def test_a_sound_played_without_a_preload_needs_its_exception(self):
        # "pour 2.mp3" is played and not preloaded; the design's list names it at line 20.
        listed = [("pour 2.mp3", 20)]
        reason = "not preloaded: the design plays it without one"
        rc, out = self.run_check(listed, "5\tpour 2.mp3\t20\t%s\n" % reason)
        self.assertEqual(rc, 0, out)
        # Under a line the design's list does not name it at, it excuses nothing.
        rc, out = self.run_check(listed, "5\tpour 2.mp3\t21\t%s\n" % reason)
        self.assertEqual(rc, 1)
        self.assertIn("plays 'pour 2.mp3'", out)
        self.assertIn("stale", out)
        # A dustbin's sound is a sound: its reason need not place a picture off the view.
        self.CATALOG += "DUSTBIN THROW.mp3\tsound\t-\t-\n"
        self.KITCHEN = self.KITCHEN.replace('("tap.mp3"', '("DUSTBIN THROW.mp3"')
        try:
            rc, out = self.run_check(listed + [("DUSTBIN THROW.mp3", 30)],
                                     "5\tpour 2.mp3\t20\t%s\n5\tDUSTBIN THROW.mp3\t30\t%s\n"
                                     % (reason, reason))
            self.assertEqual(rc, 0, out)
        finally:
            self.CATALOG = TruckAssetCheck.CATALOG
            self.KITCHEN = TruckAssetCheck.KITCHEN
        # Once the truck preloads it, the exception is stale.
        self.KITCHEN = self.KITCHEN.replace('{"POUR 1.mp3"}', '{"POUR 1.mp3", "pour 2.mp3"}')
        try:
            rc, out = self.run_check(listed, "5\tpour 2.mp3\t20\t%s\n" % reason)
            self.assertEqual(rc, 1)
            self.assertIn("stale", out)
        finally:
            self.KITCHEN = TruckAssetCheck.KITCHEN

    def test_a_dustbin_sound_is_excused_as_a_sound(self):
        # The rule for a dustbin's picture (drawn unless parked outside the
        # view) is not asked of the dustbin's throw sound.
        self.CATALOG += "dustbin throw.mp3\tsound\t-\t-\n"
        self.KITCHEN += '\nvoid T5::thrown() { playSound("dustbin throw.mp3", false); }\n'
        try:
            listed = [("dustbin throw.mp3", 30)]
            reason = "not preloaded: the design plays it without one"
            rc, out = self.run_check(listed, "5\tdustbin throw.mp3\t30\t%s\n" % reason)
            self.assertNotIn("dustbin throw.mp3", out)
        finally:
            self.CATALOG = TruckAssetCheck.CATALOG
            self.KITCHEN = TruckAssetCheck.KITCHEN

    def test_a_family_with_members_needs_each_of_them(self):
        # Pot1 and Pot2 are rows and numbered("Pot", n) spells them; Pot3 is no row.
        rc, out = self.run_check([("Pot%d.png", 11, "1-2")])
        self.assertNotIn("list.txt", out)
        rc, out = self.run_check([("Pot%d.png", 11, "1,2,3")])
        self.assertIn("'Pot%d.png' is not in the catalog (not in the catalog: Pot3.png)", out)
        self.assertEqual(rc, 1)
        # Other.png stands for a member only another truck's folder spells.
        self.CATALOG += "Lid1.png\tpng\t4\t4\nLid2.png\tpng\t4\t4\n"
        self.KITCHEN += 'auto lid = "Lid1.png";\n'
        try:
            rc, out = self.run_check([("Lid%d.png", 4, "1-2")])
            self.assertIn("(not spelt: Lid2.png)", out)
        finally:
            self.CATALOG = TruckAssetCheck.CATALOG
            self.KITCHEN = TruckAssetCheck.KITCHEN

    def test_an_exception_must_be_true(self):
        self.CATALOG += "Sheet_1.plist\tsheet\t-\t-\nQorTruck7_1.plist\tsheet\t-\t-\n" \
                        "Bub1.png\tframe\t2\t2\tSheet_1.plist\nBub2.png\tframe\t2\t2\tSheet_1.plist\n"
        try:
            listed = [("Bub%d.png", 4, "1-2"), ("T5_Dustbin1.png", 5)]
            lines = ["5\tBub%d.png\t4\tleft out: the frames are on truck 7's sheet\n",
                     "5\tT5_Dustbin1.png\t5\tleft out: the kitchen draws no dustbin\n"]
            rc, out = self.run_check(listed, "".join(lines))
            self.assertEqual(rc, 1)
            self.assertIn("names truck 7's sheet, but the picture is on Sheet_1.plist", out)
            self.assertIn("a dustbin picture is drawn unless it is placed outside the view", out)
            lines = ["5\tBub%d.png\t4\tleft out: a preload of Sheet_1.plist's frames\n",
                     "5\tT5_Dustbin1.png\t5\tleft out: placed outside the view\n"]
            rc, out = self.run_check(listed, "".join(lines))
            self.assertNotIn("not true", out)
            rc, out = self.run_check(listed, lines[0].replace("Sheet_1", "Other_1") + lines[1])
            self.assertIn("names Other_1.plist, but the picture is on Sheet_1.plist", out)
        finally:
            self.CATALOG = TruckAssetCheck.CATALOG

    def test_screen_groups_count_shared_code_only(self):
        screens = ("--screens", "shop")
        rc, out = self.run_check([("Pot2.png", 10), ("Other.png", 3)], who=screens)
        self.assertEqual(rc, 1)
        self.assertIn("'Pot2.png' is not spelt by the code", out)  # a truck's folder
        self.assertNotIn("pour 2.mp3", out)  # no truck sound list for screens
        rc, out = self.run_check([("Pot2.png", 10)], "shop\tPot2.png\t10\tleft out: why\n"
                                 "5\tPot2.png\t10\tanother owner's line\n", who=screens)
        self.assertEqual(rc, 0, out)


if __name__ == "__main__":
    unittest.main()
