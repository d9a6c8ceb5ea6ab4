"""The build's generated asset directory against the catalog.

  test_generated.py CATALOG ASSET_DIR
"""

import fnmatch
import os
import plistlib
import re
import struct
import sys
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "assetgen"))
import catalog  # noqa: E402

CATALOG = ASSET_DIR = None


def ihdr(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def load_plist(name):
    with open(os.path.join(ASSET_DIR, name), "rb") as f:
        return plistlib.load(f)


class Generated(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = catalog.load(CATALOG)
        cls.kind = {}
        for r in cls.rows:
            cls.kind.setdefault(r.kind, []).append(r)

    def test_every_row_but_frames_has_its_file(self):
        for r in self.rows:
            if r.kind in ("frame", "font", "download"):
                continue
            self.assertTrue(os.path.isfile(os.path.join(ASSET_DIR, r.name)), r.name)

    def test_engine_fallback_and_start_up_files_exist(self):
        for name in ("EmptyDot.png", "MultiLanguage.plist", "QorCommon_UI_1.plist",
                     "QorCommon_UI_2.plist", "QorCommon_UI_3.plist", "CMNBurn.plist",
                     "CoinTailParticle.plist", "Splash.png"):
            self.assertTrue(os.path.isfile(os.path.join(ASSET_DIR, name)), name)
        self.assertEqual(ihdr(os.path.join(ASSET_DIR, "EmptyDot.png")), (2, 2))

    def test_pictures_have_their_catalog_size(self):
        for r in self.kind["png"]:
            self.assertEqual(ihdr(os.path.join(ASSET_DIR, r.name)), (r.w, r.h), r.name)

    def test_each_sheet_lists_exactly_its_frames(self):
        frames_of = {}
        for r in self.kind.get("frame", []):
            frames_of.setdefault(r.extra, {})[r.name] = (r.w, r.h)
        for s in self.kind["sheet"]:
            sheet = load_plist(s.name)
            meta = sheet["metadata"]
            W, H = ihdr(os.path.join(ASSET_DIR, meta["textureFileName"]))
            self.assertEqual(meta["size"], "{%d,%d}" % (W, H), s.name)
            want = frames_of.get(s.name, {})
            self.assertEqual(sorted(sheet["frames"]), sorted(want), s.name)
            for name, f in sheet["frames"].items():
                x, y, w, h = map(int, re.findall(r"\d+", f["frame"]))
                self.assertEqual((w, h), want[name], name)
                self.assertTrue(x + w <= W and y + h <= H, name)

    def test_picture_list_names_every_picture(self):
        with open(os.path.join(ASSET_DIR, "placeholders.txt"), encoding="utf-8") as f:
            listed = f.read().splitlines()
        pictures = sorted(r.name for r in self.rows if r.kind in catalog.PICTURE_KINDS)
        self.assertEqual(listed, pictures)

    def test_picture_table_lists_every_picture_and_skeleton(self):
        with open(os.path.join(ASSET_DIR, "pictures.tsv"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f]
        self.assertTrue(all(len(r) == 12 for r in rows))
        # The default-look mark, 25 colours (rrggbbaa) of the grid, the
        # name written on the picture, the box it is written in, its colours,
        # the height of its capitals and whether the game draws through it on
        # purpose.
        self.assertTrue(all(r[4] in ("default", "-") for r in rows))
        self.assertTrue(all(len(r[5].split(",")) == 25 for r in rows))
        shows = {r[0]: r[6] for r in rows}
        self.assertEqual(shows["T2ND_R_BreadGravy.png"], "Bread BeanBowl")
        self.assertEqual(shows["CommonProgressTop1.png"], "-")
        self.assertTrue(all(r[10] in ("through", "-") for r in rows))
        # Where its pixels are opaque: "COLSxROWS HEX", at most 32 cells a
        # side, a row's bits in ceil(COLS / 4) hex digits.
        for r in rows:
            if r[11] == "-":
                continue
            m = re.match(r"^(\d+)x(\d+) ([0-9a-f]+)$", r[11])
            self.assertTrue(m, r[0])
            cols, cells_rows = int(m.group(1)), int(m.group(2))
            self.assertTrue(0 < cols <= 32 and 0 < cells_rows <= 32, r[0])
            self.assertEqual(len(m.group(3)), (cols + 3) // 4 * cells_rows, r[0])
        cells = {r[0]: r[11] for r in rows}
        # A cooking dial's back: a line round a clear centre.
        top = cells["CommonProgressBack1.png"].split(" ")[1]
        self.assertEqual(top[16 * 8 + 2:16 * 8 + 6], "0000")  # cells 8..23 of its middle row
        self.assertNotEqual(top, "0" * len(top))
        self.assertEqual(cells["Splash.png"], "32x32 " + "ffffffff" * 32)
        for name, _, size, _, _, _, shown, caption, ink, capital, _, _ in rows:
            if shown == "-":
                self.assertEqual((caption, ink, capital), ("-", "-", "-"), name)
            if caption == "-":
                continue
            # The height of its capitals, within the picture.
            self.assertTrue(0 < float(capital) <= int(size.split()[1]), name)
            # A written name says its letters' and outline's colours.
            self.assertRegex(ink, r"^[0-9a-f]{6} ([0-9a-f]{6}|-)$", name)
            w, h = (int(v) for v in size.split())
            x, y, cw, ch = (int(v) for v in caption.split())
            self.assertTrue(0 <= x and 0 <= y and x + cw <= w and y + ch <= h and cw and ch,
                            "%s: its name's box %s is not inside it" % (name, caption))
        # A machine writes its name low, under where its food is drawn (of
        # 130 rows); one whose lower part the next stands over, along its top.
        captions = {r[0]: [int(v) for v in r[7].split()] for r in rows if r[7] != "-"}
        self.assertGreater(captions["QorT14_JuiceMixer0.png"][1], 80)
        self.assertLess(captions["T8MBJuicer1.png"][1], 10)
        want = sorted(r.name for r in self.rows
                      if r.kind in catalog.PICTURE_KINDS or r.kind == "skeleton")
        self.assertEqual(sorted(r[0] for r in rows), want)
        looks = {r[0]: r[1] for r in rows}
        # The hub's bars and buttons take taps; a popup's shade takes them all.
        self.assertEqual((looks["UITopPanelBG.png"], looks["UITP_Shop.png"]), ("tap", "tap"))
        self.assertEqual(looks["Complete_PopupBg.png"], "modal")
        self.assertEqual(looks["Sc9Pop_Loading_BG.png"], "modal")  # the loading overlay takes every tap

    # Pictures the game draws over another one, which must show through them
    # at their centre: the cooking progress tops over the fill, frames over a
    # player's photo, glows and shades over a kitchen.
    DRAWN_OVER = ("CommonProgressTop*.png", "FB_AV_FrmPIC*.png", "*Glow*.png", "*DarkUp*.png",
                  "*Frame*.png", "T2_BreadOvenDoorLight.png")

    def test_pictures_drawn_over_others_are_open_at_their_centre(self):
        with open(os.path.join(ASSET_DIR, "pictures.tsv"), encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f]
        checked = 0
        for name, _, size, rects, *_ in rows:
            if not any(fnmatch.fnmatchcase(name, p) for p in self.DRAWN_OVER):
                continue
            checked += 1
            w, h = (int(v) for v in size.split())
            for rect in ([] if rects == "-" else rects.split(";")):
                x, y, rw, rh = (float(v) for v in rect.split())
                self.assertFalse(x <= w / 2 <= x + rw and y <= h / 2 <= y + rh,
                                 "%s is opaque at its centre (%s)" % (name, rect))
        self.assertGreater(checked, 0)

    def test_particles_skeletons_and_sounds_read_back(self):
        for r in self.kind["particle"]:
            p = load_plist(r.name)
            self.assertIn("maxParticles", p, r.name)
            self.assertTrue(os.path.isfile(os.path.join(ASSET_DIR, p["textureFileName"])), r.name)
        for r in self.kind["skeleton"]:
            s = load_plist(r.name)
            self.assertEqual(s["size"], "{%d,%d}" % (r.w, r.h))
            self.assertTrue(s["animations"] and s["slots"], r.name)
        for r in self.kind["sound"] + self.kind.get("music", []):
            with open(os.path.join(ASSET_DIR, r.name), "rb") as f:
                self.assertEqual(f.read(12)[8:], b"WAVE", r.name)

    def test_every_skeleton_animation_moves(self):
        """Each animation of each skeleton the game loads has keys within its
        length that move, turn, scale or tint something: a description
        without them is a still picture. The ones that do not are listed."""
        still = []
        for r in self.kind["skeleton"]:
            s = load_plist(r.name)
            for anim, secs in s["animations"].items():
                keys = s.get("motions", {}).get(anim, [])
                slots = set(s["slots"]) | {""}
                if not any(set(k) - {"time", "slot"} for k in keys) or not all(
                        0 <= k["time"] <= secs and k.get("slot", "") in slots for k in keys):
                    still.append("%s: %s" % (r.name, anim))
        self.assertEqual(still, [], "skeleton animations without a motion")

    # An animation the game's code plays by name: the name given to a
    # skeleton call, or one on a line that names a skeleton file.
    PLAYED = re.compile(r'(?:set|add)Animation(?:Action::create)?\([^;]*?"([^"]+)"')
    SKELETON_FILE = re.compile(r'"[^"]+\.skel"')
    LITERAL = re.compile(r'"([^"]*)"')

    def test_every_animation_the_code_plays_has_a_motion(self):
        moving = set()
        for r in self.kind["skeleton"]:
            s = load_plist(r.name)
            moving |= {a for a, keys in s.get("motions", {}).items() if keys}
        played = {}
        for folder, _, files in os.walk(os.path.join(ROOT, "game")):
            for f in files:
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8") as src:
                    for n, line in enumerate(src, 1):
                        names = self.PLAYED.findall(line)
                        file = self.SKELETON_FILE.search(line)
                        if file:
                            names += [m for m in self.LITERAL.findall(line[file.end():])
                                      if re.fullmatch(r"[A-Za-z][\w -]*", m)]
                        for name in names:
                            played.setdefault(name, "%s:%d" % (os.path.relpath(path, ROOT), n))
        self.assertIn("All_In_One", played)  # played through a helper, named on the file's line
        missing = sorted("%s (%s)" % (name, where) for name, where in played.items()
                         if name not in moving)
        self.assertEqual(missing, [], "animations the code plays that no skeleton moves")

    def test_dictionary_has_one_entry_per_language(self):
        d = load_plist("MultiLanguage.plist")
        self.assertTrue(d)
        for english, texts in d.items():
            self.assertEqual(len(texts), 32, english)
            self.assertEqual(texts[0], english)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    CATALOG, ASSET_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
