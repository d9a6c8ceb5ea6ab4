"""Every frame family the game plays draws each frame apart from the one
before it, by enough pixels for a person to see the loop move.

A family is a set of catalog pictures that differ only by their last number:
each one whose look draws its frames by their phase (looks.FRAME_LOOKS), and
each one the game's code plays through `frameLoop("STEM", FROM, TO)`. Two
frames that follow each other (the last and the first too: the loop starts
again) are laid over a mid grey, as over a kitchen, and compared: a pixel has
changed when one of its colours moves by more than CHANGE of 255, and the
changed pixels must be at least SHARE of the pixels the two frames draw.
"""

import glob
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "assetgen"))
import cairo  # noqa: E402
import catalog  # noqa: E402
import dish_names  # noqa: E402
import looks  # noqa: E402

CHANGE = 32
SHARE = 0.10
PLAYED = re.compile(r'frameLoop\("(\w+)",\s*(\d+),\s*(\d+)')


def flags(channel, threshold):
    """A channel's bytes as one bit a pixel: set where it is over the threshold."""
    table = bytes(1 if v > threshold else 0 for v in range(256))
    return int.from_bytes(channel.translate(table), "little")


def over_grey(cv):
    """The picture laid over a mid grey, as the screen shows it."""
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, cv.w, cv.h)
    ctx = cairo.Context(out)
    ctx.set_source_rgb(0.5, 0.5, 0.5)
    ctx.paint()
    ctx.set_source_surface(cv.surface, 0, 0)
    ctx.paint()
    return out


def changed_share(a, b):
    """The changed pixels between two frames over the pixels they draw."""
    cv_a = over_grey(a)
    diff = cairo.Context(cv_a)
    diff.set_operator(cairo.OPERATOR_DIFFERENCE)
    diff.set_source_surface(over_grey(b), 0, 0)
    diff.paint()
    cv_a.flush()
    data = bytes(cv_a.get_data())
    changed = flags(data[0::4], CHANGE) | flags(data[1::4], CHANGE) | flags(data[2::4], CHANGE)
    a.surface.flush()
    b.surface.flush()
    drawn = flags(bytes(a.surface.get_data())[3::4], CHANGE) | flags(bytes(b.surface.get_data())[3::4], CHANGE)
    return changed.bit_count() / max(1, drawn.bit_count())


def families(rows, table):
    """stem -> the names of its frames in the order they play."""
    pictures = {r.name: r for r in rows if r.kind in catalog.PICTURE_KINDS}
    found = {}
    for path in glob.glob(os.path.join(ROOT, "game", "**", "*.cpp"), recursive=True):
        with open(path, encoding="utf-8") as f:
            for stem, first, last in PLAYED.findall(f.read()):
                found[stem] = ["%s%d.png" % (stem, k) for k in range(int(first), int(last) + 1)]
    numbered = {}
    for name in pictures:
        m = looks._LAST_NUMBER.match(name)
        if m:
            numbered.setdefault((m.group(1), m.group(3)), []).append((int(m.group(2)), name))
    for (head, tail), members in numbered.items():
        if len(members) < 2 or (tail == ".png" and head in found):
            continue
        _, look, _ = looks.look_and_label(table, members[0][1])
        if look in looks.FRAME_LOOKS:
            found[head + "#" + tail] = [name for _, name in sorted(members)]
    return {stem: [n for n in names if n in pictures] for stem, names in found.items()}, pictures


class FrameLoops(unittest.TestCase):
    def test_every_frame_draws_apart_from_the_one_before(self):
        rows = catalog.load(os.path.join(ROOT, "assets", "catalog.tsv"))
        trucks = os.path.join(ROOT, "game", "trucks")
        table = looks.Table(looks.load(os.path.join(ROOT, "assets", "looks.tsv")),
                            dish_names.load(trucks), dish_names.load_dishes(trucks))
        loops, pictures = families(rows, table)
        # Played by the code (drawn in no loop look before), and a loop look's
        # family the code plays through names it builds.
        self.assertTrue({"T5_DCloth", "QorT14_EyeBlink#.png"} <= set(loops))
        alike = []
        for stem, names in sorted(loops.items()):
            if len(names) < 2:
                continue
            frames = [looks.draw(table, n, pictures[n].w, pictures[n].h) for n in names]
            for k, cv in enumerate(frames):
                before = frames[k - 1]
                if (before.w, before.h) != (cv.w, cv.h):
                    continue  # a frame of another size is seen to change
                share = changed_share(before, cv)
                if share < SHARE:
                    alike.append("%s after %s: %.1f %% of its pixels change" % (
                        names[k], names[k - 1], 100 * share))
        self.assertEqual(alike, [], "frames drawn too alike to be seen to move:\n  " + "\n  ".join(alike))


if __name__ == "__main__":
    unittest.main()
