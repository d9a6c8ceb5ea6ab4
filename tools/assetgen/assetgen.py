#!/usr/bin/env python3
"""Writes the game's placeholder assets from assets/catalog.tsv.

Pictures are drawn with Cairo (Debian's python3-cairo) in the look
assets/looks.tsv gives them; the rest is the standard library. Deterministic
(same catalog, same bytes).

  assetgen.py --catalog assets/catalog.tsv --source-dir assets --out build/assets
              [--font-dir /usr/share/fonts/truetype/dejavu]
"""

import argparse
import colorsys
import hashlib
import io
import os
import plistlib
import shutil
import struct
import sys
import re
import time
import zipfile
import zlib

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalog  # noqa: E402
import dish_names  # noqa: E402
import ingredients  # noqa: E402

try:
    import cairo  # noqa: E402
except ImportError:
    sys.exit("assetgen: error: the pictures are drawn with Cairo: install Debian's python3-cairo "
             "(tools/deps.sh does) and run the generator with the system's python3")
import looks  # noqa: E402
import rigs  # noqa: E402

SHEET_PADDING = 2
MANIFEST = ".assetgen-manifest"
LIST_FILE = "placeholders.txt"
# The worlds whose art is a separate download: each gets a small pack archive
# "packs/QorWorld<n>.zip" holding its map backgrounds, for the download tests.
PACK_WORLDS = range(3, 11)
PACK_FIXED_TIME = (2020, 1, 1, 0, 0, 0)  # same bytes on every run
# One picture a line: name, "tap" when the game taps it ("modal" for a popup's
# shade, which takes every tap), its size, its opaque
# rectangles ("x y w h;...", top-left origin) or "-", "default" when no looks
# row matched it (the box with its name) or "-", and its mean colours in a
# 5 x 5 grid ("rrggbbaa,...", rows from the top), the name it shows, where
# and in which colours and capitals, "through" when looks.tsv names it as
# drawn clear on purpose (or "-"), and the cells of a finer grid where its
# pixels are opaque (Canvas.opaque_cells); the screen check reads it.
PICTURE_FILE = "pictures.tsv"
LOOKS_FILE = "looks.tsv"
INGREDIENTS_FILE = "ingredients.tsv"
# The pictures the game only uses as a clipping node's stencil, one a line:
# the only ones that may have the `blank` look (an opaque plain fill, which
# anywhere else would hide what lies under it).
STENCILS_FILE = "stencils.txt"


# --- pictures -------------------------------------------------------------

def colours(name):
    """Fill and border colour of a name: a stable hue from its hash, so the
    same asset looks the same on every run and neighbours differ."""
    d = hashlib.md5(name.encode("utf-8")).digest()
    hue = d[0] / 255.0
    sat = 0.35 + d[1] / 255.0 * 0.3
    val = 0.75 + d[2] / 255.0 * 0.2
    r, g, b = colorsys.hsv_to_rgb(hue, sat, val)
    fill = bytes((int(r * 255), int(g * 255), int(b * 255), 255))
    border = bytes((int(r * 140), int(g * 140), int(b * 140), 255))
    return fill, border


def surface_png(surface):
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


def draw_checked(looks_table, name, w, h):
    """A picture drawn in its look; a `blank` one that is no stencil is kept
    in the table's list of faults."""
    cv = looks.draw(looks_table, name, w, h)
    if cv.look == "blank" and name not in looks_table.stencils:
        looks_table.faults.append(
            "%s:%d: %r is drawn `blank`, an opaque plain fill, but the game draws it (it is no stencil "
            "of %s): give it a look that shows what it is, or `clear` for an overlay"
            % (LOOKS_FILE, cv.row.line if cv.row else 0, name, STENCILS_FILE))
    return cv


def unlooked_parts(looks_table):
    """A fault for each ingredient a truck's dish uses that has no row in
    the ingredients table: its order chip would share no look with its
    storage and plate part."""
    faults = []
    for icon, (truck, ids) in sorted(looks_table.parts.items()):
        for item in ids:
            if not looks_table.ingredients.of_item(truck, item):
                faults.append("%s:0: truck %d's dish %s uses item %d, which has no row" %
                              (INGREDIENTS_FILE, truck, icon, item))
    return faults


def _fault_line(fault):
    m = re.search(r":(\d+):", fault)
    return (int(m.group(1)) if m else 0, fault)


def load_stencils(path):
    try:
        with open(path, encoding="utf-8") as f:
            return {line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")}
    except FileNotFoundError:
        return set()


def picture_png(looks_table, name, w, h):
    """A picture's PNG bytes and its line of pictures.tsv."""
    cv = draw_checked(looks_table, name, w, h)
    return surface_png(cv.surface), picture_line(name, cv)


def picture_line(name, cv):
    rects = ";".join("%d %d %d %d" % r for r in cv.opaque)
    caption = cv.caption()
    capital = cv.capital()
    return "%s\t%s\t%d %d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n" % (
        name, "modal" if cv.modal else "tap" if cv.tap else "-", cv.w, cv.h, rects or "-",
        "default" if cv.default else "-", ",".join(cv.colour_grid()), cv.shows or "-",
        "%d %d %d %d" % caption if caption else "-", cv.ink() or "-",
        "%.1f" % capital if capital else "-", "through" if clear_on_purpose(name, cv) else "-",
        cv.opaque_cells())


def clear_on_purpose(name, cv):
    """Whether looks.tsv names the picture, by its own name, as one the game
    draws through on purpose (the `through` look): it may move unseen."""
    return cv.look == "through" and cv.row is not None and cv.row.pattern == name


def pack(frames):
    """Shelf packing, tallest first; returns ({name: (x, y)}, width, height).
    Sorting on name as well keeps the layout stable."""
    if not frames:
        return {}, 2, 2
    order = sorted(frames, key=lambda r: (-r.h, -r.w, r.name))
    area = sum((r.w + SHEET_PADDING) * (r.h + SHEET_PADDING) for r in frames)
    widest = max(r.w for r in frames) + SHEET_PADDING
    width = 256
    while width * width < area * 1.3 and width < 4096:
        width *= 2
    width = max(width, widest)
    pos, x, y, shelf = {}, 0, 0, 0
    for r in order:
        if x + r.w > width:
            x, y, shelf = 0, y + shelf + SHEET_PADDING, 0
        pos[r.name] = (x, y)
        x += r.w + SHEET_PADDING
        shelf = max(shelf, r.h)
    return pos, width, y + shelf


def sheet_files(sheet, frames, looks_table):
    texture = catalog.sheet_texture(sheet)
    pos, W, H = pack(frames)
    atlas = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(atlas)
    ctx.set_operator(cairo.OPERATOR_SOURCE)
    lines = []
    for r in frames:
        x, y = pos[r.name]
        cv = draw_checked(looks_table, r.name, r.w, r.h)
        ctx.set_source_surface(cv.surface, x, y)
        ctx.rectangle(x, y, r.w, r.h)
        ctx.fill()
        lines.append(picture_line(r.name, cv))
    atlas.flush()
    frame_dict = {}
    for r in frames:
        x, y = pos[r.name]
        frame_dict[r.name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, r.w, r.h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (r.w, r.h),
            "sourceSize": "{%d,%d}" % (r.w, r.h),
        }
    plist = {
        "frames": frame_dict,
        "metadata": {
            "format": 2,
            "realTextureFileName": texture,
            "size": "{%d,%d}" % (W, H),
            "textureFileName": texture,
        },
    }
    return texture, surface_png(atlas), plist_bytes(plist), lines


# --- other kinds ------------------------------------------------------------

def plist_bytes(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True)


# The emitters that rise: steam, smoke and flames, by their names.
RISING = re.compile(r"steam|smoke|burn|fire|flame|grill", re.I)
# The emitters that fall: a pour, melting cheese, a chocolate drizzle.
FALLING = re.compile(r"pour|melt|chocolate|drip", re.I)


def particle_plist(row):
    """A small gravity emitter; the colour follows the name like the boxes.
    Its specks are small and see-through, as a kitchen's steam, bubbles and
    flames are, so the food and the names they rise over still read."""
    fill, _ = colours(row.name)
    r, g, b = (c / 255.0 for c in fill[:3])
    if re.search(r"burn|smoke", row.name, re.I):
        # Burning food gives off grey smoke, whatever its name's colour.
        r, g, b = 0.55, 0.55, 0.55
    elif re.search(r"bubble", row.name, re.I):
        # Bubbles on oil are pale, whatever their name's colour: an orange
        # one would read as a flame over an idle pan.
        r, g, b = 0.96, 0.94, 0.82
    # The extra column: the texture, or "once=S" for a puff that emits for S
    # seconds each time it is started (a smoke), with the default texture.
    once = row.extra.startswith("once=") if row.extra else False
    texture = "EmptyDot.png" if once or not row.extra else row.extra
    # Steam, smoke and flames rise from the food and fade on their way up, a
    # pour falls from where it starts (the screen check lets both start above
    # a station); bubbles, sparks and the rest spring up and fall back.
    gravity, angle = (40.0, 90.0) if RISING.search(row.name) else (
        (-120.0, 270.0) if FALLING.search(row.name) else (-120.0, 90.0))
    return plist_bytes({
        "configName": row.name[: -len(".plist")] if row.name.endswith(".plist") else row.name,
        "emitterType": 0,
        "maxParticles": 40,
        "duration": float(row.extra[len("once="):]) if once else -1.0,
        "particleLifespan": 0.8, "particleLifespanVariance": 0.3,
        "angle": angle, "angleVariance": 40.0,
        "speed": 80.0, "speedVariance": 30.0,
        "gravityx": 0.0, "gravityy": gravity,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
        "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "sourcePositionVariancex": 8.0, "sourcePositionVariancey": 8.0,
        "startParticleSize": 9.0, "startParticleSizeVariance": 3.0,
        "finishParticleSize": 3.0, "finishParticleSizeVariance": 1.0,
        "rotationStart": 0.0, "rotationStartVariance": 0.0,
        "rotationEnd": 0.0, "rotationEndVariance": 0.0,
        "startColorRed": r, "startColorGreen": g, "startColorBlue": b, "startColorAlpha": 0.5,
        "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0,
        "startColorVarianceBlue": 0.0, "startColorVarianceAlpha": 0.0,
        "finishColorRed": r, "finishColorGreen": g, "finishColorBlue": b, "finishColorAlpha": 0.0,
        "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0,
        "finishColorVarianceBlue": 0.0, "finishColorVarianceAlpha": 0.0,
        "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
        "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
        "blendFuncSource": 770, "blendFuncDestination": 771,
        "positionType": 0,
        "yCoordFlipped": 1,
        "textureFileName": texture,
    })


def skeleton_plist(row, where, looks_table, picture):
    """A skeleton's description and its part pictures ({name: PNG bytes}):
    the catalog's size, animations and slots, and the parts and motions the
    rigs give it."""
    animations = {}
    for item in filter(None, (s.strip() for s in row.extra.split(","))):
        anim, _, secs = item.partition("=")
        try:
            animations[anim.strip()] = float(secs)
        except ValueError:
            raise catalog.CatalogError("%s: skeleton animation %r needs name=seconds" % (where, item))
    if not animations:
        animations["animation"] = 1.0
    slots = [s.strip() for s in row.slots.split(",") if s.strip()]
    rig, pictures = rigs.build(row, animations, slots, looks_table, picture)
    data = {"size": "{%d,%d}" % (row.w, row.h), "animations": animations, "picture": picture}
    data.update(rig)
    return plist_bytes(data), pictures


def silent_wav(seconds=0.25, rate=8000):
    """Silence as 8-bit mono PCM. The sound layer only needs a real file under
    the name the game plays, whatever its extension says."""
    n = int(seconds * rate)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    return (b"RIFF" + struct.pack("<I", 36 + n) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", n) + b"\x80" * n)


# --- driver -----------------------------------------------------------------

class Writer:
    def __init__(self, out):
        self.out = os.path.realpath(out)
        self.written = []

    def path(self, name):
        catalog.check_safe_name(name, "output")
        p = os.path.realpath(os.path.join(self.out, name))
        if os.path.commonpath([p, self.out]) != self.out:
            raise catalog.CatalogError("%r would be written outside %s" % (name, self.out))
        return p

    def write(self, name, data, always=False):
        p = self.path(name)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        # Leave unchanged files alone so their times stay put.
        try:
            with open(p, "rb") as f:
                if not always and f.read() == data:
                    self.written.append(name)
                    return
        except OSError:
            pass
        with open(p, "wb") as f:
            f.write(data)
        self.written.append(name)

    def copy(self, name, src):
        with open(src, "rb") as f:
            self.write(name, f.read())


def write_packs(w, rows, data):
    for world in PACK_WORLDS:
        members = sorted(r.name for r in rows
                         if r.name in data and re.match(r"^TSW%dBG\d*\.png$" % world, r.name))
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
            for name in members:
                info = zipfile.ZipInfo(name, PACK_FIXED_TIME)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o100644 << 16
                z.writestr(info, data[name])
        w.write("packs/QorWorld%d.zip" % world, buf.getvalue())


def generate(rows, source_dir, out, font_dir=None, log=print, trucks_dir=None):
    w = Writer(out)
    os.makedirs(w.out, exist_ok=True)
    frames_of = {}
    for r in rows:
        if r.kind == "frame":
            frames_of.setdefault(r.extra, []).append(r)
    looks_table = looks.Table(looks.load(os.path.join(source_dir, LOOKS_FILE)),
                              dish_names.load(trucks_dir), dish_names.load_dishes(trucks_dir),
                              dish_names.load_parts(trucks_dir),
                              ingredients.load(os.path.join(source_dir, INGREDIENTS_FILE)))
    looks_table.stencils = load_stencils(os.path.join(source_dir, STENCILS_FILE))
    looks_table.faults = unlooked_parts(looks_table)
    pictures = []
    picture_lines = []
    data = {}  # generated bytes by name, for aliases
    skipped_fonts = []
    for r in rows:
        where = "catalog:%d" % r.line
        if r.kind == "png":
            data[r.name], line = picture_png(looks_table, r.name, r.w, r.h)
            picture_lines.append(line)
            pictures.append(r.name)
        elif r.kind == "frame":
            pictures.append(r.name)
            continue
        elif r.kind == "sheet":
            texture, png, plist, lines = sheet_files(r, frames_of.get(r.name, []), looks_table)
            picture_lines.extend(lines)
            w.write(texture, png)
            data[texture] = png
            data[r.name] = plist
        elif r.kind == "particle":
            data[r.name] = particle_plist(r)
        elif r.kind == "skeleton":
            # Drawn by the skeleton node over its bounding size; the screen
            # check knows it under the skeleton's own name.
            figure = r.name + ".png"
            png, line = picture_png(looks_table, r.name, r.w, r.h)
            w.write(figure, png)
            picture_lines.append(line)
            data[r.name], parts = skeleton_plist(r, where, looks_table, figure)
            for name, part in sorted(parts.items()):
                w.write(name, part)
        elif r.kind == "atlas":
            data[r.name] = ("# placeholder atlas of %s; the skeleton node draws a box\n"
                            % r.name).encode("utf-8")
        elif r.kind in ("sound", "music"):
            data[r.name] = silent_wav(1.0 if r.kind == "music" else 0.25)
        elif r.kind == "plist":
            with open(os.path.join(source_dir, r.extra or r.name), "rb") as f:
                data[r.name] = f.read()
        elif r.kind == "font":
            src = os.path.join(font_dir or "", r.extra)
            if not font_dir or not os.path.isfile(src):
                skipped_fonts.append(r.name)
                continue
            w.copy(r.name, src)
            continue
        elif r.kind in ("alias", "download"):
            continue
        w.write(r.name, data[r.name])
    for r in rows:
        if r.kind == "alias":
            if r.extra in data:
                w.write(r.name, data[r.extra])
            else:
                w.copy(r.name, w.path(r.extra))
    if skipped_fonts:
        log("assetgen: no DejaVu faces in %r; labels fall back to the engine's font for: %s"
            % (font_dir, ", ".join(skipped_fonts)))
    # A row no picture takes is shadowed by an earlier pattern (or names a
    # picture the catalog lacks): its look is never drawn.
    for row in looks_table:
        if row.line not in looks_table.taken:
            looks_table.faults.append("%s:%d: no picture takes the row %r (an earlier row matches its "
                                      "pictures first, or the catalog has none)" % (LOOKS_FILE, row.line,
                                                                                   row.pattern))
    if looks_table.faults:
        raise looks.LooksError("%d fault(s) in the looks:\n  %s"
                               % (len(looks_table.faults), "\n  ".join(sorted(looks_table.faults, key=_fault_line))))
    write_packs(w, rows, data)
    # Stale files of rows that were removed since the last run.
    manifest = os.path.join(w.out, MANIFEST)
    w.write(PICTURE_FILE, "".join(sorted(picture_lines)).encode("utf-8"))
    keep = set(w.written) | {LIST_FILE, MANIFEST}
    if os.path.isfile(manifest):
        with open(manifest, encoding="utf-8") as f:
            for old in f.read().splitlines():
                if old and old not in keep:
                    try:
                        os.remove(w.path(old))
                    except (OSError, catalog.CatalogError):
                        pass
    with open(manifest, "w", encoding="utf-8") as f:
        f.write("".join(n + "\n" for n in sorted(set(w.written))))
    # Written last and always: it is the build's output stamp, so an
    # interrupted run is redone next time and a finished one is not.
    w.write(LIST_FILE, "".join(n + "\n" for n in sorted(pictures)).encode("utf-8"), always=True)
    return len(rows)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalog", required=True)
    ap.add_argument("--source-dir", required=True, help="directory of files copied as is (plist rows)")
    ap.add_argument("--out", required=True)
    ap.add_argument("--font-dir", default="/usr/share/fonts/truetype/dejavu")
    ap.add_argument("--trucks-dir", help="game/trucks: dish and item names for their pictures")
    a = ap.parse_args(argv)
    start = time.monotonic()
    try:
        rows = catalog.load(a.catalog)
        n = generate(rows, a.source_dir, a.out, a.font_dir, trucks_dir=a.trucks_dir)
    except (catalog.CatalogError, looks.LooksError, ingredients.IngredientsError, OSError) as e:
        print("assetgen: error: %s" % e, file=sys.stderr)
        return 1
    print("assetgen: %d assets in %s (%.2f s)" % (n, a.out, time.monotonic() - start))
    return 0


if __name__ == "__main__":
    sys.exit(main())
