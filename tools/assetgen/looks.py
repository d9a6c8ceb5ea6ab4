"""How each placeholder picture looks: assets/looks.tsv and the Cairo drawings.

A picture gets the look of the first looks.tsv row whose pattern matches its
name; each look is one drawing function below. A drawing also says where the
picture is opaque (a list of rectangles in the picture's pixels, top-left
origin) and whether the game treats it as something to tap, which the screen
check reads from pictures.tsv.
"""

import colorsys
import contextlib
import fnmatch
import hashlib
import math
import re

import cairo

import ingredients as ingredient_table

FONT = "DejaVu Sans"


class LooksError(Exception):
    pass


class Look:
    __slots__ = ("pattern", "look", "label", "colour", "line")

    def __init__(self, pattern, look, label, colour, line):
        self.pattern, self.look, self.label, self.colour, self.line = pattern, look, label, colour, line


def parse(text, path="looks.tsv"):
    rows = []
    for lineno, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        cols = raw.rstrip("\r\n").split("\t") + ["", "", ""]
        pattern, look, label, colour = (c.strip() for c in cols[:4])
        where = "%s:%d" % (path, lineno)
        if look not in DRAWINGS:
            raise LooksError("%s: unknown look %r (one of %s)" % (where, look, ", ".join(sorted(DRAWINGS))))
        if colour and not re.fullmatch(r"#[0-9a-fA-F]{6}", colour) and \
                not ingredient_table.REFERENCE.match(colour):
            raise LooksError("%s: colour %r is not #rrggbb or an ingredient (TRUCK:NAME)" % (where, colour))
        rows.append(Look(pattern, look, label, colour, lineno))
    return rows


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return parse(f.read(), path)
    except FileNotFoundError:
        return []


class Table(list):
    """The looks rows, with the names the trucks' tables give their dishes
    and items (icon -> name), which label those pictures, and each dish's
    ingredients (icon -> names), which its picture shows, as the truck's
    item ids (icon -> (truck, ids)) its ingredients table gives the looks of.
    `taken` collects the rows that decided a picture's look, so a row no
    picture takes (one an earlier pattern shadows) can be reported."""

    def __init__(self, rows=(), names=None, dishes=None, parts=None, ingredients=None):
        super().__init__(rows)
        self.names = dict(names or {})
        self.dishes = dict(dishes or {})
        self.parts = dict(parts or {})
        self.ingredients = ingredients or ingredient_table.Table()
        self.taken = set()


def match(looks, name):
    for row in looks:
        if fnmatch.fnmatchcase(name, row.pattern):
            return row
    return None


_LAST_NUMBER = re.compile(r"^(.*?)(\d+)(\D*)$")
SIBLINGS = 20  # the numbers a family's frames are looked up under


def family_match(looks, name):
    """The row of a numbered frame's family ("Pot3.png" -> the row of "Pot1.png"
    or "Pot0.png"), for a frame no row names: the lowest number that has one."""
    m = _LAST_NUMBER.match(name)
    if not m:
        return None
    head, number, tail = m.groups()
    for k in range(SIBLINGS + 1):
        if str(k) == number:
            continue
        row = match(looks, "%s%d%s" % (head, k, tail))
        if row:
            return row
    return None


# --- names and colours ---------------------------------------------------------

_PREFIX = re.compile(r"^(?:QorUITP|UITP|UITopPanel|Qor|TSW\d+|TS\d*|T\d+[A-Z]*|CMN|PATP|LS|MS|MG|DW|FB|BPE|CH)(?=[A-Z_]|$)")


def readable(name):
    """A short name from a file name: "T1DN_R_ChocoDonut.png" -> "Choco Donut"."""
    stem = name.rsplit(".", 1)[0]
    parts = [p for p in stem.split("_") if p]
    words = ""
    for part in reversed(parts):
        p = _PREFIX.sub("", part)
        if re.search(r"[A-Za-z]{2}", p):
            words = p
            break
    if not words:
        words = stem
    words = re.sub(r"(?<=[a-z])(?=[A-Z])|(?<=[A-Za-z])(?=[0-9])|(?<=[0-9])(?=[A-Za-z])", " ", words)
    return words.strip()


def hashed_colour(name, sat=(0.35, 0.65), val=(0.75, 0.95)):
    d = hashlib.md5(name.encode("utf-8")).digest()
    r, g, b = colorsys.hsv_to_rgb(d[0] / 255.0, sat[0] + d[1] / 255.0 * (sat[1] - sat[0]),
                                  val[0] + d[2] / 255.0 * (val[1] - val[0]))
    return r, g, b


def parse_colour(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def shade(c, k):
    return tuple(max(0.0, min(1.0, v * k)) for v in c)


# --- drawing helpers -------------------------------------------------------------

def rounded(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    """An ellipse's path, centred at (cx, cy) with radii rx and ry."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def outlined(ctx, fill, line, width):
    """Fills the current path in `fill` and strokes its outline in `line`."""
    ctx.set_source_rgb(*fill)
    ctx.fill_preserve()
    ctx.set_source_rgb(*line)
    ctx.set_line_width(width)
    ctx.stroke()


def raised(ctx, c, h, shades, line, width):
    """Fills the current path with a top-down gradient of `c` (shades at the
    top and bottom) and strokes its outline in a darker `c`."""
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *shade(c, shades[0]))
    g.add_color_stop_rgb(1, *shade(c, shades[1]))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*shade(c, line))
    ctx.set_line_width(width)
    ctx.stroke()


def fit_lines(ctx, label, max_w, max_h, most=64, face=FONT, bold=True):
    """How text() writes `label` in max_w x max_h: its lines (one, or two of
    about equal length) and its font size, at most `most`; the face is left
    selected."""
    ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    words = label.split()
    options = [[label]]
    if len(words) > 1:
        best = min(range(1, len(words)),
                   key=lambda i: abs(len(" ".join(words[:i])) - len(" ".join(words[i:]))))
        options.append([" ".join(words[:best]), " ".join(words[best:])])
    chosen, size = None, 0
    for lines in options:
        ctx.set_font_size(100)
        widest = max(ctx.text_extents(line).x_advance for line in lines) or 1
        s = min(100 * max_w / widest, max_h / (1.15 * len(lines)), most)
        if s > size:
            chosen, size = lines, s
    return chosen, size


def text(ctx, label, cx, cy, max_w, max_h, colour=(0.1, 0.1, 0.1), outline=None, bold=True,
         most=64, face=FONT, squeeze=1.0):
    """Centred text, one or two lines, shrunk to fit max_w x max_h, at most
    `most` high; `squeeze` narrows its letters to that share of their width."""
    if not label or max_w < 4 or max_h < 4:
        return
    chosen, size = fit_lines(ctx, label, max_w / squeeze, max_h, most, face, bold)
    size = max(size, 5)
    ctx.set_font_size(size)
    asc, desc = ctx.font_extents()[:2]
    step = size * 1.1
    top = cy - step * len(chosen) / 2
    for i, line in enumerate(chosen):
        ext = ctx.text_extents(line)
        x = cx - ext.x_advance * squeeze / 2
        y = top + i * step + (step + asc - desc) / 2
        # Where the name's ink lies, its outline included, for the screen check.
        if isinstance(ctx, CaptionContext):
            pad = max(1.0, size / 7) / 2 if outline else 0
            ctx.captions.append((x + ext.x_bearing * squeeze - pad, y + ext.y_bearing - pad,
                                 ext.width * squeeze + 2 * pad, ext.height + 2 * pad))
            ctx.inks.append((colour, outline))
            ctx.capitals.append(ctx.text_extents("H").height)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(squeeze, 1)
        ctx.move_to(0, 0)
        ctx.text_path(line)
        ctx.restore()
        if outline:
            ctx.set_source_rgb(*outline)
            ctx.set_line_width(max(1.0, size / 7))
            ctx.stroke_preserve()
        ctx.set_source_rgb(*colour)
        ctx.fill()


class CaptionContext(cairo.Context):
    """A drawing context that keeps the boxes text() writes in (x, y, w, h)."""

    def __init__(self, surface):
        super().__init__()
        self.captions = []
        self.inks = []  # (letters, outline or None) of each text written
        self.capitals = []  # the height of a capital of each line written


class Canvas:
    """One picture being drawn: the context plus what the screen check needs."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.ctx = CaptionContext(self.surface)
        self.opaque = []  # (x, y, w, h), top-left origin
        self.tap = False
        self.modal = False
        self.default = False
        self.shows = ""  # the name written on it, as a person reads it
        self.look = "box"  # the look it is drawn in
        # The span (x0, x1) of its width a station writes its name within
        # (NAME_SPAN); None: the look's own.
        self.name_span = None
        self.row = None  # the looks row that chose it (None: the default box)
        self.ingredient = None  # the ingredient its row draws it as, if any
        self.chips = []  # a dish's part chips: (mark, colour, (x, y, w, h))

    def caption(self):
        """The box the name it shows is written in, within the picture, as
        whole pixels (x, y, w, h), top-left origin; None when it writes none."""
        if not self.shows or not self.ctx.captions:
            return None
        x0 = max(0, min(x for x, _, _, _ in self.ctx.captions))
        y0 = max(0, min(y for _, y, _, _ in self.ctx.captions))
        x1 = min(self.w, max(x + w for x, _, w, _ in self.ctx.captions))
        y1 = min(self.h, max(y + h for _, y, _, h in self.ctx.captions))
        if x1 <= x0 or y1 <= y0:
            return None
        x0, y0 = int(x0), int(y0)
        return (x0, y0, int(math.ceil(x1)) - x0, int(math.ceil(y1)) - y0)

    def ink(self):
        """The colours the name it shows is written in, as "rrggbb rrggbb"
        (its letters, then their outline; "-" for none), or None when it
        writes none: what the screen check reads the name's contrast by
        through a see-through picture drawn over it."""
        if not self.shows or not self.ctx.inks:
            return None
        def hx(c):
            return "%02x%02x%02x" % tuple(int(round(v * 255)) for v in c) if c else "-"
        letters, outline = self.ctx.inks[0]
        return "%s %s" % (hx(letters), hx(outline))

    def capital(self):
        """The height of a capital of the name it shows, in the picture's
        pixels (its smallest line's), or None when it writes none: what the
        screen check tells a name too small to read by, at the size the
        picture is drawn."""
        if not self.shows or not self.ctx.capitals:
            return None
        return min(self.ctx.capitals)

    def solid(self, x=0, y=0, w=None, h=None):
        w = self.w - x if w is None else w
        h = self.h - y if h is None else h
        # Only the part inside the picture counts.
        x0, y0 = max(0, x), max(0, y)
        w, h = min(self.w, x + w) - x0, min(self.h, y + h) - y0
        x, y = x0, y0
        if w > 0 and h > 0:
            self.opaque.append((int(x), int(y), int(round(w)), int(round(h))))


    def opaque_cells(self, most=32):
        """Where the picture is opaque, finer than its colour grid: the cells
        of a grid at most `most` a side (one a pixel in a smaller picture)
        whose mean alpha is at least 200, as "COLSxROWS HEX" with each row's
        cells as bits, the first the highest, ceil(COLS / 4) hex digits a row;
        "-" when no cell is. What the screen check tells a name hidden by a
        picture drawn over it by, whatever its look claims."""
        cols, rows = min(most, self.w), min(most, self.h)
        small = cairo.ImageSurface(cairo.FORMAT_A8, cols, rows)
        ctx = cairo.Context(small)
        ctx.scale(cols / self.w, rows / self.h)
        source = cairo.SurfacePattern(self.surface)
        source.set_filter(cairo.FILTER_GOOD)  # a box filter: each cell's mean
        ctx.set_source(source)
        ctx.paint()
        small.flush()
        data, stride = bytes(small.get_data()), small.get_stride()
        digits = (cols + 3) // 4
        out, any_opaque = [], False
        for y in range(rows):
            bits = 0
            for x in range(cols):
                if data[y * stride + x] >= 200:
                    bits |= 1 << (digits * 4 - 1 - x)
            any_opaque = any_opaque or bits != 0
            out.append("%0*x" % (digits, bits))
        return "%dx%d %s" % (cols, rows, "".join(out)) if any_opaque else "-"

    def colour_grid(self, cells=5, samples=6):
        """The picture's mean colour in cells x cells cells, row by row from the
        top, as "rrggbbaa" texts (colour not premultiplied): what the screen
        check compares a label's colour with."""
        data, stride = self.surface.get_data(), self.surface.get_stride()
        out = []
        for cy in range(cells):
            for cx in range(cells):
                r = g = b = a = 0
                for sy in range(samples):
                    y = min(self.h - 1, int((cy + (sy + 0.5) / samples) * self.h / cells))
                    for sx in range(samples):
                        x = min(self.w - 1, int((cx + (sx + 0.5) / samples) * self.w / cells))
                        i = y * stride + x * 4  # ARGB32, native (little) endian: B G R A
                        b += data[i]
                        g += data[i + 1]
                        r += data[i + 2]
                        a += data[i + 3]
                n = samples * samples
                if a:
                    # premultiplied sums: dividing by the alpha sum gives the colour
                    r, g, b = (min(255, v * 255 // a) for v in (r, g, b))
                else:
                    r = g = b = 0
                out.append("%02x%02x%02x%02x" % (r, g, b, a // n))
        return out


# --- the looks ------------------------------------------------------------------

def draw_box(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = min(w, h) * 0.15
    rounded(ctx, 0.5, 0.5, w - 1, h - 1, r)
    outlined(ctx, c, shade(c, 0.55), 1)
    text(ctx, label, w / 2, h / 2, w * 0.9, min(h * 0.5, 22), bold=False)
    cv.solid(r / 2, r / 2, w - r, h - r)


def draw_background(cv, name, label, colour):
    """Dimmed: dark, low-contrast, so whatever stands on it reads."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    base = colour or hashed_colour(name, sat=(0.2, 0.4), val=(0.3, 0.42))
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *shade(base, 1.15))
    g.add_color_stop_rgb(1, *shade(base, 0.75))
    ctx.set_source(g)
    ctx.paint()
    if label:
        text(ctx, label, w / 2, h * 0.2, w * 0.7, h * 0.18, colour=(1, 0.9, 0.55), outline=(0.3, 0.15, 0.05))
    cv.solid()


def draw_cover(cv, name, label, colour):
    """A full-screen overlay's own background (the loading overlay): drawn as a
    background, and, as it takes every tap while it shows, what lies under it
    is not checked."""
    draw_background(cv, name, label, colour)
    cv.modal = True


def draw_backdrop(cv, name, label, colour):
    """A popup's full-screen shade: see-through, never opaque."""
    cv.ctx.set_source_rgba(0, 0, 0, 0.7)
    cv.ctx.paint()
    cv.modal = True


def draw_kitchen(cv, name, label, colour):
    """A kitchen drawn above the level: walls at the sides and the counter at
    the bottom; open where the customers stand and the goals show."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    wood = colour or (0.55, 0.36, 0.2)
    wall = int(w * 0.03)
    counter = int(h * 0.28)
    ctx.set_source_rgb(*shade(wood, 0.8))
    for x in (0, w - wall):
        ctx.rectangle(x, 0, wall, h)
        ctx.fill()
        cv.solid(x, 0, wall, h)
    g = cairo.LinearGradient(0, h - counter, 0, h)
    g.add_color_stop_rgb(0, *shade(wood, 1.2))
    g.add_color_stop_rgb(1, *shade(wood, 0.8))
    ctx.set_source(g)
    ctx.rectangle(0, h - counter, w, counter)
    ctx.fill()
    ctx.set_source_rgb(*shade(wood, 0.5))
    ctx.rectangle(0, h - counter, w, 4)
    ctx.fill()
    cv.solid(0, h - counter, w, counter)


def draw_kitchenwell(cv, name, label, colour):
    """A kitchen whose counter has a see-through well, "x,y,w,h" in pixels
    from the picture's top left, where a station the counter stands in front
    of shows through, sunk into it; a label that is not four numbers draws
    the kitchen whole."""
    draw_kitchen(cv, name, "", colour)
    cut_well(cv, label)


def draw_machinewell(cv, name, label, colour):
    """A `machine` without a name whose picture has a see-through well
    ("x,y,w,h" as a `kitchenwell`'s) where it stands over a station drawn
    under it, so that station's name reads there (truck 33's grill base over
    the corner of its back kiwi glass)."""
    draw_machine(cv, name, "", colour)
    cut_well(cv, label)


def cut_well(cv, label):
    """Clears the well "x,y,w,h" (pixels from the top left) out of what is
    drawn and of its opaque parts; a label that is not four numbers cuts
    none."""
    values = label.split(",")
    if len(values) != 4 or not all(v.strip().isdigit() for v in values):
        return
    x, y, w, h = (int(v) for v in values)
    ctx = cv.ctx
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.rectangle(x, y, w, h)
    ctx.fill()
    ctx.restore()
    # What stays opaque: each solid part less the well.
    parts, cv.opaque = cv.opaque, []
    for px, py, pw, ph in parts:
        if px >= x + w or px + pw <= x or py >= y + h or py + ph <= y:
            cv.solid(px, py, pw, ph)
            continue
        cv.solid(px, py, pw, y - py)                        # above the well
        cv.solid(px, y + h, pw, py + ph - y - h)            # below it
        top, bottom = max(py, y), min(py + ph, y + h)
        cv.solid(px, top, x - px, bottom - top)             # left of it
        cv.solid(x + w, top, px + pw - x - w, bottom - top)  # right of it


def draw_counter(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    wood = colour or (0.6, 0.4, 0.24)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *shade(wood, 1.2))
    g.add_color_stop_rgb(1, *shade(wood, 0.75))
    ctx.set_source(g)
    ctx.paint()
    ctx.set_source_rgb(*shade(wood, 0.5))
    ctx.rectangle(0, 0, w, max(2, h * 0.04))
    ctx.fill()
    cv.solid()


def draw_desk(cv, name, label, colour):
    """A counter over the lower part of a full-screen picture, clear above, so
    what stands behind it (customers and their bubbles) shows over its top."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    top = h * 0.44
    wood = colour or (0.6, 0.4, 0.24)
    g = cairo.LinearGradient(0, top, 0, h)
    g.add_color_stop_rgb(0, *shade(wood, 1.2))
    g.add_color_stop_rgb(1, *shade(wood, 0.75))
    ctx.set_source(g)
    ctx.rectangle(0, top, w, h - top)
    ctx.fill()
    ctx.set_source_rgb(*shade(wood, 0.5))
    ctx.rectangle(0, top, w, max(2, h * 0.02))
    ctx.fill()
    cv.solid(0, top)


def draw_strip(cv, name, label, colour):
    """A bar across the screen (the level's top panel): light and opaque, so
    the dark goals and counters drawn on it stand out, and the time's red
    count of its last seconds reads at 3:1 over the darkest kitchen. A
    label "X W [X W ...]" draws it only over those spans of its width
    (pixels from the left), with round ends, opaque, the rest clear: a narrow
    panel whose picture is as wide as the screen, so what the kitchen shows
    beside it is seen."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.97, 0.93, 0.86)
    try:
        values = [float(v) for v in label.split()]
    except ValueError:
        values = []
    spans = list(zip(values[0::2], values[1::2])) or [(0.0, float(w))]
    if spans != [(0.0, float(w))]:
        for x, bw in spans:
            rounded(ctx, x, 0, bw, h, min(bw / 2, h * 0.15))
        ctx.clip()
    ctx.set_source_rgb(*c)
    ctx.paint()
    ctx.set_source_rgba(*shade(c, 0.6), 0.9)
    ctx.rectangle(0, h - 3, w, 3)
    ctx.fill()
    ctx.reset_clip()
    # Too thick to read through: what it is drawn over is hidden.
    for x, bw in spans:
        cv.solid(x, 0, bw, h)


def draw_panel(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.98, 0.93, 0.8)
    r = min(w, h) * 0.12
    rounded(ctx, 2, 2, w - 4, h - 4, r)
    outlined(ctx, c, shade(c, 0.55), 3)
    text(ctx, label, w / 2, h * 0.12, w * 0.6, h * 0.12)
    cv.solid(r, r, w - 2 * r, h - 2 * r)


def draw_glasspanel(cv, name, label, colour):
    """A panel laid over a map: a firm rim round a tinted, see-through
    middle, so the rows and names on it read while the scenery under it
    still shows, moving as it does."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.3, 0.18, 0.45)
    rounded(ctx, 2, 2, w - 4, h - 4, min(w, h) * 0.12)
    ctx.set_source_rgba(*c, 0.55)
    ctx.fill_preserve()
    ctx.set_source_rgb(*shade(c, 1.6))
    ctx.set_line_width(3)
    ctx.stroke()


def draw_sign(cv, name, label, colour):
    """A board hung on two cords from its picture's top edge (label: the
    board's height in pixels): the board in its lowest rows, where the game
    writes its word, open above it, so what stands behind the cords shows
    (the closed board dropped over a kitchen's corner)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.98, 0.93, 0.8)
    try:
        board = min(float(label.split()[0]), h)
    except (ValueError, IndexError):
        board = h * 0.4
    top = h - board
    ctx.set_source_rgb(*shade(c, 0.5))
    ctx.set_line_width(2)
    for x in (w * 0.2, w * 0.8):
        ctx.move_to(x, 0)
        ctx.line_to(x, top + 4)
    ctx.stroke()
    r = min(w, board) * 0.15
    rounded(ctx, 2, top + 2, w - 4, board - 4, r)
    outlined(ctx, c, shade(c, 0.55), 3)
    cv.solid(r, top + r, w - 2 * r, board - 2 * r)


def draw_bubble(cv, name, label, colour):
    """A customer's order bubble: white, its tail out of the lower left
    corner, so its body reaches its foot, where the lowest dish of an order
    stands (its name along the dish's lower edge)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    tail = w * 0.1
    r = min(w, h) * 0.18
    rounded(ctx, tail, 2, w - tail - 2, h - 4, r)
    ctx.move_to(tail + 1, h - 2 - r * 1.6)
    ctx.line_to(1, h - 1)
    ctx.line_to(tail + r * 1.6, h - 3)
    ctx.close_path()
    outlined(ctx, (1, 1, 1), (0.4, 0.4, 0.45), 2)


def draw_button(cv, name, label, colour, foot=False):
    """A raised button with its text in the middle, or along its lower edge
    (`foot`) where the game lays a picture of its own on the button's upper
    part (the hub's team badge)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name, sat=(0.5, 0.7), val=(0.8, 0.95))
    r = min(w, h) * 0.3
    rounded(ctx, 1, 2, w - 2, h - 3, r)
    ctx.set_source_rgb(*shade(c, 0.5))
    ctx.fill()
    rounded(ctx, 1, 1, w - 2, h - 5, r)
    raised(ctx, c, h, (1.2, 0.85), 0.45, max(1.5, min(w, h) * 0.04))
    rounded(ctx, w * 0.12, h * 0.12, w * 0.76, h * 0.22, h * 0.1)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    if foot:
        text(ctx, label, w / 2, h * 0.8, w * 0.8, h * 0.26, colour=(1, 1, 1),
             outline=shade(c, 0.35))
    else:
        text(ctx, label, w / 2, h / 2 - 1, w * 0.8, h * 0.55, colour=(1, 1, 1),
             outline=shade(c, 0.35))
    cv.solid(r / 2, r / 2, w - r, h - r)
    cv.tap = True


def draw_footbutton(cv, name, label, colour):
    draw_button(cv, name, label, colour, foot=True)


def draw_bar(cv, name, label, colour):
    """A counter's bar on the hub: a pill the icon, amount and plus sit on."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.98, 0.95, 0.98)
    rounded(ctx, 2, h * 0.15, w - 4, h * 0.7, h * 0.35)
    outlined(ctx, c, (0.45, 0.25, 0.45), 2.5)
    cv.solid(h * 0.35, h * 0.15, w - h * 0.7, h * 0.7)
    cv.tap = True


def draw_icon(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = min(w, h) / 2 - 1.5
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.1))
    text(ctx, label, w / 2, h / 2, r * 1.4, r * 1.1, colour=(1, 1, 1), outline=shade(c, 0.4))
    k = r * 0.7
    cv.solid(w / 2 - k, h / 2 - k, 2 * k, 2 * k)


def draw_iconat(cv, name, label, colour):
    """An `icon` of diameter D centred at "X Y" (the label: "X Y D WORDS",
    top-left origin) in a larger picture, the rest clear: a badge that a
    map's key panel hangs by a corner of its picture, so the disc stands
    where the game's anchor puts that corner (the key on the key panel's
    left end), not over what lies round the panel."""
    parts = label.split(maxsplit=3)
    try:
        x, y, d = (float(v) for v in parts[:3])
    except ValueError:
        x, y, d = cv.w / 2, cv.h / 2, min(cv.w, cv.h)
    sub = Canvas(max(3, int(d)), max(3, int(d)))
    draw_icon(sub, name, parts[3] if len(parts) > 3 else "", colour)
    sub.surface.flush()
    left, top = x - d / 2, y - d / 2
    cv.ctx.set_source_surface(sub.surface, left, top)
    cv.ctx.paint()
    cv.opaque = [(int(left + ox), int(top + oy), ow, oh) for ox, oy, ow, oh in sub.opaque]


def draw_disc(cv, name, label, colour):
    """A reward disc of the dice board, whose count the game writes over its
    lower part: the name across the disc's upper part, in narrowed letters so
    that a long one ("Extra Customer") still reads."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = min(w, h) / 2 - 1.5
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.1))
    text(ctx, label, w / 2, h / 2 - r * 0.25, r * 1.85, r * 0.95, colour=(1, 1, 1),
         outline=shade(c, 0.4), squeeze=0.78)
    k = r * 0.7
    cv.solid(w / 2 - k, h / 2 - k, 2 * k, 2 * k)


def draw_icontop(cv, name, label, colour, fill=1.0, words=(1.4, 0.62)):
    """An icon the game writes a count over in its lower half (a booster's
    pack size): the disk, its name in the upper half."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = (min(w, h) / 2 - 1.5) * fill
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.1))
    text(ctx, label, w / 2, h / 2 - r * 0.42, r * words[0], r * words[1], colour=(1, 1, 1),
         outline=shade(c, 0.4))
    k = r * 0.7
    cv.solid(w / 2 - k, h / 2 - k, 2 * k, 2 * k)


def draw_iconleft(cv, name, label, colour):
    """A reward the new truck's gift box shows with a long count on its
    right ("30 Min" beside the unlimited hearts: the count's outlined
    letters cover the picture from 0.42 of its width on, nearly its whole
    height): the disk and its name in the part left of that."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = min(w * 0.2, h / 2) - 1.5
    cx = r + 1.5
    ctx.arc(cx, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.1))
    text(ctx, label, cx, h / 2, r * 1.4, r * 1.2, colour=(1, 1, 1), outline=shade(c, 0.4))
    k = r * 0.7
    cv.solid(cx - k, h / 2 - k, 2 * k, 2 * k)


def draw_prize(cv, name, label, colour):
    """A reward's large picture, which the game shows small (a prize on the
    lucky spin's rim, a gift box's item) with its count beside it: the disk
    with its name large across its left and middle, on up to two lines."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = min(w, h) / 2 - 1.5
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.06))
    # Its name leans left: a gift box writes the count over its right part.
    text(ctx, label, w * 0.42, h / 2, r * 1.45, r * 1.2, colour=(1, 1, 1),
         outline=shade(c, 0.35))
    k = r * 0.7
    cv.solid(w / 2 - k, h / 2 - k, 2 * k, 2 * k)


def _prize_outline(ctx, shape, w, h):
    """The path of a prize's silhouette, filling a w x h picture."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    if shape == "clock":
        ctx.arc(cx, cy, r * 0.9, 0, 2 * math.pi)
    elif shape == "coin":
        # A coin's milled edge: a ring of small teeth.
        teeth = 28
        for i in range(teeth * 2):
            a = math.pi * i / teeth
            k = r if i % 2 == 0 else r * 0.92
            (ctx.line_to if i else ctx.move_to)(cx + k * math.cos(a), cy + k * math.sin(a))
        ctx.close_path()
    elif shape == "flame":
        ctx.move_to(cx, cy - r)
        ctx.curve_to(cx + r * 0.35, cy - r * 0.45, cx + r, cy - r * 0.1, cx + r * 0.9, cy + r * 0.35)
        ctx.curve_to(cx + r * 0.8, cy + r * 0.85, cx + r * 0.35, cy + r, cx, cy + r)
        ctx.curve_to(cx - r * 0.35, cy + r, cx - r * 0.8, cy + r * 0.85, cx - r * 0.9, cy + r * 0.35)
        ctx.curve_to(cx - r, cy - r * 0.1, cx - r * 0.35, cy - r * 0.45, cx, cy - r)
        ctx.close_path()
    elif shape == "guest":
        # A head above broad shoulders.
        ctx.new_sub_path()
        ctx.arc(cx, cy - r * 0.62, r * 0.36, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.move_to(cx - r, cy + r)
        ctx.curve_to(cx - r, cy - r * 0.3, cx - r * 0.5, cy - r * 0.3, cx, cy - r * 0.3)
        ctx.curve_to(cx + r * 0.5, cy - r * 0.3, cx + r, cy - r * 0.3, cx + r, cy + r)
        ctx.close_path()
    elif shape == "pot":
        # A cooking pot: body, side handles and the lid's knob.
        rounded(ctx, cx - r * 0.8, cy - r * 0.45, r * 1.6, r * 1.3, r * 0.25)
        rounded(ctx, cx - r, cy - r * 0.3, r * 2, r * 0.3, r * 0.12)
        rounded(ctx, cx - r * 0.88, cy - r * 0.68, r * 1.76, r * 0.28, r * 0.12)
        rounded(ctx, cx - r * 0.16, cy - r * 0.95, r * 0.32, r * 0.32, r * 0.12)
    elif shape == "serve":
        # A serving cloche: a dome on its tray, the knob on top.
        ctx.new_sub_path()
        ctx.arc(cx, cy + r * 0.45, r * 0.95, math.pi, 2 * math.pi)
        ctx.close_path()
        rounded(ctx, cx - r, cy + r * 0.45, r * 2, r * 0.3, r * 0.12)
        ctx.new_sub_path()
        ctx.arc(cx, cy - r * 0.62, r * 0.16, 0, 2 * math.pi)
    else:  # gem
        _gem_path(ctx, cx, cy, r)


# Where a prize's name lies in its shape: (centre y, box height) of h.
PRIZE_NAME_BAND = {"serve": (0.5, 0.56), "pot": (0.55, 0.68), "flame": (0.58, 0.66)}
# The new truck's gift box writes its count ("X10", "X2") over the middle
# band of its right part (x over 0.56, y 0.24 to 0.76 of the picture): the
# gem and the guest, which it always gives, keep their words out of it,
# each as (centre x, centre y, width, height) shares: the key word first,
# then the words before it.
PRIZE_NAME_CLEAR = {"gem": ((0.5, 0.12, 0.94, 0.24),),
                    "guest": ((0.5, 0.88, 0.98, 0.24), (0.28, 0.5, 0.5, 0.28))}


def draw_prizeshape(cv, name, label, colour, shape):
    """A reward's large picture that the lucky spin shows at a fifth of its
    size on the wheel's rim: each prize its own silhouette (a clock, a
    flame, a milled coin, a guest, a pot, a cloche, a gem), its name written
    as large as the picture's width lets it, so both read on the small disc."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    _prize_outline(ctx, shape, w, h)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    outlined(ctx, c, shade(c, 0.45), max(2, min(w, h) * 0.04))
    if shape == "clock":
        # The hour marks round the face.
        r = min(w, h) / 2 - 3
        ctx.set_source_rgb(*shade(c, 0.4))
        ctx.set_line_width(max(2, r * 0.06))
        for i in range(12):
            a = math.pi * i / 6
            ctx.move_to(w / 2 + r * 0.72 * math.cos(a), h / 2 + r * 0.72 * math.sin(a))
            ctx.line_to(w / 2 + r * 0.85 * math.cos(a), h / 2 + r * 0.85 * math.sin(a))
        ctx.stroke()
    if shape == "flame" and label.lower().startswith("no "):
        # "No" burning: the flame struck through.
        ctx.move_to(w * 0.16, h * 0.2)
        ctx.line_to(w * 0.84, h * 0.86)
        ctx.set_source_rgb(0.75, 0.05, 0.05)
        ctx.set_line_width(max(3, w * 0.06))
        ctx.stroke()
    band_y, band_h = PRIZE_NAME_BAND.get(shape, (0.5, 0.62))
    # The word that tells the prizes apart ("Time", "Guest", "Cook") large,
    # the words before it ("Extra", "Insta") small above it.
    words = label.split()
    head, key = " ".join(words[:-1]), words[-1] if words else ""
    ink = dict(colour=(1, 1, 1), outline=shade(c, 0.3), face=DISH_FONT, most=h)
    spots = PRIZE_NAME_CLEAR.get(shape)
    if spots:
        for words_at, (sx, sy, sw, sh) in zip((key, head), spots):
            text(ctx, words_at, w * sx, h * sy, w * sw, h * sh, **ink)
    elif len(head) > 2:
        top = h * (band_y - band_h / 2)
        text(ctx, head, w / 2, top + h * band_h * 0.15, w * 0.7, h * band_h * 0.3, **ink)
        text(ctx, key, w / 2, top + h * band_h * 0.65, w * 0.98, h * band_h * 0.7, **ink)
    else:
        # A short first word ("2x", "No") belongs to the name's meaning: both large.
        text(ctx, label, w / 2, h * band_y, w * 0.98, h * band_h, **ink)
    cv.solid(w * 0.3, h * 0.3, w * 0.4, h * 0.4)


def draw_ticket(cv, name, label, colour):
    """A ticket: a card with a notch in each side and a dashed tear line,
    its name (a `#` its number) across it."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    y0, y1, n = h * 0.08, h * 0.92, min(w, h) * 0.12
    ctx.move_to(1, y0)
    ctx.line_to(w - 1, y0)
    ctx.line_to(w - 1, h / 2 - n)
    ctx.arc_negative(w - 1, h / 2, n, -math.pi / 2, math.pi / 2)
    ctx.line_to(w - 1, y1)
    ctx.line_to(1, y1)
    ctx.line_to(1, h / 2 + n)
    ctx.arc_negative(1, h / 2, n, math.pi / 2, -math.pi / 2)
    ctx.close_path()
    outlined(ctx, c, shade(c, 0.5), max(1, h * 0.03))
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.set_line_width(1)
    ctx.set_dash([3, 2])
    ctx.move_to(w * 0.78, y0 + 2)
    ctx.line_to(w * 0.78, y1 - 2)
    ctx.stroke()
    ctx.set_dash([])
    # A numbered ticket writes its word across the whole card over its
    # number, both about half the card's band high, so both still read where
    # the game shows the ticket at two thirds its size (the level complete).
    word, _, number = label.rpartition(" ")
    if word and number.isdigit():
        band = y1 - y0
        text(ctx, word, w / 2, y0 + band * 0.27, w - 4, band * 0.46, colour=(1, 1, 1),
             outline=shade(c, 0.35))
        text(ctx, number, w * 0.4, y0 + band * 0.73, w * 0.5, band * 0.52, colour=(1, 1, 1),
             outline=shade(c, 0.35))
    else:
        text(ctx, label, w * 0.4, h / 2, w * 0.72, (y1 - y0) * 0.85, colour=(1, 1, 1),
             outline=shade(c, 0.35))
    cv.solid(w * 0.15, y0 + 2, w * 0.7, y1 - y0 - 4)


# The shapes of a numbered family's members (ingredient 1 to 4), so each
# differs from the others in shape as well as in number.
FAMILY_SHAPES = ("round", "square", "triangle", "hexagon")


def draw_numbered(cv, name, label, colour):
    """One of a numbered family (an event's ingredients): a shape of its
    own by its number (round, square, triangle, hexagon), its number large
    in the middle and the family's word (the label less its `#`) above it,
    so it reads when the game shows it small."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    n = _last_number(name, 1)
    c = colour or hashed_colour(name)
    c = shade(c, (1.0, 0.75, 1.2, 0.9)[(n - 1) % 4])
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    shape = FAMILY_SHAPES[(n - 1) % len(FAMILY_SHAPES)]
    if shape == "round":
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
    elif shape == "square":
        rounded(ctx, cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, r * 0.2)
    else:
        k = 3 if shape == "triangle" else 6
        for i in range(k):
            a = -math.pi / 2 + i * 2 * math.pi / k
            rr = r * (1.0 if k == 3 else 0.95)
            (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a),
                                                      cy + rr * math.sin(a) + (r * 0.15 if k == 3 else 0))
        ctx.close_path()
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.06))
    word = label.replace(str(n), "").strip() if label else ""
    # The level complete screen shows it 40 px high: a short word runs across
    # its whole width above the number, both large enough to read there.
    text(ctx, str(n), cx, cy + r * 0.38, r * 1.0, r * 0.95, colour=(1, 1, 1), outline=shade(c, 0.3))
    if word:
        text(ctx, word, cx, cy - r * 0.5, w - 2, r * 0.8, colour=(1, 1, 1),
             outline=shade(c, 0.3))
    cv.solid(cx - r * 0.4, cy - r * 0.4, r * 0.8, r * 0.8)


def draw_padicon(cv, name, label, colour):
    """A booster's small picture: drawn with a clear rim, as a picture with room
    around it, so a count written right beside it (the offers) stays clear
    of its disk. The shop's bundles show it about 50 px wide (their pictures
    are scaled to that width when wider than high, to 35 px high else, so the
    picture is a little wider than high), so its name, the word that tells
    the boosters apart ("Guest", "Time", "Cook"), takes the whole of the
    upper half as large as it fits (the booster page and the level select
    write their counts over the lower one)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    r = (min(w, h) / 2 - 1.5) * 0.8
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.1))
    ink = dict(colour=(1, 1, 1), outline=shade(c, 0.35), face=DISH_FONT, most=h)
    text(ctx, label, w / 2, h * 0.28, w * 0.96, h * 0.38, **ink)
    k = r * 0.7
    cv.solid(w / 2 - k, h / 2 - k, 2 * k, 2 * k)


def draw_lock(cv, name, label, colour):
    """A locked feature's cover: a see-through grey disk with a padlock, so
    what it covers still reads."""
    _lock(cv.ctx, 0, 0, cv.w, cv.h)


def draw_lockat(cv, name, label, colour):
    """A `lock` at its own place in a picture the size of the station it
    covers a part of (the label gives its centre and size, "x y w h" in pixels
    from the top left): one griller slot's cover in a picture of the whole
    griller."""
    try:
        x, y, lw, lh = (float(v) for v in label.split())
    except ValueError:
        x, y, lw, lh = cv.w / 2, cv.h / 2, cv.w, cv.h
    _lock(cv.ctx, x - lw / 2, y - lh / 2, lw, lh)


def _lock(ctx, x, y, w, h):
    r = min(w, h) / 2 - 1
    ctx.arc(x + w / 2, y + h / 2, r, 0, 2 * math.pi)
    ctx.set_source_rgba(0.4, 0.4, 0.45, 0.55)
    ctx.fill()
    ctx.set_source_rgb(0.95, 0.95, 0.95)
    ctx.set_line_width(max(1.5, r * 0.12))
    ctx.arc(x + w / 2, y + h * 0.42, r * 0.25, math.pi, 0)
    ctx.stroke()
    ctx.rectangle(x + w / 2 - r * 0.35, y + h * 0.42, r * 0.7, r * 0.5)
    ctx.fill()


def draw_dim(cv, name, label, colour):
    """A see-through darkening over something that is not open yet."""
    rounded(cv.ctx, 0, 0, cv.w, cv.h, min(cv.w, cv.h) * 0.1)
    cv.ctx.set_source_rgba(0.1, 0.1, 0.15, 0.5)
    cv.ctx.fill()


def draw_edges(cv, name, label, colour):
    """The shade over a clipped list: soft dark bands at its top and bottom
    edges, clear between them, so the rows stay readable."""
    band = max(4.0, cv.h * 0.08)
    for y0, y1 in ((0, band), (cv.h, cv.h - band)):
        grad = cairo.LinearGradient(0, y0, 0, y1)
        grad.add_color_stop_rgba(0, 0.1, 0.05, 0.2, 0.35)
        grad.add_color_stop_rgba(1, 0.1, 0.05, 0.2, 0)
        cv.ctx.rectangle(0, min(y0, y1), cv.w, band)
        cv.ctx.set_source(grad)
        cv.ctx.fill()


def draw_decor(cv, name, label, colour):
    """Scenery without a look of its own: a soft see-through blob, so the map
    reads as a place rather than a pile of boxes."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name, sat=(0.25, 0.45), val=(0.55, 0.75))
    rounded(ctx, 2, 2, w - 4, h - 4, min(w, h) * 0.45)
    ctx.set_source_rgba(*c, 0.6)
    ctx.fill()


def draw_tool(cv, name, label, colour):
    """A kitchen tool a station moves (a whisk, a stirrer): a short handle
    down its middle under a round head, its name across it, so a person
    reads what stirs rather than a blob. Its lower two fifths stay clear: a
    tool laid by its corner at its station's (truck 35's whisk and spoon)
    reaches down over the band the station writes its name on."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.62, 0.62, 0.62)
    rounded(ctx, w * 0.38, h * 0.3, w * 0.24, h * 0.28, w * 0.1)
    outlined(ctx, c, shade(c, 0.5), 1)
    ellipse(ctx, w / 2, h * 0.22, w * 0.3, h * 0.18)
    outlined(ctx, c, shade(c, 0.5), 1)
    # Its name across its head.
    narrowed_text(cv, label, w / 2, h * 0.22, w * 0.96, h * 0.36)


def draw_skull(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A skull of the scenery: a pale head with dark eyes and nose over its
    jaw, a shape a person knows without a word."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.93, 0.93, 0.9)
    ellipse(ctx, w / 2, h * 0.42, w * 0.44, h * 0.36)
    outlined(ctx, c, shade(c, 0.45), 1)
    rounded(ctx, w * 0.3, h * 0.66, w * 0.4, h * 0.28, w * 0.08)
    outlined(ctx, c, shade(c, 0.45), 1)
    eye_pair(ctx, w, h, (0.32, 0.68), 0.42, (0.12, 0.1), (0.12, 0.1, 0.1))
    ctx.move_to(w / 2, h * 0.52)
    ctx.line_to(w * 0.45, h * 0.62)
    ctx.line_to(w * 0.55, h * 0.62)
    ctx.close_path()
    ctx.fill()


def polygon(ctx, *points):
    """A closed path through the points (x, y), in the picture's pixels."""
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def eye_pair(ctx, w, h, xs, y, radii, colour):
    """Two filled eyes at the fractions xs across and y down."""
    ctx.set_source_rgb(*colour)
    for fx in xs:
        ellipse(ctx, w * fx, h * y, w * radii[0], h * radii[1])
        ctx.fill()


# How much a ghost's sheet hides of what lies behind it.
GHOST_SHEET_ALPHA = 0.4


def draw_ghost(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A ghost: a see-through pale sheet with a wavy hem and two dark eyes.
    The maps' ghosts float across the shops and their names, which read
    through the sheet; it claims no opaque part."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.95, 0.95, 0.98)
    ctx.move_to(w * 0.15, h * 0.9)
    ctx.line_to(w * 0.15, h * 0.45)
    ctx.arc(w / 2, h * 0.45, w * 0.35, math.pi, 2 * math.pi)
    ctx.line_to(w * 0.85, h * 0.9)
    for i in range(4):
        x = w * (0.85 - 0.175 * (i + 1))
        ctx.curve_to(x + w * 0.12, h * 0.8, x + w * 0.06, h * 0.8, x, h * 0.9)
    ctx.close_path()
    ctx.set_source_rgba(*c, GHOST_SHEET_ALPHA)
    ctx.fill_preserve()
    ctx.set_source_rgba(*shade(c, 0.6), 0.8)
    ctx.set_line_width(2)
    ctx.stroke()
    eye_pair(ctx, w, h, (0.38, 0.62), 0.42, (0.06, 0.08), (0.15, 0.15, 0.2))


def draw_plane(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A small plane seen from the side, its nose to the right (where its
    propeller spins)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.85, 0.3, 0.25)
    ellipse(ctx, w * 0.5, h * 0.5, w * 0.36, h * 0.12)
    outlined(ctx, c, shade(c, 0.5), 2)
    polygon(ctx, (w * 0.42, h * 0.5), (w * 0.58, h * 0.5), (w * 0.5, h * 0.78), (w * 0.36, h * 0.78))
    outlined(ctx, shade(c, 0.8), shade(c, 0.5), 2)
    polygon(ctx, (w * 0.16, h * 0.48), (w * 0.1, h * 0.28), (w * 0.22, h * 0.28), (w * 0.3, h * 0.44))
    outlined(ctx, shade(c, 0.8), shade(c, 0.5), 2)
    ellipse(ctx, w * 0.66, h * 0.46, w * 0.07, h * 0.05)
    outlined(ctx, (0.7, 0.9, 1.0), (0.2, 0.3, 0.4), 1)
    cv.solid(w * 0.2, h * 0.42, w * 0.6, h * 0.16)


def draw_boat(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A boat: a hull under a mast and a sail."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.6, 0.35, 0.2)
    polygon(ctx, (w * 0.05, h * 0.7), (w * 0.95, h * 0.7), (w * 0.8, h * 0.92), (w * 0.2, h * 0.92))
    outlined(ctx, c, shade(c, 0.5), 2)
    ctx.rectangle(w * 0.48, h * 0.1, w * 0.04, h * 0.6)
    ctx.set_source_rgb(0.35, 0.22, 0.12)
    ctx.fill()
    polygon(ctx, (w * 0.53, h * 0.12), (w * 0.85, h * 0.64), (w * 0.53, h * 0.64))
    outlined(ctx, (0.98, 0.97, 0.92), (0.5, 0.5, 0.5), 2)
    cv.solid(w * 0.2, h * 0.7, w * 0.6, h * 0.2)


def draw_cat(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A sitting cat: body, head with pointed ears and eyes (its tail is a
    part of its own that swishes)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.9, 0.6, 0.3)
    ellipse(ctx, w * 0.45, h * 0.7, w * 0.26, h * 0.26)
    outlined(ctx, c, shade(c, 0.5), 2)
    polygon(ctx, (w * 0.22, h * 0.38), (w * 0.26, h * 0.12), (w * 0.38, h * 0.26),
            (w * 0.52, h * 0.26), (w * 0.64, h * 0.12), (w * 0.68, h * 0.38))
    outlined(ctx, c, shade(c, 0.5), 2)
    ellipse(ctx, w * 0.45, h * 0.4, w * 0.22, h * 0.16)
    outlined(ctx, c, shade(c, 0.5), 2)
    eye_pair(ctx, w, h, (0.37, 0.53), 0.38, (0.04, 0.05), (0.2, 0.6, 0.2))
    cv.solid(w * 0.28, h * 0.55, w * 0.34, h * 0.3)


def draw_web(cv, name, label, colour):
    """A spider's web hung from the middle of its picture's top edge: a silk
    line down to a round web of spokes and rings filling its lowest square,
    so a web whose top hangs above the screen shows its web below the
    screen's edge, and a small turn moves every strand (label `thread`: the
    silk line alone, down the middle)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.92, 0.92, 0.92)
    ctx.set_source_rgba(*c, 0.9)
    ctx.set_line_width(max(1.0, min(w, h) * 0.03))
    r = w / 2 - 2
    cy = h if label.strip() == "thread" else h - w / 2
    ctx.move_to(w / 2, 0)
    ctx.line_to(w / 2, cy)
    ctx.stroke()
    if label.strip() == "thread":
        return
    for k in range(8):
        a = k * math.pi / 4
        ctx.move_to(w / 2, cy)
        ctx.line_to(w / 2 + r * math.cos(a), cy + r * math.sin(a))
    for ring in (0.3, 0.55, 0.8, 1.0):
        for k in range(9):
            a = k * math.pi / 4
            point = (w / 2 + r * ring * math.cos(a), cy + r * ring * math.sin(a))
            (ctx.move_to if k == 0 else ctx.line_to)(*point)
    ctx.stroke()


def draw_spider(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A spider hanging from its thread: a dark body with eight legs."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.2, 0.18, 0.2)
    ctx.move_to(w / 2, 0)
    ctx.line_to(w / 2, h * 0.35)
    ctx.set_source_rgb(0.8, 0.8, 0.8)
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.set_source_rgb(*c)
    ctx.set_line_width(max(1.5, w * 0.04))
    for side in (-1, 1):
        for i in range(4):
            y = h * (0.48 + 0.09 * i)
            ctx.move_to(w / 2, y)
            ctx.line_to(w / 2 + side * w * 0.3, y - h * 0.12)
            ctx.line_to(w / 2 + side * w * 0.45, y + h * 0.08)
            ctx.stroke()
    ellipse(ctx, w / 2, h * 0.62, w * 0.18, h * 0.2)
    outlined(ctx, c, shade(c, 0.5), 1)
    cv.solid(w * 0.38, h * 0.5, w * 0.24, h * 0.24)


def draw_cow(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A cow: a white body with dark patches on four legs, and its head."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.97, 0.97, 0.95)
    for fx in (0.25, 0.35, 0.6, 0.7):
        ctx.rectangle(w * fx, h * 0.6, w * 0.06, h * 0.3)
    ctx.set_source_rgb(*shade(c, 0.6))
    ctx.fill()
    rounded(ctx, w * 0.18, h * 0.35, w * 0.6, h * 0.3, h * 0.12)
    outlined(ctx, c, shade(c, 0.45), 2)
    ctx.set_source_rgb(0.15, 0.12, 0.1)
    for fx, fy in ((0.35, 0.45), (0.58, 0.52)):
        ellipse(ctx, w * fx, h * fy, w * 0.07, h * 0.06)
        ctx.fill()
    rounded(ctx, w * 0.72, h * 0.25, w * 0.2, h * 0.22, w * 0.06)
    outlined(ctx, c, shade(c, 0.45), 2)
    cv.solid(w * 0.22, h * 0.38, w * 0.5, h * 0.24)


def draw_fence(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.55, 0.38, 0.2)
    ctx.set_source_rgb(*c)
    for y in (h * 0.35, h * 0.65):
        ctx.rectangle(0, y, w, max(2, h * 0.07))
    for x in range(4, w, max(8, w // 6)):
        ctx.rectangle(x, h * 0.2, max(2, w * 0.04), h * 0.7)
    ctx.fill()


def draw_post(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.5, 0.35, 0.2)
    rounded(ctx, w * 0.38, 2, w * 0.24, h - 4, w * 0.1)
    outlined(ctx, c, shade(c, 0.5), 2)


def draw_arrow(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1.0, 0.75, 0.2)
    left = label.strip() == "<"
    ctx.save()
    if left:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.move_to(w * 0.1, h * 0.3)
    ctx.line_to(w * 0.5, h * 0.3)
    ctx.line_to(w * 0.5, h * 0.08)
    ctx.line_to(w * 0.95, h * 0.5)
    ctx.line_to(w * 0.5, h * 0.92)
    ctx.line_to(w * 0.5, h * 0.7)
    ctx.line_to(w * 0.1, h * 0.7)
    ctx.close_path()
    outlined(ctx, c, shade(c, 0.45), 2)
    ctx.restore()
    cv.solid(w * 0.15, h * 0.32, w * 0.7, h * 0.36)
    cv.tap = True


# The lowest part of a station's picture, where its name is written: the
# food drawn on a station (its layers, in the dish looks below) keeps out of
# it, so the name reads over whatever the station holds.
NAME_BAND = 0.24
# A small station's name (a plate, a glass's holder) may run a little
# deeper than that band, over its food's lowest edge: on a picture under
# SMALL_STATION high, the band NAME_BAND gives writes capitals too small to
# read across the kitchen, and the name needs the depth more than the
# food's foot does.
SMALL_STATION, SMALL_NAME_BAND = 72, 0.28
# A station under TINY_STATION high (a rice pot in its cooker, a glass in a
# low holder) writes its name on a band TINY_NAME_BAND of it deep.
TINY_STATION, TINY_NAME_BAND = 40, 0.38
# A kitchen's back rows draw their stations at 0.8 of their size, and a name
# must still read there (capitals 9 px tall): a band is LEAST_BAND deep (its
# capitals about 12 px) where that is no more than MOST_BAND_SHARE of the
# picture.
LEAST_BAND, MOST_BAND_SHARE = 19, 0.45


def station_band(h):
    """How deep the band a station writes its name on is."""
    share = TINY_NAME_BAND if h < TINY_STATION else (
        SMALL_NAME_BAND if h < SMALL_STATION else NAME_BAND)
    return min(max(h * share, min(LEAST_BAND, h * MOST_BAND_SHARE)), 20)


def band_name(cv, label, cx, max_w, band, top):
    """A station's name on its band (along its top, or its lower edge), as
    large as the band is deep (narrowed_text). The band stays as deep, as the
    food drawn on the station keeps out of it."""
    cy = band / 2 + 2 if top else cv.h - band / 2 - 1
    narrowed_text(cv, label, cx, cy, max_w, band)


def narrowed_text(cv, label, cx, cy, max_w, max_h, outline=(0.15, 0.15, 0.15), most=64):
    """A name in white, as large as max_h allows (its letters at most `most`
    high): where max_w is too narrow for that (a glass in its holder, a
    sauce bottle, a skewer's piece), in the narrower face and then narrowed
    (down to MIN_SQUEEZE of its width, and a little wider, nearly to the
    picture's sides) before its letters get smaller."""
    ctx = cv.ctx
    label = " ".join(label.split())
    if not label or max_w < 4 or max_h < 4:
        return
    tall = fit_lines(ctx, label, 10 ** 6, max_h, most)[1]  # as deep as the room allows
    plain = fit_lines(ctx, label, max_w, max_h, most)[1]
    if plain >= 0.95 * tall:
        text(ctx, label, cx, cy, max_w, max_h, colour=(1, 1, 1), outline=outline, most=most)
        return
    # Narrowed: the condensed face on the line or lines it writes largest.
    max_w = max(max_w, min(cv.w * 0.94, max_w * 1.1))
    lines, size = fit_lines(ctx, label, max_w / MIN_SQUEEZE, max_h, most, face=DISH_FONT)
    ctx.set_font_size(size)
    widest = max(ctx.text_extents(line).x_advance for line in lines) or 1
    text(ctx, label, cx, cy, max_w, max_h, colour=(1, 1, 1), outline=outline, most=most,
         face=DISH_FONT, squeeze=min(1.0, max_w / widest))


def name_span(cv, x0, x1):
    """The span of a station's width its name is written within: the look's
    own (x0, x1 shares), or the one its label gives (NAME_SPAN)."""
    return cv.name_span or (cv.w * x0, cv.w * x1)


def station_name(cv, label):
    """A station's or machine's name along its picture's lower edge."""
    h = cv.h
    band = station_band(h) if h > 24 else h * 0.45
    x0, x1 = name_span(cv, 0.07, 0.93)
    band_name(cv, label, (x0 + x1) / 2, x1 - x0, band, top=False)


def band_squeeze(cv, bottom):
    """How far food whose foot lies at `bottom` (a share of the picture's
    height) is pressed toward the top to keep above its station's name band
    (above_band): 1 where it already does."""
    foot = cv.h - station_band(cv.h) - 1 if cv.h > 24 else cv.h * 0.55
    return min(1.0, foot / (bottom * cv.h))


@contextlib.contextmanager
def above_band(cv, bottom):
    """Food drawn in the block keeps above the band a station of the
    picture's height writes its name on (food is laid over its station, in a
    picture about its size): a shape whose foot lies at `bottom` (a share of
    the picture's height) is pressed toward the top as far as it needs."""
    cv.ctx.save()
    cv.ctx.scale(1, band_squeeze(cv, bottom))
    try:
        yield
    finally:
        cv.ctx.restore()


def _station_box(cv, name, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name, sat=(0.15, 0.35), val=(0.65, 0.85))
    r = min(w, h) * 0.15
    rounded(ctx, 1, 1, w - 2, h - 2, r)
    raised(ctx, c, h, (1.15, 0.8), 0.4, 2)
    cv.solid(r / 2, r / 2, w - r, h - r)


def draw_station(cv, name, label, colour):
    """A kitchen station: a steel box with its name on its lower edge, under
    where the station's food is drawn on it."""
    _station_box(cv, name, colour)
    station_name(cv, label)
    cv.tap = True


def draw_stationvent(cv, name, label, colour):
    """A station whose body stands in a band of a taller picture, with a
    narrow vent rising from its top, for an oven whose steam leaves high above
    its body, past the dishes in front of it (truck 28's roll oven). The
    label: the body's top and foot and the vent's middle and top, in pixels
    from the top left ("70 150 96 4"), then the station's name. Only the body
    is opaque and takes the eye as the station: the vent is a thin pipe beside
    what stands in front of it, and the rest of the picture is clear."""
    parts = label.split()
    try:
        top, foot, vx, vtop = (float(v) for v in parts[:4])
        words = " ".join(parts[4:])
    except ValueError:
        top, foot, vx, vtop, words = 0.0, float(cv.h), cv.w / 2, 0.0, label
    top, foot = max(0.0, min(top, cv.h - 3)), max(top + 3, min(foot, cv.h))
    vw = max(6.0, cv.w * 0.12)
    vx = min(max(vx, vw * 0.7 + 1), cv.w - vw * 0.7 - 1)
    c = colour or hashed_colour(name, sat=(0.15, 0.35), val=(0.65, 0.85))
    ctx = cv.ctx
    if vtop < top - 4:
        # The pipe, and the wider cap its steam leaves from.
        ctx.rectangle(vx - vw / 2, vtop + 4, vw, top - vtop - 2)
        outlined(ctx, shade(c, 0.85), shade(c, 0.45), 1.5)
        rounded(ctx, vx - vw * 0.7, vtop, vw * 1.4, 8, 2)
        outlined(ctx, shade(c, 0.7), shade(c, 0.4), 1.5)
    body = Canvas(cv.w, int(round(foot - top)))
    draw_station(body, name, words, colour)
    body.surface.flush()
    ctx.set_source_surface(body.surface, 0, top)
    ctx.paint()
    cv.opaque = [(x, y + int(top), w, h) for x, y, w, h in body.opaque]
    ctx.captions.extend((x, y + top, w, h) for x, y, w, h in body.ctx.captions)
    ctx.inks.extend(body.ctx.inks)
    ctx.capitals.extend(body.ctx.capitals)
    cv.shows = body.shows or " ".join(words.split())
    cv.tap = True


def draw_stationtop(cv, name, label, colour):
    """A station whose food the game lays over its lower part (a glass
    standing low in its holder): its name on a band along its top."""
    _station_box(cv, name, colour)
    x0, x1 = name_span(cv, 0.07, 0.93)
    band_name(cv, label, (x0 + x1) / 2, x1 - x0, station_band(cv.h), top=True)
    cv.tap = True


def left_named_station(cv, name, label, colour, top):
    """A station whose name keeps to the left part of its top or lower edge,
    on a band as deep as two lines of a band's size, as a long name reads
    only so in that part's width."""
    _station_box(cv, name, colour)
    band = min(2 * station_band(cv.h), cv.h * 0.44)
    x0, x1 = name_span(cv, 0.03, 0.45)
    cy = band / 2 + 2 if top else cv.h - band / 2 - 1
    narrowed_text(cv, label, (x0 + x1) / 2, cy, x1 - x0, band, most=MACHINE_NAME_MOST)
    cv.tap = True


def draw_stationtopleft(cv, name, label, colour):
    """A pan whose food stands over the right part of its top edge and in
    its lower half: its name on the top band's left part."""
    left_named_station(cv, name, label, colour, top=True)


def draw_stationfootleft(cv, name, label, colour):
    """A stove in a row whose neighbour in front bursts see-through bubbles
    over the rest of its foot, its food standing above the name: its name on
    the left part of its lower edge."""
    left_named_station(cv, name, label, colour, top=False)


def draw_stationgrate(cv, name, label, colour):
    """A `stationtop` whose body below its name band is an open grate: a
    see-through well crossed by thin bars, where what the game lays under the
    station shows (a grill's bed, its glowing coals and their fire)."""
    draw_stationtop(cv, name, label, colour)
    ctx, w, h = cv.ctx, cv.w, cv.h
    top = station_band(h) + 3
    x0, x1, foot = round(w * 0.1), round(w * 0.9), round(h - max(4, h * 0.1))
    if foot - top < 6:
        return
    cut_well(cv, "%d,%d,%d,%d" % (x0, top, x1 - x0, foot - top))
    c = colour or hashed_colour(name, sat=(0.15, 0.35), val=(0.65, 0.85))
    ctx.set_source_rgb(*shade(c, 0.6))
    ctx.set_line_width(2)
    bars = max(2, int((x1 - x0) / 12))
    for k in range(1, bars):
        x = x0 + (x1 - x0) * k / bars
        ctx.move_to(x, top)
        ctx.line_to(x, foot)
    ctx.stroke()


def draw_stationmidleft(cv, name, label, colour):
    """A pan the kitchen's counter strips cross at its top on one rack and
    at its foot on the next (truck 4's stacked pans), its food over its
    right part: its name on the left, a little below its middle, where
    neither strip reaches."""
    _station_box(cv, name, colour)
    x0, x1 = name_span(cv, 0.03, 0.41)
    narrowed_text(cv, label, (x0 + x1) / 2, cv.h * 0.62, x1 - x0, station_band(cv.h))
    cv.tap = True


def glass_streak(ctx, left, w, top, foot, xs, alpha):
    """A streak of shine across a pane of glass from `top` to `foot`: a
    slanted band whose corners stand at the fractions `xs` of its width w
    from `left` (foot's left, top's left, top's right, foot's right)."""
    ctx.move_to(left + w * xs[0], foot)
    ctx.line_to(left + w * xs[1], top)
    ctx.line_to(left + w * xs[2], top)
    ctx.line_to(left + w * xs[3], foot)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def draw_stationpane(cv, name, label, colour):
    """A station with a window (an oven's closed door): a steel frame round a
    see-through glass pane, so what is laid under it (the door's light, the
    food inside) shows, and its name on the band along its lower edge, which
    stays opaque, so the name reads whatever shines through."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name, sat=(0.15, 0.35), val=(0.65, 0.85))
    band = station_band(h) if h > 24 else h * 0.45
    b = max(2.0, min(w, h) * 0.1)
    r = min(w, h) * 0.15
    px, py, pw, ph = b, b, w - 2 * b, h - band - 2 - b
    rounded(ctx, 1, 1, w - 2, h - 2, r)
    if pw > 2 and ph > 2:
        rounded(ctx, px, py, pw, ph, max(0.0, r - b))
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    raised(ctx, c, h, (1.15, 0.8), 0.4, 2)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    if pw > 2 and ph > 2:
        # The glass: a faint tint and a streak of shine, both mostly clear.
        rounded(ctx, px, py, pw, ph, max(0.0, r - b))
        ctx.set_source_rgba(0.75, 0.88, 0.95, 0.18)
        ctx.fill()
        glass_streak(ctx, px, pw, py, py + ph, (0.2, 0.45, 0.6, 0.35), 0.22)
        for x, y, ww, hh in ((0, 0, w, py), (0, 0, px, h), (px + pw, 0, w - px - pw, h),
                             (0, py + ph, w, h - py - ph)):
            cv.solid(x, y, ww, hh)
    else:
        cv.solid(r / 2, r / 2, w - r, h - r)
    station_name(cv, label)
    cv.tap = True


def draw_rim(cv, name, label, colour, open_below=False, name_left=False):
    """A machine's frame drawn over the stations it holds (an oven's back, a
    waffle iron's body): a border, open inside, so what it holds shows and
    takes its taps; its name, if any, on a wider top band. `open_below`
    leaves out its lower side, for a frame whose lowest station reaches out
    under it; `name_left` writes the name on the band's left part, for a
    frame whose cooking progress stands over the band's right part."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name, sat=(0.15, 0.35), val=(0.45, 0.65))
    b = max(3.0, min(w, h) * 0.08)
    top = min(h * 0.3, 20) if label else b
    r = min(w, h) * 0.12
    if open_below:
        ctx.move_to(1, h)
        ctx.line_to(1, 1 + r)
        ctx.arc(1 + r, 1 + r, r, math.pi, 1.5 * math.pi)
        ctx.arc(w - 1 - r, 1 + r, r, 1.5 * math.pi, 2 * math.pi)
        ctx.line_to(w - 1, h)
        ctx.line_to(w - b, h)
        ctx.line_to(w - b, top)
        ctx.line_to(b, top)
        ctx.line_to(b, h)
        ctx.close_path()
    else:
        rounded(ctx, 1, 1, w - 2, h - 2, r)
        rounded(ctx, b, top, w - 2 * b, h - top - b, max(0.0, r - b))
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    raised(ctx, c, h, (1.15, 0.8), 0.4, 1.5)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    if label:
        cx, max_w = (w * 0.3, w * 0.55) if name_left else (w / 2, w * 0.8)
        narrowed_text(cv, label, cx, top / 2 + 1, max_w, top - 2)
    sides = [(0, 0, w, top), (0, 0, b, h), (w - b, 0, b, h)]
    if not open_below:
        sides.append((0, h - b, w, b))
    for x, y, ww, hh in sides:
        cv.solid(x, y, ww, hh)


def draw_rimup(cv, name, label, colour):
    draw_rim(cv, name, label, colour, open_below=True)


def draw_rimleft(cv, name, label, colour):
    draw_rim(cv, name, label, colour, name_left=True)


# The largest a machine's name is written (on one line, as on a 20 px band).
MACHINE_NAME_MOST = 17


def draw_machine(cv, name, label, colour):
    """A station's body that is not tapped itself (a fryer's frame, a
    juicer): its name a little above its lower edge, as machines often stand
    with their foot below the screen's edge."""
    w, h = cv.w, cv.h
    _station_box(cv, name, colour)
    # Room for two lines, where a long name reads only so; a short one
    # stays as large as on one line.
    narrowed_text(cv, label, w / 2, h * 0.8 if h > 80 else h * 0.7, w * 0.86, min(h * 0.4, 34),
                  most=MACHINE_NAME_MOST)


def draw_machinetop(cv, name, label, colour):
    """A machine whose lower part another picture stands over (the next
    juicer of a row, each a step back and up; the shelves of an oven): its
    name on a band along its top, which stays in view."""
    _station_box(cv, name, colour)
    band = min(cv.h * NAME_BAND, 34)
    x0, x1 = name_span(cv, 0.07, 0.93)
    narrowed_text(cv, label, (x0 + x1) / 2, band / 2 + 2, x1 - x0, band, most=MACHINE_NAME_MOST)


def draw_machinemid(cv, name, label, colour):
    """A machine whose top holds what it works on and whose foot stands
    below the screen's edge or behind what it fills (the breakfast truck's
    mixer, its jug and stream in its upper part; the pie truck's juice pot
    over its glasses): its name across its middle, in view and clear of
    both."""
    w, h = cv.w, cv.h
    _station_box(cv, name, colour)
    narrowed_text(cv, label, w / 2, h * 0.5, w * 0.86, min(h * NAME_BAND, 34),
                  most=MACHINE_NAME_MOST)


def draw_stationmid(cv, name, label, colour):
    """A tapped station drawn as a `machinemid`: its name across its middle,
    clear of the food raised in its upper part (truck 17's corndog basket)
    and of its foot below the screen's edge."""
    draw_machinemid(cv, name, label, colour)
    cv.tap = True


def _dish_label(cv, label):
    text(cv.ctx, label, cv.w / 2, cv.h * 0.82, cv.w * 0.98, max(cv.h * 0.3, 6), colour=(1, 1, 1),
         outline=(0.1, 0.1, 0.1))


def draw_donut(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.85, 0.6, 0.3)
    cx, cy = w / 2, h * 0.42
    rx, ry = w * 0.45, h * 0.36
    with above_band(cv, 0.78):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc(0, 0, 0.35, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        outlined(ctx, c, shade(c, 0.5), 1.5)
    _dish_label(cv, label)


def draw_glass(cv, name, label, colour, body=True):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1.0, 0.6, 0.1)
    # The glass keeps above the band the station it stands on writes its
    # name on.
    with above_band(cv, 0.74):
        if body:
            ctx.move_to(w * 0.2, h * 0.05)
            ctx.line_to(w * 0.8, h * 0.05)
            ctx.line_to(w * 0.71, h * 0.74)
            ctx.line_to(w * 0.29, h * 0.74)
            ctx.close_path()
            ctx.set_source_rgba(0.85, 0.95, 1, 0.6)
            ctx.fill_preserve()
            ctx.set_source_rgb(0.3, 0.4, 0.5)
            ctx.set_line_width(1.5)
            ctx.stroke()
        ctx.move_to(w * 0.24, h * 0.25)
        ctx.line_to(w * 0.76, h * 0.25)
        ctx.line_to(w * 0.7, h * 0.71)
        ctx.line_to(w * 0.3, h * 0.71)
        ctx.close_path()
        ctx.set_source_rgb(*c)
        ctx.fill()
    _dish_label(cv, label)


def draw_glassjuice(cv, name, label, colour):
    """A `glass`'s drink alone, without the glass round it: a layer of the
    drink laid over what lies on the glass's rim (truck 31's blueberries),
    which the glass's pale body drawn again would veil."""
    draw_glass(cv, name, label, colour, body=False)


def _bowl_shape(ctx, w, h, c):
    """A bowl of food in w x h: its contents in colour `c` over the bowl."""
    ellipse(ctx, w / 2, h * 0.35, w * 0.42, h * 0.18)
    ctx.set_source_rgb(*c)
    ctx.fill()
    ctx.move_to(w * 0.06, h * 0.35)
    ctx.curve_to(w * 0.1, h * 0.85, w * 0.9, h * 0.85, w * 0.94, h * 0.35)
    ctx.close_path()
    outlined(ctx, (0.85, 0.25, 0.2), (0.45, 0.1, 0.1), 1.5)


def draw_bowl(cv, name, label, colour):
    with above_band(cv, 0.73):
        _bowl_shape(cv.ctx, cv.w, cv.h, colour or (0.95, 0.8, 0.35))
    _dish_label(cv, label)


def draw_bowlmid(cv, name, label, colour):
    """A bowl whose foot stands below the screen's edge and whose rim lies
    under the station above it (the nachos truck's cream bowl): its name
    across its middle, the part that shows."""
    _bowl_shape(cv.ctx, cv.w, cv.h, colour or (0.95, 0.8, 0.35))
    narrowed_text(cv, label, cv.w / 2, cv.h * 0.55, cv.w * 0.9, station_band(cv.h))


def draw_bread(cv, name, label, colour, top=0.1, tall=0.6, round_=0.25):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.85, 0.65, 0.4)
    # Bread on a plate keeps above the plate's name; one lower in its box
    # (breadlow, breadinpan) stands in a frame that writes its name higher.
    with above_band(cv, top + tall) if top + tall <= 0.7 else contextlib.nullcontext():
        rounded(ctx, w * 0.08, h * top, w * 0.84, h * tall, h * round_)
        outlined(ctx, c, shade(c, 0.5), 1.5)
        if re.search(r"burn", name, re.I):
            charred(ctx, w * 0.08, h * top, w * 0.84, h * tall)
    _dish_label(cv, label)


def draw_breadsolid(cv, name, label, colour):
    """A `bread` whose loaf is solid food laid whole on its cooker (truck 25's
    raw kabab): the loaf's middle is opaque, so the screen check takes it for
    a cover, judged once it has grown from the cooker's foot into its place
    above the cooker's name, not for a veil over that name."""
    draw_bread(cv, name, label, colour)
    w, h = cv.w, cv.h
    k = band_squeeze(cv, 0.7)  # the loaf's foot: draw_bread's top + tall
    r = h * 0.25
    cv.solid(w * 0.08 + r, h * 0.1 * k, w * 0.84 - 2 * r, h * 0.6 * k)


def draw_breadlow(cv, name, label, colour):
    """Bread baked inside a frame that writes its name on a top band (a
    waffle iron, the same size as its pictures): the loaf below that band,
    so the batter, the waffle and its burnt look all leave the name clear."""
    draw_bread(cv, name, label, colour, top=0.33)


def draw_breadinpan(cv, name, label, colour):
    """Food cooked in a pan whose rim stands below the top of the food's box
    (a biryani pan, its rice centred high on it): the food drawn in the lower
    half of its box, the part the pan holds."""
    draw_bread(cv, name, label, colour, top=0.45, tall=0.5, round_=0.2)


def draw_breadhigh(cv, name, label, colour):
    """Food whose pan or fryer lays its front across the food's middle (a
    crab in its pan, a fryer's basket of spirals): the food drawn across the
    middle, where the front hides most of it, and its burnt word on the band
    above the front (BURNT_WORD_AT), where a person reads it. Its lower two
    fifths stay clear: they reach down over the station's own name."""
    draw_bread(cv, name, label, colour, top=0.25, tall=0.33)


def draw_breadat(cv, name, label, colour):
    """Bread seen through a window narrower than it and off its centre (a
    loaf behind an oven door's pane, the door standing a little beside it):
    the loaf as `bread` draws it, and its words (label "X W WORDS": their
    centre's x and the widest they run, in pixels, then the words, "Burnt")
    where every such window shows them."""
    parts = label.split()
    try:
        x, most_w = float(parts[0]), float(parts[1])
        words = " ".join(parts[2:])
    except (IndexError, ValueError):
        x, most_w, words = cv.w / 2, cv.w * 0.92, ""
    draw_bread(cv, name, "", colour)
    if words:
        cv.shows = words
        narrowed_text(cv, words, x, cv.h * 0.42, most_w, min(cv.h * 0.8, 24),
                      outline=(0.55, 0.1, 0.05))


def charred(ctx, x, y, w, h):
    """Burnt food's cracks and embers over its dark shape, so it reads as
    burnt, not as a dark piece of food."""
    ctx.set_source_rgb(0.05, 0.04, 0.03)
    ctx.set_line_width(max(1.0, h * 0.07))
    for i in range(3):
        fx = 0.2 + 0.3 * i
        ctx.move_to(x + w * fx, y + h * 0.2)
        ctx.line_to(x + w * (fx + 0.08), y + h * 0.5)
        ctx.line_to(x + w * (fx - 0.04), y + h * 0.8)
    ctx.stroke()
    ctx.set_source_rgb(1.0, 0.45, 0.1)
    for fx, fy in ((0.3, 0.35), (0.62, 0.65), (0.8, 0.3)):
        ctx.arc(x + w * fx, y + h * fy, max(1.0, h * 0.06), 0, 2 * math.pi)
        ctx.fill()


def draw_apple(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.85, 0.15, 0.15)
    r = min(w, h * 1.2) * 0.36
    with above_band(cv, 0.42 + r / h):
        ctx.arc(w / 2, h * 0.42, r, 0, 2 * math.pi)
        outlined(ctx, c, shade(c, 0.5), 1.5)
        ctx.save()
        ctx.translate(w * 0.58, h * 0.42 - r)
        ctx.scale(r * 0.35, r * 0.18)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(0.2, 0.6, 0.2)
        ctx.fill()
    _dish_label(cv, label)


def draw_topping(cv, name, label, colour):
    """A topping laid on a dish: a flat smear of its colour."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    # Clear of the name band of the station it lies on.
    with above_band(cv, 0.75):
        ellipse(ctx, w / 2, h * 0.39, w * 0.48, h * 0.36)
        ctx.set_source_rgb(*c)
        ctx.fill()


def draw_broth(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A clear soup poured into its bowl over what went in before it (truck
    3's pieces, which hop in on either side of the pour): the topping's
    smear, see-through, its rim firmer, so the pieces under it read through
    it and a piece that hops there is seen to."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    with above_band(cv, 0.75):
        ellipse(ctx, w / 2, h * 0.39, w * 0.48, h * 0.36)
    ctx.set_source_rgba(*c, 0.45)
    ctx.fill_preserve()
    ctx.set_source_rgba(*shade(c, 0.8), 0.9)
    ctx.set_line_width(1.5)
    ctx.stroke()


def draw_figure(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A person: head and body, open around them."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name)
    # The upper part stays open: a customer's box reaches up under the
    # level's top panel.
    ctx.translate(0, h * 0.25)
    h = h * 0.75
    head = min(w * 0.28, h * 0.18)
    ctx.arc(w / 2, head + 2, head, 0, 2 * math.pi)
    outlined(ctx, (0.96, 0.8, 0.65), (0.3, 0.2, 0.15), 2)
    top = head * 2 + 4
    ctx.move_to(w * 0.3, top)
    ctx.line_to(w * 0.7, top)
    ctx.line_to(w * 0.85, h - 2)
    ctx.line_to(w * 0.15, h - 2)
    ctx.close_path()
    ctx.set_source_rgb(*c)
    ctx.fill_preserve()
    ctx.set_source_rgb(*shade(c, 0.5))
    ctx.stroke()
    # No name on it: the game mirrors figures to face the other way.
    cv.solid(w * 0.3, cv.h * 0.25 + top, w * 0.4, h - top - 2)


def draw_glow(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.95, 0.6)
    g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, min(w, h) / 2)
    # Soft enough that a name under it still reads.
    g.add_color_stop_rgba(0, *c, 0.4)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.set_source(g)
    ctx.paint()


def draw_glowat(cv, name, label, colour):
    """A glow at its own place in a picture the size of the station it lies
    on (the label gives its centre and size, "x y w h" in pixels from the top
    left): one oven place's door, light or inside in a picture of the whole
    oven."""
    try:
        x, y, gw, gh = (float(v) for v in label.split())
    except ValueError:
        x, y, gw, gh = cv.w / 2, cv.h / 2, cv.w, cv.h
    ctx = cv.ctx
    c = colour or (1, 0.95, 0.6)
    g = cairo.RadialGradient(x, y, 0, x, y, min(gw, gh) / 2)
    g.add_color_stop_rgba(0, *c, 0.4)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.set_source(g)
    ctx.rectangle(x - gw / 2, y - gh / 2, gw, gh)
    ctx.fill()


def draw_lampat(cv, name, label, colour):
    """A machine's lamp at its own place in a picture the size of the
    machine it lies on (label "x y r": its centre and radius in pixels from
    the top left): a lit bulb in a dark bezel, with a halo round it, so a
    light that blinks or fades reads as a light going brighter and dimmer,
    not as a faint glow (an oven's light above its closed door). A fourth
    word `hung` hangs it on a cord from the middle of the picture's top edge,
    for a light that swings from there; `arm` hangs it from the end of a
    bracket that leaves that point sideways, so the lamp hangs clear beside
    the post its picture is tucked behind (world 1's pillar lights)."""
    words = label.split()
    try:
        x, y, r = (float(v) for v in words[:3])
    except ValueError:
        x, y, r = cv.w / 2, cv.h / 2, min(cv.w, cv.h) * 0.2
    ctx = cv.ctx
    c = colour or (1, 0.85, 0.2)
    if words[3:] == ["arm"]:
        ctx.rectangle(min(cv.w / 2, x), 0, abs(x - cv.w / 2) + 1.5, 3)
        ctx.set_source_rgb(*shade(c, 0.3))
        ctx.fill()
        ctx.move_to(x, 3)
        ctx.line_to(x, y - r)
        ctx.set_line_width(2)
        ctx.stroke()
    elif words[3:] == ["hung"]:
        ctx.move_to(cv.w / 2, 0)
        ctx.line_to(x, y - r)
        ctx.set_source_rgb(*shade(c, 0.3))
        ctx.set_line_width(2)
        ctx.stroke()
    g = cairo.RadialGradient(x, y, r, x, y, r * 2.4)
    g.add_color_stop_rgba(0, *c, 0.6)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.set_source(g)
    ctx.arc(x, y, r * 2.4, 0, 2 * math.pi)
    ctx.fill()
    ctx.arc(x, y, r + 1.5, 0, 2 * math.pi)
    ctx.set_source_rgb(*shade(c, 0.3))
    ctx.fill()
    bulb = cairo.RadialGradient(x - r * 0.3, y - r * 0.3, 0, x, y, r)
    bulb.add_color_stop_rgb(0, 1, 1, 0.95)
    bulb.add_color_stop_rgb(0.45, *c)
    bulb.add_color_stop_rgb(1, *shade(c, 0.8))
    ctx.set_source(bulb)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()


def draw_paneat(cv, name, label, colour):
    """A shut door's window at its own place in a picture the size of the
    station it shuts (the label gives its centre and size, "x y w h" in
    pixels from the top left): a frame round a warm, mostly clear pane, so
    the food inside shows through it, and the station's name, outside the
    window, stays clear."""
    try:
        x, y, pw, ph = (float(v) for v in label.split())
    except ValueError:
        x, y, pw, ph = cv.w / 2, cv.h / 2, cv.w * 0.9, cv.h * 0.6
    ctx = cv.ctx
    c = colour or (1, 0.72, 0.3)
    b = max(2.0, min(pw, ph) * 0.08)
    left, top = x - pw / 2, y - ph / 2
    rounded(ctx, left + b / 2, top + b / 2, pw - b, ph - b, min(pw, ph) * 0.15)
    ctx.set_source_rgba(*c, 0.2)
    ctx.fill_preserve()
    ctx.set_source_rgb(*shade(c, 0.45))
    ctx.set_line_width(b)
    ctx.stroke()
    glass_streak(ctx, left, pw, top + b, top + ph - b, (0.2, 0.32, 0.4, 0.28), 0.25)


def draw_halo(cv, name, label, colour):
    """A glow over a machine that keeps above its name (written low on it),
    so the name reads through no light."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.95, 0.6)
    r = min(w, h * 0.66) / 2
    g = cairo.RadialGradient(w / 2, r + 1, 0, w / 2, r + 1, r)
    g.add_color_stop_rgba(0, *c, 0.55)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.set_source(g)
    ctx.rectangle(0, 0, w, 2 * r + 2)
    ctx.fill()


def draw_beam(cv, name, label, colour):
    """A lamp's light falling from the middle of its picture (a light the
    game centres on the screen's top edge) down to its foot, widening as it
    falls: see-through, brightest near the lamp, so what it lights reads
    through it."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.95, 0.6)
    top = h / 2
    ctx.move_to(w * 0.4, top)
    ctx.line_to(w * 0.6, top)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    g = cairo.LinearGradient(0, top, 0, h)
    g.add_color_stop_rgba(0, *c, 0.6)
    g.add_color_stop_rgba(1, *c, 0.25)
    ctx.set_source(g)
    ctx.fill()


def draw_glowdisc(cv, name, label, colour):
    """A torch's glow: an oval filling its picture, near even and well lit
    to its soft rim, so a pulse of its opacity or size is plain to see."""
    oval_glow(cv, colour or (1, 0.6, 0.1), ((0, 0.85), (0.85, 0.7), (1, 0)))


def draw_oil(cv, name, label, colour):
    """A pan's oil, drawn over its station: the water look above the band the
    station writes its name in, so the name reads under it."""
    band = station_band(cv.h) if cv.h > 24 else cv.h * 0.45
    ctx = cv.ctx
    ctx.save()
    ctx.rectangle(0, 0, cv.w, max(0.0, cv.h - band - 2))
    ctx.clip()
    draw_water(cv, name, label, colour)
    ctx.restore()


def draw_piece(cv, name, label, colour):
    """One part of a dish laid on its plate, in a place of its own (label
    "X Y SHAPE [WORDS]": its centre as shares of the picture, its shape:
    cutlet, mound, leaf or egg, then the short name it writes across itself),
    so each part a dish holds shows whole beside the others, clear of the
    plate's name band, and a person reads what the plate holds."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    parts = (label or "").split()
    draw_piece_shape(cv, name, parts, colour)
    if len(parts) > 3:
        cv.piece_colour = colour or hashed_colour(name)
        piece_words(cv, parts)


def piece_words(cv, parts):
    """A piece's short name on a tag of its colour over it, as large as its
    place allows: the plate above its name band holds two rows, so the name
    reads on the back row's plates (drawn at 0.8) too. The tag is opaque and
    as wide as the piece's centre allows, so two pieces of a row (a short
    name beside a long one: "Egg" at 0.82 beside "Cabbage" at 0.32) never
    meet, and one part's name never lies under another's."""
    w, h = cv.w, cv.h
    try:
        cx, cy = float(parts[0]) * w, float(parts[1]) * h
    except ValueError:
        cx, cy = w / 2, h * 0.38
    foot = h - station_band(h) - 1
    deep = foot / 2 - 1
    cy = foot * (0.25 if cy < h * 0.4 else 0.75)
    room = min(cx, w - cx) * 2 - 2
    ctx = cv.ctx
    rounded(ctx, cx - room / 2, cy - deep / 2, room, deep, deep * 0.3)
    c = cv.piece_colour
    outlined(ctx, c, shade(c, 0.5), 1)
    cv.solid(cx - room / 2, cy - deep / 2, room, deep)
    cv.shows = piece_name(cv, " ".join(parts[3:]), room - 2, deep * 1.2)
    # Its line may stand a little past the tag: letters reach only part of it.
    if cv.shows:
        narrowed_text(cv, cv.shows, cx, cy, room - 2, deep * 1.2, outline=(0.1, 0.1, 0.1))


# How tall a piece's name's capitals stand at the least, in its picture: a
# plate of the back row is drawn at 0.8, where a person still reads 9 px.
PIECE_NAME_LEAST_PX = 9 / 0.8


def piece_name(cv, name, room, deep):
    """What a piece writes on its tag: its ingredient's name where that reads
    in the room, else the ingredient's mark, the letters its order chip
    writes (a long name on a small place: "Cu" for Cucumber), else nothing:
    a plate too shallow for letters a person reads shows the part by its
    colour and place alone."""
    ingredient = getattr(cv, "ingredient", None)
    if not ingredient or name != ingredient.name:
        return name
    for words in (name, ingredient.mark):
        trial = Canvas(cv.w, cv.h)
        narrowed_text(trial, words, cv.w / 2, cv.h / 2, room, deep)
        trial.shows = words
        tall = trial.capital()
        if tall is None or tall >= PIECE_NAME_LEAST_PX:
            return words
    return None


def draw_piece_shape(cv, name, parts, colour):
    """The shape of a `piece` (draw_piece) at its place."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    try:
        cx, cy = float(parts[0]) * w, float(parts[1]) * h
    except (IndexError, ValueError):
        cx, cy = w / 2, h * 0.38
    shape = parts[2] if len(parts) > 2 else "cutlet"
    c = colour or hashed_colour(name)
    r = min(h * 0.19, w * 0.2)
    with above_band(cv, (cy + r) / h):
        if shape == "mound":
            ctx.move_to(cx - r * 1.3, cy + r * 0.6)
            ctx.curve_to(cx - r * 1.2, cy - r * 1.1, cx + r * 1.2, cy - r * 1.1, cx + r * 1.3, cy + r * 0.6)
            ctx.close_path()
            outlined(ctx, c, shade(c, 0.55), 1.2)
        elif shape == "leaf":
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(-0.5)
            ctx.scale(r * 1.35, r * 0.75)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            outlined(ctx, c, shade(c, 0.5), 1.2)
            ctx.move_to(cx - r * 1.1, cy + r * 0.55)
            ctx.line_to(cx + r * 1.1, cy - r * 0.55)
            ctx.set_source_rgb(*shade(c, 0.5))
            ctx.set_line_width(1.2)
            ctx.stroke()
        elif shape == "egg":
            ellipse(ctx, cx, cy, r * 1.25, r * 0.95)
            outlined(ctx, (0.98, 0.98, 0.96), (0.55, 0.55, 0.5), 1.2)
            ctx.arc(cx, cy, r * 0.45, 0, 2 * math.pi)
            outlined(ctx, c, shade(c, 0.6), 1)
        else:
            rounded(ctx, cx - r * 1.3, cy - r * 0.8, r * 2.6, r * 1.6, r * 0.6)
            outlined(ctx, c, shade(c, 0.5), 1.5)


def draw_nacho(cv, name, label, colour):
    """One chip of a pan of them, drawn in a pan-sized picture at its own
    place by the name's number (0 to 14, five a row, three rows), all above
    the pan's name band: a full pan shows its chips side by side and its
    name under them."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.85, 0.3)
    n = _last_number(name) % 15
    cx, cy = w * (0.2 + 0.15 * (n % 5)), h * (0.2 + 0.15 * (n // 5))
    r = min(w * 0.08, h * 0.11)
    ctx.move_to(cx, cy - r)
    ctx.line_to(cx + r, cy + r * 0.8)
    ctx.line_to(cx - r, cy + r * 0.8)
    ctx.close_path()
    outlined(ctx, c, shade(c, 0.5), 1)


def draw_pie(cv, name, label, colour):
    """A pie in its tin: a dome of crust with a lattice, over a tin wider at
    its top; its name (a dish's) below."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.85, 0.55, 0.3)
    with above_band(cv, 0.68):
        top, base = h * 0.42, h * 0.68
        ctx.move_to(w * 0.08, top)
        ctx.line_to(w * 0.92, top)
        ctx.line_to(w * 0.8, base)
        ctx.line_to(w * 0.2, base)
        ctx.close_path()
        outlined(ctx, (0.7, 0.72, 0.75), (0.35, 0.35, 0.4), 1.5)
        ctx.move_to(w * 0.1, top)
        ctx.curve_to(w * 0.14, h * 0.1, w * 0.86, h * 0.1, w * 0.9, top)
        ctx.close_path()
        outlined(ctx, c, shade(c, 0.5), 1.5)
        ctx.set_source_rgb(*shade(c, 0.55))
        ctx.set_line_width(max(1.0, w / 40))
        for k in (0.35, 0.5, 0.65):
            ctx.move_to(w * k, h * 0.2)
            ctx.line_to(w * k, top)
        ctx.move_to(w * 0.18, h * 0.3)
        ctx.line_to(w * 0.82, h * 0.3)
        ctx.stroke()


def draw_pancake(cv, name, label, colour):
    """A stack of three flat pancakes with syrup running over the top one."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.95, 0.75, 0.45)
    with above_band(cv, 0.7):
        for k, y in enumerate((0.6, 0.46, 0.32)):
            ellipse(ctx, w / 2, h * y, w * (0.44 - 0.02 * k), h * 0.1)
            outlined(ctx, c, shade(c, 0.5), 1.5)
        ellipse(ctx, w / 2, h * 0.3, w * 0.26, h * 0.06)
        ctx.set_source_rgb(0.55, 0.25, 0.05)
        ctx.fill()


def _star_path(ctx, cx, cy, r):
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        (ctx.move_to if k == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()


def draw_star(cv, name, label, colour):
    """A five-pointed star, filled in its colour; with label `open` its
    outline alone, a slot for a star not earned yet, so an earned star and an
    empty slot differ in shape as well as colour."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.8, 0.15)
    r = min(w, h) / 2 - 1
    _star_path(ctx, w / 2, h / 2 + r * 0.08, r)
    if label == "open":
        ctx.set_source_rgb(*c)
        ctx.set_line_width(max(1.5, r / 6))
        ctx.stroke()
        return
    outlined(ctx, c, shade(c, 0.5), max(1.0, r / 10))
    cv.solid(w * 0.35, h * 0.35, w * 0.3, h * 0.3)


def draw_shadow(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / 2 - 1, h / 4)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()


def draw_ring(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.9, 0.2)
    ctx.arc(w / 2, h / 2, min(w, h) / 2 - 3, 0, 2 * math.pi)
    ctx.set_source_rgb(*c)
    # Thin: a ring the game lays over a station (its cooking progress) lets
    # the station's name read through.
    ctx.set_line_width(3)
    ctx.stroke()


def draw_dialring(cv, name, label, colour):
    """A cooking dial's part (its back, its fill, its gleam) as a thin ring
    round a clear centre (label "R W [A]": the ring's radius and line width
    in pixels, its alpha), so every part of one dial draws the same ring,
    whatever its picture's size, and the name of the station it stands over
    reads through its middle."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    try:
        values = [float(v) for v in label.split()]
        r, lw = values[0], values[1]
        alpha = values[2] if len(values) > 2 else 1.0
    except (ValueError, IndexError):
        r, lw, alpha = min(w, h) / 2 - 3, 2.0, 1.0
    c = colour or (0.3, 0.3, 0.3)
    ctx.arc(w / 2, h / 2, max(0.5, min(r, min(w, h) / 2 - lw / 2)), 0, 2 * math.pi)
    ctx.set_source_rgba(*c, alpha)
    ctx.set_line_width(lw)
    ctx.stroke()


def draw_frame(cv, name, label, colour):
    """An avatar's frame: a thick ring inside a clear margin, as a frame
    picture leaves round its ring, so a grid of frames stands apart."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.8, 0.2)
    r = min(w, h) * 0.44
    band = max(1.0, min(w, h) * 0.06)
    ctx.arc(w / 2, h / 2, max(0.5, r - band / 2), 0, 2 * math.pi)
    ctx.set_source_rgb(*c)
    ctx.set_line_width(band)
    ctx.stroke()
    # The band is solid where it crosses the picture's middle lines.
    cv.solid(w / 2 - band, h / 2 - r, 2 * band, band)
    cv.solid(w / 2 - band, h / 2 + r - band, 2 * band, band)
    cv.solid(w / 2 - r, h / 2 - band, band, 2 * band)
    cv.solid(w / 2 + r - band, h / 2 - band, band, 2 * band)


def draw_hand(cv, name, label, colour, finger=0.55):
    """The tutorial's pointing hand: a finger pointing up-left."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    rounded(ctx, w * 0.1, h * (0.57 - finger), w * 0.25, h * finger, w * 0.12)
    rounded(ctx, w * 0.1, h * 0.4, w * 0.8, h * 0.55, w * 0.25)
    outlined(ctx, colour or (1, 0.85, 0.7), (0.35, 0.2, 0.1), 2)


def draw_handpress(cv, name, label, colour):
    """The pointing hand pressing: its finger pushed in, a shade darker, with
    a tap ring round its tip, so a person sees the press against the hand at
    rest."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    ctx.arc(w * 0.225, h * 0.17, w * 0.18, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(3)
    ctx.stroke()
    draw_hand(cv, name, label, colour or (0.9, 0.68, 0.5), finger=0.4)


def draw_tree(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.2, 0.55, 0.25)
    ctx.rectangle(w * 0.42, h * 0.55, w * 0.16, h * 0.45)
    ctx.set_source_rgb(0.45, 0.3, 0.15)
    ctx.fill()
    ctx.arc(w / 2, h * 0.38, min(w * 0.45, h * 0.36), 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.6), 2)


def draw_water(cv, name, label, colour):
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.25, 0.55, 0.85)
    # Light enough that a station's name under it still reads.
    ctx.set_source_rgba(*c, 0.4)
    ctx.paint()
    ctx.set_source_rgba(1, 1, 1, 0.4)
    ctx.set_line_width(2)
    for y in range(8, h, 16):
        ctx.move_to(0, y)
        for x in range(0, w + 20, 20):
            ctx.curve_to(x + 5, y - 4, x + 15, y + 4, x + 20, y)
        ctx.stroke()


def draw_waterlow(cv, name, label, colour):
    """Water in a pan whose rim stands below the top of the water's box: the
    water fills the lower half of its box, the part the pan holds, and the
    rest is clear."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    ctx.save()
    ctx.rectangle(0, h * 0.45, w, h * 0.55)
    ctx.clip()
    draw_water(cv, name, label, colour)
    ctx.restore()


def draw_land(cv, name, label, colour):
    """A world map's ground: green hills over the lower part, sky open."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.35, 0.6, 0.3)
    top = h * 0.45
    ctx.move_to(0, h)
    ctx.line_to(0, top + h * 0.05)
    ctx.curve_to(w * 0.3, top - h * 0.05, w * 0.6, top + h * 0.08, w, top)
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.set_source_rgba(*c, 0.9)
    ctx.fill()


def draw_shop(cv, name, label, colour):
    """A truck's shop on a world map: a little house with its name."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    grey = name.endswith(("Gray.png", "Disable.png"))
    c = (0.6, 0.6, 0.6) if grey else (colour or hashed_colour(name, sat=(0.4, 0.6), val=(0.8, 0.95)))
    roof = h * 0.35
    ctx.move_to(w * 0.05, roof)
    ctx.line_to(w / 2, 2)
    ctx.line_to(w * 0.95, roof)
    ctx.close_path()
    ctx.set_source_rgb(*shade(c, 0.7))
    ctx.fill()
    ctx.rectangle(w * 0.12, roof, w * 0.76, h - roof - 2)
    outlined(ctx, c, shade(c, 0.45), 2)
    text(ctx, label, w / 2, (roof + h) / 2, w * 0.7, (h - roof) * 0.4, colour=(1, 1, 1),
         outline=(0.15, 0.15, 0.15))
    if grey:
        # A padlock in the roof: the shop is not open yet.
        r = roof * 0.3
        cx, cy = w / 2, roof * 0.68
        ctx.set_source_rgb(0.95, 0.85, 0.3)
        ctx.set_line_width(max(1.5, r * 0.25))
        ctx.arc(cx, cy - r * 0.2, r * 0.45, math.pi, 0)
        ctx.stroke()
        rounded(ctx, cx - r * 0.7, cy - r * 0.2, r * 1.4, r * 1.0, r * 0.2)
        outlined(ctx, (0.95, 0.85, 0.3), (0.3, 0.25, 0.1), 1)
    cv.solid(w * 0.12, roof, w * 0.76, h - roof - 2)
    cv.tap = True


def draw_words(cv, name, label, colour):
    """A picture of words (a title, a praise): the text alone."""
    c = colour or (1, 0.85, 0.2)
    text(cv.ctx, label, cv.w / 2, cv.h / 2, cv.w * 0.95, cv.h * 0.8, colour=c, outline=(0.35, 0.1, 0.1))


def draw_blank(cv, name, label, colour):
    """A plain opaque fill: a clipping node's stencil, which is never drawn
    itself (only stencils may have it: assets/stencils.txt)."""
    cv.ctx.set_source_rgb(*(colour or (1, 1, 1)))
    cv.ctx.paint()
    cv.solid()


def draw_clear(cv, name, label, colour):
    """Drawn as nothing, see-through: an overlay over the whole kitchen whose
    own art (a front counter's edge, a shade) the placeholders leave out. The
    `through` look draws the same for a picture the game draws through on
    purpose, which may then move unseen."""


# --- the shop's pictures ---------------------------------------------------------

def draw_ribbon(cv, name, label, colour):
    """A name ribbon: a band with notched tails, its label in white."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.75, 0.15, 0.45)
    tail = min(w * 0.12, h * 0.8)
    ctx.move_to(0, h * 0.2)
    ctx.line_to(tail, h * 0.2)
    ctx.line_to(tail, h - 2)
    ctx.line_to(0, h - 2)
    ctx.line_to(tail * 0.45, h * 0.6)
    ctx.close_path()
    ctx.move_to(w, h * 0.2)
    ctx.line_to(w - tail, h * 0.2)
    ctx.line_to(w - tail, h - 2)
    ctx.line_to(w, h - 2)
    ctx.line_to(w - tail * 0.45, h * 0.6)
    ctx.close_path()
    ctx.set_source_rgb(*shade(c, 0.65))
    ctx.fill()
    top = min(2.0, h * 0.1)
    ctx.rectangle(tail * 0.6, top, w - tail * 1.2, h * 0.78)
    raised(ctx, c, h, (1.15, 0.85), 0.5, 2)
    text(ctx, label, w / 2, h * 0.42, w - tail * 2.2, h * 0.6, colour=(1, 1, 1), outline=shade(c, 0.4))
    cv.solid(tail * 0.6, top, w - tail * 1.2, h * 0.78)


def draw_badge(cv, name, label, colour):
    """A sale badge: a scalloped star with its text."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.9, 0.15, 0.15)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1.5
    points = 16
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.82
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    outlined(ctx, c, shade(c, 0.5), max(1.5, r * 0.06))
    ctx.arc(cx, cy, r * 0.68, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.set_line_width(max(1, r * 0.05))
    ctx.stroke()
    text(ctx, label, cx, cy, r * 1.3, r * 1.0, colour=(1, 0.95, 0.3), outline=shade(c, 0.35))
# Five candy colours, one per kind: the table's candy, its single copy, the
# order icon and the box candy of a kind share the name's last number.
CANDY_COLOURS = ((0.93, 0.33, 0.45), (0.98, 0.66, 0.15), (0.36, 0.72, 0.35), (0.25, 0.6, 0.9),
                 (0.68, 0.4, 0.85))


def _last_number(name, default=0):
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    return int(numbers[-1]) if numbers else default


def draw_candy(cv, name, label, colour):
    """A wrapped sweet: a round middle with stripes and a twisted wrapper end
    at each side, open around it."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or CANDY_COLOURS[_last_number(name) % len(CANDY_COLOURS)]
    cx, cy, r = w / 2, h / 2, min(w * 0.27, h * 0.4)
    for side in (-1, 1):
        ctx.move_to(cx + side * r * 0.8, cy)
        ctx.line_to(cx + side * (w / 2 - 1), cy - r * 0.8)
        ctx.line_to(cx + side * (w / 2 - 1), cy + r * 0.8)
        ctx.close_path()
        outlined(ctx, shade(c, 1.15), shade(c, 0.5), max(1, r * 0.08))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.1))
    ctx.save()
    ctx.arc(cx, cy, r * 0.92, 0, 2 * math.pi)
    ctx.clip()
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(max(1, r * 0.22))
    for k in (-1, 0, 1):
        ctx.move_to(cx + k * r * 0.7 - r, cy + r)
        ctx.line_to(cx + k * r * 0.7 + r, cy - r)
        ctx.stroke()
    ctx.restore()
    if label:
        text(ctx, label, cx, cy, r * 1.5, r * 0.9, colour=(1, 1, 1), outline=shade(c, 0.35))
    k = r * 0.6
    cv.solid(cx - k, cy - k, 2 * k, 2 * k)


def _gem_path(ctx, cx, cy, r):
    """A cut gem's outline: its crown, then the point below."""
    ctx.move_to(cx - r, cy - r * 0.3)
    ctx.line_to(cx - r * 0.55, cy - r * 0.8)
    ctx.line_to(cx + r * 0.55, cy - r * 0.8)
    ctx.line_to(cx + r, cy - r * 0.3)
    ctx.line_to(cx, cy + r)
    ctx.close_path()


def _gem(ctx, cx, cy, r, c):
    _gem_path(ctx, cx, cy, r)
    outlined(ctx, c, shade(c, 0.45), max(1, r * 0.08))
    ctx.move_to(cx - r, cy - r * 0.3)
    ctx.line_to(cx + r, cy - r * 0.3)
    ctx.move_to(cx - r * 0.3, cy - r * 0.3)
    ctx.line_to(cx, cy + r)
    ctx.line_to(cx + r * 0.3, cy - r * 0.3)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(max(1, r * 0.06))
    ctx.stroke()


def draw_gem(cv, name, label, colour):
    """A diamond: a cut gem."""
    c = colour or (0.16, 0.71, 0.96)
    r = min(cv.w, cv.h * 1.1) / 2 - 2
    _gem(cv.ctx, cv.w / 2, cv.h / 2, r, c)
    cv.solid(cv.w / 2 - r * 0.6, cv.h / 2 - r * 0.6, r * 1.2, r * 1.1)


def draw_gems(cv, name, label, colour):
    """A pack of diamonds: a pile that grows with the pack's number."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.16, 0.71, 0.96)
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    n = max(1, min(7, int(numbers[-1]) if numbers else 1))
    rows = [1] if n == 1 else [n - n // 2, n // 2] if n < 5 else [n - 2 - (n - 2) // 2, (n - 2) // 2 + 1, 1]
    rows = [k for k in rows if k > 0]
    r = min(w / (max(rows) * 2 + 0.5), h / (len(rows) * 1.6 + 0.6))
    for i, k in enumerate(rows):
        cy = h - r * 1.1 - i * r * 1.5
        for j in range(k):
            cx = w / 2 + (j - (k - 1) / 2) * r * 1.9
            _gem(ctx, cx, cy, r, c)
    cv.solid(w * 0.2, h * 0.35, w * 0.6, h * 0.5)


def draw_coin(cv, name, label, colour):
    """Coins: a small stack of gold coins."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.95, 0.72, 0.02)
    r = min(w * 0.45, h * 0.42)
    for i, (dx, dy) in enumerate(((-0.35, 0.12), (0.35, 0.12), (0, -0.12))):
        cx, cy = w / 2 + dx * r, h / 2 + dy * r
        ctx.arc(cx, cy, r * 0.62, 0, 2 * math.pi)
        outlined(ctx, c, shade(c, 0.55), max(1, r * 0.07))
        ctx.arc(cx, cy, r * 0.42, 0, 2 * math.pi)
        ctx.set_source_rgb(*shade(c, 0.8))
        ctx.set_line_width(max(1, r * 0.05))
        ctx.stroke()
    cv.solid(w / 2 - r * 0.5, h / 2 - r * 0.5, r, r)


def _heart(ctx, w, h, inset=2):
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    cw, ch = x1 - x0, y1 - y0
    ctx.move_to(x0 + cw / 2, y1)
    ctx.curve_to(x0 - cw * 0.05, y0 + ch * 0.55, x0 + cw * 0.05, y0 - ch * 0.05, x0 + cw / 2, y0 + ch * 0.25)
    ctx.curve_to(x1 - cw * 0.05, y0 - ch * 0.05, x1 + cw * 0.05, y0 + ch * 0.55, x0 + cw / 2, y1)
    ctx.close_path()


def draw_heart(cv, name, label, colour):
    """A heart: filled (a stencil or a heart to fill) or, for "FillUp", its
    outline alone, which stands over the filling heart."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.9, 0.22, 0.21)
    _heart(ctx, w, h, max(2, min(w, h) * 0.04))
    if "FillUp" in name:
        ctx.set_source_rgb(*shade(c, 0.5))
        ctx.set_line_width(max(3, min(w, h) * 0.06))
        ctx.stroke()
        return
    outlined(ctx, c, shade(c, 0.55), max(1.5, min(w, h) * 0.03))
    cv.solid(w * 0.3, h * 0.3, w * 0.4, h * 0.35)


def draw_liquid(cv, name, label, colour):
    """A filling: a liquid with a wave on top whose phase follows the frame's
    number, so the frames loop as a moving surface. The game draws it through
    a clip shaped like what it fills, so it claims no opaque area: outside the
    clip whatever lies under it stays in sight."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.9, 0.22, 0.21)
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    phase = (int(numbers[-1]) if numbers else 0) * 2 * math.pi / 24
    top = h * 0.12
    ctx.move_to(0, h)
    for x in range(0, w + 1, 4):
        ctx.line_to(x, top + math.sin(phase + x * 2 * math.pi / max(w, 1) * 2) * h * 0.04)
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.set_source_rgb(*c)
    ctx.fill()
    # Its wave goes round in 24 frames, and so do the loop's bands.
    frame_ripple(cv, frame_phase(name, "", 24), 24)


def draw_tick(cv, name, label, colour):
    """A claimed mark: a green tick in a white disk."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.26, 0.63, 0.28)
    r = min(w, h) / 2 - 1.5
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, (1, 1, 1), c, max(1.5, r * 0.1))
    ctx.move_to(w / 2 - r * 0.5, h / 2)
    ctx.line_to(w / 2 - r * 0.1, h / 2 + r * 0.4)
    ctx.line_to(w / 2 + r * 0.55, h / 2 - r * 0.45)
    ctx.set_source_rgb(*c)
    ctx.set_line_width(max(2, r * 0.25))
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    cv.solid(w / 2 - r * 0.6, h / 2 - r * 0.6, r * 1.2, r * 1.2)


def draw_flame(cv, name, label, colour):
    """One frame of a flame's loop (label: its frame count; 14 when it gives
    none): it leans and stretches with the frame's phase, and the loop's
    bands cross it, so no two frames that follow each other draw alike."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    phase = frame_phase(name, label, 14)
    lean = math.sin(2 * math.pi * phase) * w * 0.12
    tall = 0.85 + 0.15 * math.cos(2 * math.pi * phase)
    for k, c, a in ((1.0, (1.0, 0.45, 0.05), 0.85), (0.6, (1.0, 0.85, 0.2), 0.95)):
        bw, bh = w * 0.42 * k, h * 0.9 * k * tall
        base = h - 2
        ctx.move_to(w / 2 + lean * k, base - bh)
        ctx.curve_to(w / 2 + bw, base - bh * 0.5, w / 2 + bw, base, w / 2, base)
        ctx.curve_to(w / 2 - bw, base, w / 2 - bw, base - bh * 0.5, w / 2 + lean * k, base - bh)
        ctx.set_source_rgba(*c, a)
        ctx.fill()
    frame_ripple(cv, phase, loop_count(label, 14))


def draw_flamelit(cv, name, label, colour):
    """A flame in its own light (label: its loop's frame count): a glow
    filling its picture behind the flame, flickering bright and dim frame by
    frame, the loop's bands across both, so a
    flame the game shows small, or half off the screen, still draws apart
    frame to frame."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1.0, 0.6, 0.1)
    # The light flickers, bright and dim frame by frame, which is seen where
    # the flame is drawn too small for its bands to show.
    count = loop_count(label, 14)
    bright = round(frame_phase(name, label, 14) * count) % 2 == 0
    rounded(ctx, 0, 0, w, h, min(w, h) * 0.3)
    ctx.set_source_rgba(*c, 0.8 if bright else 0.35)
    ctx.fill()
    draw_flame(cv, name, label, colour)


def draw_lollipop(cv, name, label, colour):
    """A lollipop: a swirl on a stick."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.93, 0.25, 0.48)
    r = min(w, h * 0.62) / 2 - 1
    cy = r + 1
    ctx.rectangle(w / 2 - max(1.5, r * 0.12), cy, max(3, r * 0.24), h - cy - 1)
    ctx.set_source_rgb(0.95, 0.93, 0.88)
    ctx.fill()
    ctx.arc(w / 2, cy, r, 0, 2 * math.pi)
    outlined(ctx, c, shade(c, 0.5), max(1, r * 0.08))
    ctx.set_source_rgba(1, 1, 1, 0.75)
    ctx.set_line_width(max(1, r * 0.14))
    for k in (0.35, 0.7):
        ctx.arc(w / 2, cy, r * k, 0, 1.6 * math.pi)
        ctx.new_sub_path()
    ctx.stroke()
    cv.solid(w / 2 - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2)


def draw_clock(cv, name, label, colour):
    """A clock face with its hands."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.95, 0.6, 0.1)
    r = min(w, h) / 2 - 1.5
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    outlined(ctx, (1, 1, 1), c, max(2, r * 0.18))
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2, h / 2 - r * 0.6)
    ctx.move_to(w / 2, h / 2)
    ctx.line_to(w / 2 + r * 0.45, h / 2)
    ctx.set_source_rgb(0.2, 0.2, 0.2)
    ctx.set_line_width(max(1.5, r * 0.12))
    ctx.stroke()
    cv.solid(w / 2 - r * 0.6, h / 2 - r * 0.6, r * 1.2, r * 1.2)


def draw_dice(cv, name, label, colour):
    """A die's face: a white rounded square with the pips of the name's last
    number (1 to 6)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    n = min(6, max(1, int(numbers[-1]) if numbers else 1))
    s = min(w, h) - 4
    x0, y0 = (w - s) / 2, (h - s) / 2
    rounded(ctx, x0, y0, s, s, s * 0.18)
    outlined(ctx, colour or (0.98, 0.98, 0.98), (0.25, 0.25, 0.3), max(1.5, s * 0.04))
    a, m, b = 0.26, 0.5, 0.74
    pips = {1: [(m, m)], 2: [(a, a), (b, b)], 3: [(a, a), (m, m), (b, b)],
            4: [(a, a), (b, a), (a, b), (b, b)], 5: [(a, a), (b, a), (m, m), (a, b), (b, b)],
            6: [(a, a), (b, a), (a, m), (b, m), (a, b), (b, b)]}[n]
    ctx.set_source_rgb(0.15, 0.15, 0.2)
    for px, py in pips:
        ctx.arc(x0 + px * s, y0 + py * s, s * 0.09, 0, 2 * math.pi)
        ctx.fill()
    cv.solid(x0 + s * 0.1, y0 + s * 0.1, s * 0.8, s * 0.8)


def draw_spinner(cv, name, label, colour):
    """A waiting spinner's frame: twelve dots round a circle, the brightest
    turned on by the name's last number; open in the middle."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    step = int(numbers[-1]) if numbers else 0
    c = colour or (1, 1, 1)
    # Its dots (r * 0.16 wide) inside the picture, however large it is.
    r = min(min(w, h) / 2 - 6, (min(w, h) / 2 - 1) / 1.16)
    for i in range(12):
        t = (i - step) % 12
        ang = i * math.pi / 6 - math.pi / 2
        ctx.arc(w / 2 + r * math.cos(ang), h / 2 + r * math.sin(ang), max(2, r * 0.16), 0,
                2 * math.pi)
        ctx.set_source_rgba(*c, 1.0 - t * 0.07)
        ctx.fill()


def draw_rays(cv, name, label, colour):
    """Light rays behind a reward: see-through beams from the centre, each
    of a length of its own and the first the longest and brightest, so that
    no turn but a whole one draws it alike: a picture the game turns forever
    is seen to turn, at any moment of its turn."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.9, 0.45)
    r = min(w, h) / 2
    beams = 16
    for i in range(beams):
        # (i * 7) % 16 runs through 0..15 once: sixteen lengths, no two alike.
        reach = r if i == 0 else r * (0.55 + 0.4 * ((i * 7) % beams) / beams)
        a = i * 2 * math.pi / beams - math.pi / 2
        ctx.move_to(w / 2, h / 2)
        ctx.arc(w / 2, h / 2, reach, a, a + math.pi / beams)
        ctx.close_path()
        g = cairo.RadialGradient(w / 2, h / 2, 0, w / 2, h / 2, reach)
        g.add_color_stop_rgba(0, *c, 0.75 if i == 0 else 0.55)
        g.add_color_stop_rgba(0.7, *c, 0.45 if i == 0 else 0.3)
        g.add_color_stop_rgba(1, *c, 0)
        ctx.set_source(g)
        ctx.fill()


def draw_ticks(cv, name, label, colour):
    """A scale's marks laid over its bar: five parts, no fill."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    ctx.set_source_rgba(*(colour or (1, 1, 1)), 0.9)
    for i in range(1, 5):
        ctx.rectangle(w * i / 5 - 1.5, h * 0.15, 3, h * 0.7)
    ctx.fill()


def draw_line(cv, name, label, colour):
    """An underline: a thin bar."""
    cv.ctx.rectangle(0, cv.h * 0.25, cv.w, max(1, cv.h * 0.5))
    cv.ctx.set_source_rgb(*(colour or (0.1, 0.1, 0.1)))
    cv.ctx.fill()
def _ribbon(ctx, x, y, w, h, c):
    ctx.set_source_rgb(*c)
    ctx.rectangle(x + w * 0.43, y, w * 0.14, h)
    ctx.fill()


def draw_gift(cv, name, label, colour):
    """A gift box: a body with a ribbon across it, a lid and a bow on top.
    The label "open" (or a name holding "Open") draws the open box: the lid
    tilted off and the inside dark; another label is written on the box."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or hashed_colour(name, sat=(0.5, 0.7), val=(0.8, 0.95))
    rib = (1, 0.85, 0.25)
    opened = label == "open" or "Open" in name
    if label == "open":
        label = ""
    bx, by, bw, bh = w * 0.12, h * 0.42, w * 0.76, h * 0.55
    rounded(ctx, bx, by, bw, bh, min(bw, bh) * 0.08)
    outlined(ctx, c, shade(c, 0.5), max(1, w * 0.025))
    _ribbon(ctx, bx, by, bw, bh, rib)
    lx, ly, lw, lh = w * 0.06, h * 0.3, w * 0.88, h * 0.14
    if opened:
        ctx.set_source_rgb(*shade(c, 0.35))
        ctx.rectangle(bx + 2, by, bw - 4, bh * 0.12)
        ctx.fill()
        ctx.save()
        ctx.translate(w * 0.1, h * 0.3)
        ctx.rotate(-0.5)
        rounded(ctx, 0, -lh, lw * 0.8, lh, lh * 0.3)
        outlined(ctx, shade(c, 1.15), shade(c, 0.5), max(1, w * 0.025))
        ctx.restore()
    else:
        rounded(ctx, lx, ly, lw, lh, lh * 0.3)
        outlined(ctx, shade(c, 1.15), shade(c, 0.5), max(1, w * 0.025))
        _ribbon(ctx, lx, ly, lw, lh, rib)
        for side in (-1, 1):
            ctx.save()
            ctx.translate(w / 2 + side * w * 0.13, ly - h * 0.1)
            ctx.scale(w * 0.13, h * 0.09)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            outlined(ctx, rib, shade(rib, 0.6), max(1, w * 0.02))
    if label:
        text(ctx, label, w / 2, by + bh * 0.55, bw * 0.8, bh * 0.4, colour=(1, 1, 1),
             outline=shade(c, 0.35))
    cv.solid(bx + 2, by + 2, bw - 4, bh - 4)


# Where each cake piece draws in its picture (fractions of the picture's
# height from the bottom, and of its width): the stand, four tiers, cream on
# each tier, then small decorations drawn whole in their own small pictures.
CAKE_PIECES = {
    0: ("stand", 0.07, 0.13, 0.98), 1: ("tier", 0.12, 0.34, 0.86), 2: ("tier", 0.34, 0.56, 0.7),
    3: ("tier", 0.56, 0.76, 0.54), 4: ("tier", 0.76, 0.94, 0.38), 5: ("cream", 0.31, 0.37, 0.88),
    6: ("cream", 0.53, 0.59, 0.72), 7: ("cream", 0.73, 0.79, 0.56), 8: ("cream", 0.91, 0.97, 0.4),
}


def draw_cake(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """One piece of a layered birthday cake, placed with the others at one
    corner: the stand, a tier, a band of cream or the candle at its height in
    the picture; a number from 9 on is a small flower drawn whole."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.97, 0.73, 0.82)
    n = _last_number(name)
    if n not in CAKE_PIECES:
        for k in range(5):
            a = k * 2 * math.pi / 5
            ctx.arc(w / 2 + math.cos(a) * w * 0.22, h / 2 + math.sin(a) * h * 0.22, min(w, h) * 0.2,
                    0, 2 * math.pi)
            outlined(ctx, CANDY_COLOURS[(n + k) % 5], (0.4, 0.2, 0.3), 1)
        ctx.arc(w / 2, h / 2, min(w, h) * 0.14, 0, 2 * math.pi)
        outlined(ctx, (1, 0.9, 0.3), (0.5, 0.4, 0.1), 1)
        k = min(w, h) * 0.25
        cv.solid(w / 2 - k, h / 2 - k, 2 * k, 2 * k)
        return
    kind, lo, hi, width = CAKE_PIECES[n]
    y0, y1 = h * (1 - hi), h * (1 - lo)
    x0, pw = w * (1 - width) / 2, w * width
    if kind == "stand":
        rounded(ctx, x0, y0, pw, y1 - y0, (y1 - y0) / 2)
        outlined(ctx, (0.85, 0.85, 0.9), (0.4, 0.4, 0.5), 2)
    elif kind == "tier":
        rounded(ctx, x0, y0, pw, y1 - y0, min(pw, y1 - y0) * 0.15)
        raised(ctx, c, h, (1.1, 0.9), 0.55, 2)
        ctx.set_source_rgb(*shade(c, 0.7))
        ctx.rectangle(x0 + 3, y0 + (y1 - y0) * 0.55, pw - 6, (y1 - y0) * 0.12)
        ctx.fill()
    elif kind == "cream":
        ctx.set_source_rgb(1, 0.98, 0.94)
        bumps = max(3, int(pw / 18))
        r = pw / bumps / 2
        for k in range(bumps):
            ctx.arc(x0 + r + 2 * r * k, (y0 + y1) / 2, r, 0, 2 * math.pi)
            ctx.fill()
    else:
        ctx.rectangle(x0, y0 + (y1 - y0) * 0.3, pw, (y1 - y0) * 0.7)
        outlined(ctx, (0.4, 0.7, 0.95), (0.2, 0.35, 0.6), 1.5)
        ctx.save()
        ctx.translate(w / 2, y0 + (y1 - y0) * 0.15)
        ctx.scale(pw * 0.4, (y1 - y0) * 0.15)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(1, 0.7, 0.1)
        ctx.fill()
    if kind != "cream" and y1 - y0 > 8:
        cv.solid(x0 + 4, y0 + 2, pw - 8, y1 - y0 - 4)


def draw_candybox(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """The parts of an open candy box, each its own picture of the same size
    laid over the others: 0 the box with its dark inside, 1 the front wall,
    2 the lid with its ribbon, 3 and 4 the left and right dividers; the
    shadow part is a soft shade under the box."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.95, 0.55, 0.7)
    line = max(1.5, w * 0.015)
    if "Shadow" in name:
        draw_shadow(cv, name, "", colour)
        return
    n = _last_number(name)
    if n == 0:
        rounded(ctx, w * 0.05, h * 0.2, w * 0.9, h * 0.75, w * 0.05)
        outlined(ctx, c, shade(c, 0.5), line)
        ctx.set_source_rgb(*shade(c, 0.45))
        ctx.rectangle(w * 0.1, h * 0.25, w * 0.8, h * 0.3)
        ctx.fill()
        cv.solid(w * 0.08, h * 0.22, w * 0.84, h * 0.7)
    elif n == 1:
        rounded(ctx, w * 0.05, h * 0.55, w * 0.9, h * 0.4, w * 0.05)
        outlined(ctx, shade(c, 1.1), shade(c, 0.5), line)
        _ribbon(ctx, w * 0.05, h * 0.55, w * 0.9, h * 0.4, (1, 0.85, 0.25))
        cv.solid(w * 0.08, h * 0.58, w * 0.84, h * 0.34)
    elif n == 2:
        rounded(ctx, w * 0.02, h * 0.1, w * 0.96, h * 0.5, w * 0.05)
        outlined(ctx, shade(c, 1.2), shade(c, 0.5), line)
        _ribbon(ctx, w * 0.02, h * 0.1, w * 0.96, h * 0.5, (1, 0.85, 0.25))
        cv.solid(w * 0.05, h * 0.13, w * 0.9, h * 0.44)
    else:
        x = w * (0.35 if n == 3 else 0.63)
        ctx.rectangle(x, h * 0.25, w * 0.03, h * 0.32)
        ctx.set_source_rgb(*shade(c, 0.8))
        ctx.fill()


def draw_candies(cv, name, label, colour):
    """An order card: a card with the candies it asks for, the label listing
    their kinds (0 to 4, as the candy pictures number them)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.88, 0.7)
    rounded(ctx, 2, 2, w - 4, h - 4, min(w, h) * 0.12)
    outlined(ctx, c, shade(c, 0.55), 2)
    cv.solid(4, 4, w - 8, h - 8)
    kinds = [int(k) for k in label.split() if k.isdigit()]
    for j, kind in enumerate(kinds):
        sub = Canvas(int(w * 0.5), int(h * 0.4))
        draw_candy(sub, "Candy%d" % kind, "", None)
        sub.surface.flush()
        x = w * (0.5 if len(kinds) == 1 else 0.28 + 0.44 * (j % 2)) - sub.w / 2
        y = h * (0.5 if len(kinds) < 3 else 0.3 + 0.4 * (j // 2)) - sub.h / 2
        if len(kinds) == 2:
            y = h * 0.5 - sub.h / 2
        if len(kinds) == 3 and j == 2:
            x = w * 0.5 - sub.w / 2
        ctx.set_source_surface(sub.surface, x, y)
        ctx.paint()


def draw_bowls(cv, name, label, colour):
    """The front rim of a candy's bowl on a table, drawn over the candy's
    lower edge; the label gives the candy's centre in the picture's pixels
    ("x y", top-left origin). Open everywhere else."""
    ctx = cv.ctx
    c = colour or (0.6, 0.4, 0.24)
    try:
        x, y = (float(v) for v in label.split())
    except ValueError:
        x, y = cv.w / 2, cv.h / 2
    ctx.save()
    ctx.translate(x, y + 22)
    ctx.scale(70, 28)
    ctx.arc(0, 0, 1, 0, math.pi)
    ctx.restore()
    ctx.close_path()
    outlined(ctx, shade(c, 1.3), shade(c, 0.55), 2)
    cv.solid(x - 50, y + 26, 100, 14)


def draw_boxcandy(cv, name, label, colour):
    """A candy lying in a box, drawn at its own place in a picture the size
    of the box (the label gives its centre, "x y" in pixels), so the five
    box candies laid over the box fill it side by side."""
    try:
        x, y = (float(v) for v in label.split())
    except ValueError:
        x, y = cv.w / 2, cv.h / 2
    sub = Canvas(int(min(cv.w, 60)), int(min(cv.h, 36)))
    draw_candy(sub, name, "", colour)
    sub.surface.flush()
    cv.ctx.set_source_surface(sub.surface, x - sub.w / 2, y - sub.h / 2)
    cv.ctx.paint()


def piece_box(cv, parts):
    """A piece's centre and size from a label's first four numbers ("x y w
    h", pixels from the top left); the picture's middle half when they do
    not read as numbers."""
    try:
        x, y, pw, ph = (float(v) for v in parts[:4])
    except ValueError:
        x, y, pw, ph = cv.w / 2, cv.h / 2, cv.w * 0.5, cv.h * 0.5
    return x, y, pw, ph


def draw_pieceat(cv, name, label, colour, speckled=False):
    """One piece of a layered dish, drawn at its own place in a picture the
    size of the dish it lies on (the label gives its centre and size, "x y w
    h" in pixels from the top left, then any words it writes across itself,
    "Burnt", optionally after the height of their line and "@X,Y", where they
    stand if not on the piece), so a piece that grows or turns about its own
    point is seen doing so."""
    parts = label.split()
    x, y, pw, ph = piece_box(cv, parts)
    # "@X,Y": the words stand there, clear of the pieces laid over this one
    # (a roll's cream and dollop lie on its middle).
    wx, wy = x, y
    placed = [p for p in parts[4:] if p.startswith("@")]
    if placed:
        parts = [p for p in parts if not p.startswith("@")]
        try:
            wx, wy = (float(v) for v in placed[0][1:].split(","))
        except ValueError:
            pass
    # An optional fifth number: how tall its words' line stands, where the
    # piece's own height would write them too small to read.
    tall = None
    if len(parts) > 5:
        try:
            tall = float(parts[4])
            parts = parts[:4] + parts[5:]
        except ValueError:
            pass
    ctx = cv.ctx
    c = colour or hashed_colour(name)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(pw / 2, ph / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    outlined(ctx, c, shade(c, 0.5), 1)
    if speckled:
        speckle(cv, x, y, pw, ph, c)
    if len(parts) > 4:
        # The words stand on the piece, as wide as the picture allows about
        # it and at least a readable line deep: a small burnt piece (one of
        # a fryer's four) writes "Burnt" over its neighbours too.
        cv.shows = " ".join(parts[4:])
        room = min(wx, cv.w - wx) * 2 * 0.92
        if (wx, wy) == (x, y):
            room = min(max(pw, room), cv.w * 0.92)
        narrowed_text(cv, cv.shows, wx, wy, room, tall or min(max(ph * 0.9, 16), 24, cv.h),
                      outline=(0.55, 0.1, 0.05))


def draw_bitat(cv, name, label, colour):
    """One of many small bits strewn over what they lie on (ice cream in a
    pan), each frame of the family in a place of its own: the label gives
    the box they share ("x y w h" in pixels from the top left), how many
    stand a row and how many there are; the name's number (from 1) picks
    its place, every other row offset by half a place, so a family that
    fades in together is seen as many bits, not one dot."""
    parts = label.split()
    x, y, pw, ph = piece_box(cv, parts)
    try:
        cols, count = max(1, int(parts[4])), max(1, int(parts[5]))
    except (IndexError, ValueError):
        cols, count = 8, 16
    n = (_last_number(name, 1) - 1) % count
    row, col = divmod(n, cols)
    step_x, step_y = pw / (cols + 0.5), ph / math.ceil(count / cols)
    bx = x - pw / 2 + step_x * (col + 0.5 + 0.5 * (row % 2))
    by = y - ph / 2 + step_y * (row + 0.5)
    r = max(4.0, min(step_x, step_y) * 0.4)
    c = colour or hashed_colour(name)
    c = shade(c, (1.0, 0.85, 1.15)[n % 3])
    ellipse(cv.ctx, bx, by, r, r)
    outlined(cv.ctx, c, shade(c, 0.5), 1)


def draw_speckat(cv, name, label, colour):
    """A `pieceat` piece strewn with seeds a pixel apart, light and dark by
    turns (label "x y w h", then any words it writes over them), so a piece
    that jitters by a pixel (jam that simmers in its jar, meat trembling in
    its pan) is seen to: a shift of one pixel either way turns every seed
    over."""
    draw_pieceat(cv, name, label, colour, speckled=True)


def speckle(cv, x, y, pw, ph, c):
    """Seeds a pixel apart, light by turns, over the oval of centre (x, y)
    and size pw x ph drawn in colour c."""
    ctx = cv.ctx
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(max(1.0, pw / 2 - 1), max(1.0, ph / 2 - 1))
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.save()
    ctx.clip()
    ctx.set_source_rgb(*(v + (1 - v) * 0.7 for v in c))
    for py in range(int(y - ph / 2), int(y + ph / 2) + 1):
        for px in range(int(x - pw / 2) + (py % 2), int(x + pw / 2) + 1, 2):
            ctx.rectangle(px, py, 1, 1)
    ctx.fill()
    ctx.restore()


def draw_bag(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A delivery bag: a sack tied at the top with a tag, open around it.
    It stands on the picture's middle, the skeleton's root, so the lower
    half stays open. Its neck starts a fifth down, clear of the top: the
    delivery board's title stands just above the second bag."""
    ctx, w, h = cv.ctx, cv.w, cv.h / 2
    c = colour or (0.72, 0.52, 0.33)
    ctx.move_to(w * 0.38, h * 0.38)
    ctx.curve_to(w * 0.05, h * 0.5, w * 0.05, h * 0.95, w * 0.5, h * 0.95)
    ctx.curve_to(w * 0.95, h * 0.95, w * 0.95, h * 0.5, w * 0.62, h * 0.38)
    ctx.close_path()
    outlined(ctx, c, shade(c, 0.5), max(1.5, w * 0.02))
    ctx.move_to(w * 0.38, h * 0.38)
    ctx.line_to(w * 0.3, h * 0.2)
    ctx.line_to(w * 0.7, h * 0.2)
    ctx.line_to(w * 0.62, h * 0.38)
    ctx.close_path()
    outlined(ctx, shade(c, 1.15), shade(c, 0.5), max(1.5, w * 0.02))
    ctx.rectangle(w * 0.36, h * 0.35, w * 0.28, h * 0.06)
    outlined(ctx, (0.85, 0.2, 0.25), (0.45, 0.1, 0.1), 1.5)
    n = _last_number(name, 1)
    text(ctx, str(n), w / 2, h * 0.7, w * 0.3, h * 0.22, colour=(1, 1, 1), outline=shade(c, 0.35))
    cv.solid(w * 0.25, h * 0.5, w * 0.5, h * 0.38)


def draw_paneltab(cv, name, label, colour):
    """A panel with a tab at its top edge, for a title the game writes there
    in a colour that would not read on the rest of the panel. The label: where
    the tab stands ("left", "right" or "top", the middle), the tab's width and
    height, and its colour in hex (default a dark violet), e.g. "left 200 28"
    or "top 320 60 e6d3f2" (a "#" would start the row's comment)."""
    parts = label.split()
    side = parts[0] if parts else "left"
    try:
        tw, th = float(parts[1]), float(parts[2])
    except (IndexError, ValueError):
        tw, th = cv.w * 0.4, cv.h * 0.25
    tab = parse_colour("#" + parts[3]) if len(parts) > 3 else (0.29, 0.16, 0.43)
    draw_panel(cv, name, "", colour)
    x = {"left": 3, "top": (cv.w - tw) / 2}.get(side, cv.w - 3 - tw)
    rounded(cv.ctx, x, 3, tw, th, min(tw, th) * 0.3)
    outlined(cv.ctx, tab, shade(tab, 0.62), 1.5)


def draw_panelup(cv, name, label, colour):
    """A board's panel that stands on the screen's bottom edge while its
    picture runs below it: the panel in the upper part, the lowest rows
    (the label: how many) open."""
    try:
        below = int(label)
    except ValueError:
        below = 0
    sub = Canvas(cv.w, max(3, cv.h - below))
    draw_panel(sub, name, "", colour)
    sub.surface.flush()
    cv.ctx.set_source_surface(sub.surface, 0, 0)
    cv.ctx.paint()
    cv.opaque = list(sub.opaque)


def draw_sparkle(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """One frame of a sparkle that bursts out and fades: a star whose rays
    grow with the frame's number (1 to 22) and fade out at the end."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.92, 0.45)
    t = min(1.0, _last_number(name, 1) / 22.0)
    alpha = 1.0 if t < 0.6 else max(0.1, (1 - t) / 0.4)
    outer, inner = min(w, h) / 2 * (0.3 + 0.7 * t), min(w, h) / 2 * 0.12
    ctx.move_to(w / 2 + outer, h / 2)
    for k in range(1, 16):
        r = outer if k % 2 == 0 else inner
        a = k * math.pi / 8
        ctx.line_to(w / 2 + math.cos(a) * r, h / 2 + math.sin(a) * r)
    ctx.close_path()
    ctx.set_source_rgba(*c, alpha)
    ctx.fill()


def draw_flames(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A stove's flames: a row of tongues of fire, solid enough to clip by."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 0.55, 0.1)
    tongues = max(3, int(w / 40))
    step = w / tongues
    for k in range(tongues):
        x = step * (k + 0.5)
        ctx.move_to(x - step * 0.45, h)
        ctx.curve_to(x - step * 0.5, h * 0.5, x - step * 0.1, h * 0.4, x, h * 0.05)
        ctx.curve_to(x + step * 0.1, h * 0.4, x + step * 0.5, h * 0.5, x + step * 0.45, h)
        ctx.close_path()
        outlined(ctx, c, shade(c, 0.8), 1)
        ctx.move_to(x - step * 0.2, h)
        ctx.curve_to(x - step * 0.25, h * 0.7, x, h * 0.55, x, h * 0.45)
        ctx.curve_to(x, h * 0.55, x + step * 0.25, h * 0.7, x + step * 0.2, h)
        ctx.close_path()
        ctx.set_source_rgb(1, 0.9, 0.3)
        ctx.fill()


def draw_grill(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A grill's grate: dark bars across a frame, open between them."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.25, 0.25, 0.28)
    rounded(ctx, 2, 2, w - 4, h - 4, min(w, h) * 0.1)
    ctx.set_source_rgb(*c)
    ctx.set_line_width(max(3, h * 0.06))
    ctx.stroke()
    bars = max(3, int(w / 25))
    for k in range(1, bars):
        ctx.move_to(w * k / bars, 4)
        ctx.line_to(w * k / bars, h - 4)
        ctx.set_line_width(max(2, w * 0.012))
        ctx.stroke()


def draw_plate(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A serving plate seen from the side: a white ellipse with its rim."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.98, 0.98, 1)
    ctx.save()
    ctx.translate(w / 2, h * 0.55)
    ctx.scale(w / 2 - 2, h * 0.42)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    outlined(ctx, c, shade(c, 0.6), 2)
    ctx.save()
    ctx.translate(w / 2, h * 0.52)
    ctx.scale(w * 0.32, h * 0.26)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    outlined(ctx, shade(c, 0.94), shade(c, 0.75), 1.5)
    cv.solid(w * 0.2, h * 0.3, w * 0.6, h * 0.5)


def draw_magnifier(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """A magnifying glass: a ring with a handle."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.2, 0.25, 0.35)
    r = min(w, h) * 0.3
    ctx.arc(w * 0.42, h * 0.42, r, 0, 2 * math.pi)
    ctx.set_source_rgba(0.8, 0.95, 1, 0.8)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c)
    ctx.set_line_width(max(2, r * 0.3))
    ctx.stroke()
    ctx.move_to(w * 0.42 + r * 0.75, h * 0.42 + r * 0.75)
    ctx.line_to(w * 0.92, h * 0.92)
    ctx.set_line_width(max(3, r * 0.4))
    ctx.stroke()


def draw_giftpart(cv, name, label, colour):  # noqa: ARG001 (label unused)
    """The parts of a gift box laid over one another at one bottom edge:
    1 the box's back with its dark inside, 2 its front with the ribbon,
    lower so the inside shows above it, 3 the lid with its bow, drawn in the
    top of its picture so it sits on the box."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (0.93, 0.25, 0.48)
    rib = (1, 0.85, 0.25)
    line = max(1.5, w * 0.012)
    n = _last_number(name, 1)
    if n == 1:
        rounded(ctx, 2, 2, w - 4, h - 4, w * 0.04)
        outlined(ctx, shade(c, 0.8), shade(c, 0.45), line)
        ctx.set_source_rgb(*shade(c, 0.35))
        ctx.rectangle(w * 0.06, h * 0.06, w * 0.88, h * 0.2)
        ctx.fill()
        cv.solid(6, 6, w - 12, h - 12)
    elif n == 2:
        rounded(ctx, 2, h * 0.22, w - 4, h * 0.78 - 2, w * 0.04)
        outlined(ctx, c, shade(c, 0.5), line)
        _ribbon(ctx, 2, h * 0.22, w - 4, h * 0.78 - 2, rib)
        cv.solid(6, h * 0.22 + 4, w - 12, h * 0.78 - 10)
    else:
        lh = min(h, w * 0.26)
        rounded(ctx, 2, 2 + lh * 0.45, w - 4, lh * 0.55, lh * 0.15)
        outlined(ctx, shade(c, 1.15), shade(c, 0.5), line)
        _ribbon(ctx, 2, 2 + lh * 0.45, w - 4, lh * 0.55, rib)
        for side in (-1, 1):
            ctx.save()
            ctx.translate(w / 2 + side * w * 0.09, 2 + lh * 0.25)
            ctx.scale(w * 0.09, lh * 0.22)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            outlined(ctx, rib, shade(rib, 0.6), line)
        cv.solid(6, 2 + lh * 0.5, w - 12, lh * 0.45)


def frame_phase(name, label, fallback=8):
    """Where one frame of a frame loop stands in it, from 0 up to 1: the
    name's last number over the loop's frame count (the label; `fallback`
    when it gives none), so each frame of the loop draws apart from the
    others."""
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    count = loop_count(label, fallback)
    return (int(numbers[-1]) % count) / count if numbers else 0.0


def frame_ripple(cv, phase, count, region=None, span=None):
    """The motion of one frame of a frame loop: a light band with a dark one
    behind it, repeated across the picture at a slant and masked by what the
    look drew there, so they lie on its shape alone. Each frame moves them on
    by the same step, 3 pixels or more (a whole number of repeats a loop, so it runs on
    seamlessly), so every pair of frames that follow each other differs over
    all of the shape, light or dark, wherever a part of it is hidden, and no
    two frames of the loop draw the same (ripple_repeats). `region`
    adds the path the bands keep inside (clear of a station's name band, a
    piece's oval; None: the whole picture), `span` is how wide that is (a
    third of it is a repeat's width, from 6 to 24 pixels); a name the look
    writes is kept clear of them."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    if w < 3 or h < 3:
        return
    period = max(6.0, min(24.0, (span or w) / 3.0))
    count = max(1, count)
    step = ripple_repeats(count, period) * period / count
    offset = (phase * count * step) % period
    shape = shape_mask(cv)
    ctx.save()
    (region or (lambda c: c.rectangle(0, 0, w, h)))(ctx)
    caption = cv.caption()
    if caption:
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(*caption)
    ctx.clip()
    ctx.push_group()
    slant = 0.5
    for k in range(-2, int((w + h * slant) / period) + 3):
        x = k * period + offset - h * slant
        for start, width, rgba in ((0.0, 0.4, (1, 1, 1, 0.5)), (0.4, 0.2, (0, 0, 0, 0.3))):
            x0 = x + period * start
            ctx.move_to(x0, 0)
            ctx.line_to(x0 + period * width, 0)
            ctx.line_to(x0 + period * width + h * slant, h)
            ctx.line_to(x0 + h * slant, h)
            ctx.close_path()
            ctx.set_source_rgba(*rgba)
            ctx.fill()
    bands = ctx.pop_group()
    ctx.set_source(bands)
    ctx.mask_surface(shape, 0, 0)
    ctx.restore()


def ripple_repeats(count, period):
    """The repeats a loop of `count` frames moves its bands on by, at least
    3 pixels a frame: one that leaves no two frames of the loop the same
    (none shared with the count: half a repeat a frame, on a small piece's
    6-pixel repeat, would draw every second frame the same), and of those the
    one that moves each frame nearest half a repeat, where the most of the
    shape changes."""
    least = math.ceil(3.0 * count / period)
    if count < 3:
        return least
    return min((m for m in range(least, least + count) if math.gcd(m, count) == 1),
               key=lambda m: abs(2 * (m % count) - count))


# Three times a pixel's cover, at most whole: a see-through look (water, a
# glow) takes the loop's bands at full strength wherever it draws a third.
_BOOSTED = bytes(min(255, 3 * a) for a in range(256))


def shape_mask(cv):
    """An alpha mask of what the picture has drawn so far, its faint parts
    made stronger, so a motion laid through it lies on the shape alone and
    shows as well on a see-through look as on a solid one."""
    cv.surface.flush()
    data = bytes(cv.surface.get_data())
    stride = cv.surface.get_stride()
    mask_stride = cairo.ImageSurface.format_stride_for_width(cairo.FORMAT_A8, cv.w)
    pad = bytes(mask_stride - cv.w)
    rows = b"".join(data[y * stride + 3:y * stride + 4 * cv.w:4].translate(_BOOSTED) + pad
                    for y in range(cv.h))
    return cairo.ImageSurface.create_for_data(bytearray(rows), cairo.FORMAT_A8, cv.w, cv.h, mask_stride)


def loop_count(label, fallback=8):
    """A loop's frame count as a look's label gives it (`fallback` when it
    gives none)."""
    try:
        return max(1, int(label))
    except (TypeError, ValueError):
        return fallback


def looped(draw, top=lambda cv: cv.h * 0.6):
    """A look whose frames play a loop: the look itself with the loop's
    ripple (oil or water rippling, noodles turning in their water), kept
    above `top` (by default its upper part, clear of the name a station under
    it writes low; a station's name band under an oil). The label is the
    loop's frame count, then the text the look writes, if any (a machine's or
    an icon's name)."""
    def drawing(cv, name, label, colour):
        count, _, text = label.partition(" ")
        draw(cv, name, text, colour)
        if text.strip():
            cv.shows = " ".join(text.split())
        frame_ripple(cv, frame_phase(name, count), loop_count(count),
                     lambda ctx: ctx.rectangle(0, 0, cv.w, top(cv)))
    return drawing


def tone_ring(c, count):
    """`count` tones about colour c, any two of which differ by a fifth of
    the scale or more in a channel (points of a lattice three deep a
    channel), the brightest first: the ring a `toneloop` steps through."""
    d = 0.2
    levels = [[min(max(v, d), 1 - d) + k * d for k in (-1, 0, 1)] for v in c]
    tones = sorted(((r, g, b) for r in levels[0] for g in levels[1] for b in levels[2]),
                   key=lambda t: -(0.3 * t[0] + 0.59 * t[1] + 0.11 * t[2]))
    # Every other tone of the lattice first, so the ring keeps to the
    # colour's middle ones while the count is small.
    ordered = tones[1::2] + tones[0::2]
    return [ordered[k % len(ordered)] for k in range(count)]


def draw_toneloop(cv, name, label, colour):
    """One frame of a loop whose every pixel steps through a ring of tones
    (tone_ring), one step a frame, laid in slanted bands that slide a band a
    frame: any two frames of the loop differ at every pixel it draws, by a
    fifth of the scale in a channel, so a loop the game shrinks to a third
    (a pan's oil as it cooks away) or plays on a narrow stream is still seen
    to move wherever it shows. The pool fills its picture but a pixel's
    rim."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    count = loop_count(label, 8)
    step = round(frame_phase(name, label) * count)
    tones = tone_ring(colour or hashed_colour(name), count)
    ctx.save()
    ctx.set_antialias(cairo.ANTIALIAS_NONE)
    rounded(ctx, 1, 1, max(1, w - 2), max(1, h - 2), min(w, h) * 0.3)
    ctx.clip()
    band, slant = 3, 0.5
    for k in range(-int(h * slant / band) - 2, int(w / band) + 3):
        x = k * band
        ctx.move_to(x, 0)
        ctx.line_to(x + band, 0)
        ctx.line_to(x + band + h * slant, h)
        ctx.line_to(x + h * slant, h)
        ctx.close_path()
        ctx.set_source_rgb(*tones[(k + step) % count])
        ctx.fill()
    ctx.restore()


def draw_pieceatloop(cv, name, label, colour):
    """One frame of a loop laid as a `pieceat` (label "x y w h N": the
    piece's centre and size, then the loop's frame count): the piece with the
    loop's ripple across it."""
    parts = label.split()
    draw_pieceat(cv, name, " ".join(parts[:4]), colour)
    x, y, pw, ph = piece_box(cv, parts)
    count = parts[4] if len(parts) > 4 else ""

    def oval(ctx):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(max(1.0, pw / 2), max(1.0, ph / 2))
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
    frame_ripple(cv, frame_phase(name, count), loop_count(count), oval, min(pw, ph))


def draw_ringloop(cv, name, label, colour):
    """One frame of a bubble that swells and pops: a round-cornered blob
    that grows with the frame's phase, cut into six slices of a light, a mid
    and a dark shade of the row's colour that turn on by one slice a frame.
    Every frame so draws apart from the one before over nearly all of the
    picture, at whatever small size a pan draws it and under whatever tint
    it is given. It is half see-through, so it covers none of the food
    it fries over."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    c = colour or (1, 1, 1)
    numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
    turn = int(numbers[-1]) % 3 if numbers else 0
    side = (min(w, h) - 2) * (0.85 + 0.15 * frame_phase(name, label))
    ctx.save()
    rounded(ctx, (w - side) / 2, (h - side) / 2, side, side, side * 0.3)
    ctx.clip()
    shades = (1.0, 0.5, 0.12)
    for k in range(6):
        a0 = k * math.pi / 3
        ctx.move_to(w / 2, h / 2)
        ctx.arc(w / 2, h / 2, side, a0, a0 + math.pi / 3)
        ctx.close_path()
        ctx.set_source_rgba(*(v * shades[(k + turn) % 3] for v in c), 0.45)
        ctx.fill()
    ctx.restore()


def draw_eyeblink(cv, name, label, colour):
    """One frame of an eye's blink (label: the frames of the blink, and
    `sheer` for eyes drawn three quarters opaque): an eye whose lid, in the
    row's colour, comes down over it to the middle frame and goes up again."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    words = label.split()
    sheer = "sheer" in words
    phase = frame_phase(name, " ".join(x for x in words if x != "sheer"))
    # Open at the first frame, shut at the middle one, half open on the way
    # up again: the lid comes down faster than it goes up.
    shut = 2 * phase if phase <= 0.5 else 1.2 * (1 - phase)
    if sheer:
        ctx.push_group()
    for side in (-1, 1):
        cx, cy, rx, ry = w / 2 + side * w * 0.24, h / 2, w * 0.2, h * 0.42
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(0.98, 0.98, 0.96)
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        ctx.arc(cx, cy, min(rx, ry) * 0.55, 0, 2 * math.pi)
        ctx.set_source_rgb(0.15, 0.12, 0.1)
        ctx.fill()
        ctx.rectangle(cx - rx, cy - ry, 2 * rx, 2 * ry * shut)
        ctx.set_source_rgb(*(colour or (0.8, 0.6, 0.45)))
        ctx.fill()
        ctx.restore()
    if sheer:
        # Three quarters opaque: a name the eyes look about over still reads.
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.75)


def drawn_above(cv, draw, name, label, colour):
    """Draws `draw` above the picture's lowest FOOT pixels (the label: "FOOT
    NAME"), that part left clear; the name it writes and shows is NAME."""
    parts = label.split(maxsplit=1)
    try:
        foot = float(parts[0])
    except (IndexError, ValueError):
        foot = 0.0
    full = cv.h
    cv.h = max(1, int(full - foot))
    try:
        draw(cv, name, parts[1] if len(parts) > 1 else "", colour)
    finally:
        cv.h = full
    cv.shows = " ".join(parts[1].split()) if len(parts) > 1 else ""


def draw_machineabove(cv, name, label, colour):
    """A `machinetop` whose foot stands below the screen's edge by FOOT
    pixels (the label: "FOOT NAME"): its body is drawn above that, the part
    of the picture past the edge left clear, so all of it that is drawn is
    seen (truck 5's popcorn machine)."""
    drawn_above(cv, draw_machinetop, name, label, colour)


def draw_shopabove(cv, name, label, colour):
    """A map's `shop` whose lowest FOOT pixels stay clear (the label: "FOOT
    NAME"): its house stands in the upper part of its picture, clear of a
    hub button that stands over the picture's foot, so a finger tells the
    two apart (world 8's steak shop and the mini game's button)."""
    drawn_above(cv, draw_shop, name, label, colour)


def draw_arrowabove(cv, name, label, colour):
    """An `arrow` whose lowest FOOT pixels stay clear (the label: "FOOT
    <" or "FOOT >"): the arrow stands in the upper part of its picture, clear
    of a hub button that stands over the picture's foot (world 4's
    previous-world arrow and the mini game's button). It writes no name."""
    drawn_above(cv, draw_arrow, name, label, colour)
    cv.shows = ""


def draw_bowlabove(cv, name, label, colour):
    """A `bowl` whose lowest FOOT pixels stay clear (the label: "FOOT"): for
    a figure whose box the game centres below the screen's edge, so the part
    of it that is drawn stands on the screen (truck 35's Boo bowl)."""
    drawn_above(cv, draw_bowl, name, label, colour)


def draw_hotglow(cv, name, label, colour):
    """An oven's heat through its shut door: a strong glow, near solid at its
    middle, so its pulse (fading down and up) is plain to see. A label "x y w
    h" (pixels from the top left) puts its oval there, in a picture the size
    of the machine it lights, clear of the name the machine writes, and lights
    it evenly nearly to its rim, as what it lights lies over its middle (the
    heat about the bread in truck 6's oven, the light over truck 9's rolls)."""
    c = colour or (0.9, 0.2, 0.1)
    try:
        box = tuple(float(v) for v in label.split()[:4])
    except ValueError:
        box = ()
    if len(box) == 4:
        oval_glow(cv, c, ((0, 0.9), (0.8, 0.8), (1, 0)), box)
    else:
        oval_glow(cv, c, ((0, 0.9), (0.6, 0.6), (1, 0)))


def oval_glow(cv, c, stops, box=None):
    """A glow filling the picture's oval, or that of the box (x, y, w, h: its
    centre and size), its alpha going out from the middle through the (share
    of the radius, alpha) stops."""
    ctx = cv.ctx
    x, y, w, h = box or (cv.w / 2, cv.h / 2, cv.w, cv.h)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(w / 2, h / 2)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    for at, alpha in stops:
        g.add_color_stop_rgba(at, *c, alpha)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


# Looks whose label column is data for the drawing, not text to show.
DATA_LABELS = ("dialring", "candies", "bowls", "boxcandy", "panelup", "piece", "star", "pieceat", "speckat", "bitat", "breadat", "glowat", "lampat", "iconat", "paneat", "hotglow", "lockat", "kitchenwell", "machinewell", "stationvent",
               "waterloop", "oilloop", "glowloop", "breadloop", "toppingloop", "bowlloop",
               "breadinpanloop", "decorloop", "pieceatloop", "toneloop", "ringloop", "eyeblink", "machineabove", "shopabove", "arrowabove",
               "flame", "appleloop", "machineloop", "iconloop", "waterlowloop", "decorlowloop", "wheelloop", "bowlabove", "web", "sign",
               "strip", "beamloop", "flamelit")


DRAWINGS = {
    "box": draw_box, "background": draw_background, "cover": draw_cover, "backdrop": draw_backdrop,
    "kitchen": draw_kitchen, "kitchenwell": draw_kitchenwell, "machinewell": draw_machinewell, "counter": draw_counter, "desk": draw_desk, "strip": draw_strip, "panel": draw_panel, "glasspanel": draw_glasspanel,
    "bubble": draw_bubble, "sign": draw_sign, "button": draw_button, "footbutton": draw_footbutton, "bar": draw_bar, "icon": draw_icon, "disc": draw_disc, "iconleft": draw_iconleft, "icontop": draw_icontop, "padicon": draw_padicon,
    "arrow": draw_arrow, "lock": draw_lock, "dim": draw_dim,
    "rim": draw_rim, "rimup": draw_rimup, "rimleft": draw_rimleft, "decor": draw_decor, "tool": draw_tool, "skull": draw_skull, "ghost": draw_ghost, "plane": draw_plane, "boat": draw_boat, "cat": draw_cat, "spider": draw_spider, "web": draw_web, "cow": draw_cow, "fence": draw_fence, "post": draw_post, "station": draw_station, "stationpane": draw_stationpane, "stationvent": draw_stationvent, "machine": draw_machine, "machinetop": draw_machinetop, "machinemid": draw_machinemid, "stationmid": draw_stationmid, "stationtop": draw_stationtop, "stationtopleft": draw_stationtopleft, "stationfootleft": draw_stationfootleft, "stationgrate": draw_stationgrate, "waterlow": draw_waterlow, "breadinpan": draw_breadinpan, "stationmidleft": draw_stationmidleft, "donut": draw_donut,
    "glass": draw_glass, "glassjuice": draw_glassjuice, "bowl": draw_bowl, "bowlmid": draw_bowlmid, "bread": draw_bread, "breadsolid": draw_breadsolid, "breadlow": draw_breadlow, "breadhigh": draw_breadhigh, "breadat": draw_breadat, "apple": draw_apple,
    "topping": draw_topping, "broth": draw_broth, "figure": draw_figure, "glow": draw_glow, "shadow": draw_shadow,
    "ring": draw_ring, "dialring": draw_dialring, "frame": draw_frame, "hand": draw_hand, "handpress": draw_handpress, "tree": draw_tree, "water": draw_water,
    "halo": draw_halo, "oil": draw_oil, "piece": draw_piece, "pie": draw_pie, "nacho": draw_nacho,
    "pancake": draw_pancake, "star": draw_star,
    "prize": draw_prize,
    **{look: (lambda shape: lambda cv, n, l, c: draw_prizeshape(cv, n, l, c, shape))(shape)
       for look, shape in (("prizeclock", "clock"), ("prizecoin", "coin"), ("prizeflame", "flame"),
                           ("prizeguest", "guest"), ("prizepot", "pot"), ("prizeserve", "serve"),
                           ("prizecut", "gem"))}, "ticket": draw_ticket, "numbered": draw_numbered,
    "land": draw_land, "shop": draw_shop, "words": draw_words, "blank": draw_blank, "clear": draw_clear, "through": draw_clear,
    "edges": draw_edges,
    "ribbon": draw_ribbon, "badge": draw_badge, "gem": draw_gem, "gems": draw_gems, "coin": draw_coin,
    "heart": draw_heart, "liquid": draw_liquid, "tick": draw_tick, "flame": draw_flame, "flamelit": draw_flamelit,
    "lollipop": draw_lollipop, "gift": draw_gift, "clock": draw_clock, "rays": draw_rays,
    "line": draw_line, "ticks": draw_ticks,
    "candy": draw_candy, "cake": draw_cake,
    "candybox": draw_candybox, "candies": draw_candies, "bowls": draw_bowls,
    "boxcandy": draw_boxcandy, "pieceat": draw_pieceat, "speckat": draw_speckat, "bitat": draw_bitat, "glowat": draw_glowat, "lampat": draw_lampat, "iconat": draw_iconat, "paneat": draw_paneat, "lockat": draw_lockat, "bag": draw_bag, "panelup": draw_panelup, "paneltab": draw_paneltab, "sparkle": draw_sparkle,
    "flames": draw_flames, "grill": draw_grill, "plate": draw_plate, "magnifier": draw_magnifier,
    "giftpart": draw_giftpart, "dice": draw_dice, "spinner": draw_spinner,
    **{base + "loop": looped(draw) for base, draw in (
        ("water", draw_water), ("glow", draw_glow), ("bread", draw_bread), ("topping", draw_topping),
        ("bowl", draw_bowl), ("breadinpan", draw_breadinpan), ("decor", draw_decor),
        ("apple", draw_apple), ("machine", draw_machine), ("icon", draw_icon))},
    "waterlowloop": looped(draw_waterlow, lambda cv: cv.h),
    "beamloop": looped(draw_beam, lambda cv: cv.h),
    "decorlowloop": looped(draw_decor, lambda cv: cv.h),
    "wheelloop": looped(draw_ring, lambda cv: cv.h),
    "oilloop": looped(draw_oil, lambda cv: cv.h - (station_band(cv.h) if cv.h > 24 else cv.h * 0.45) - 2),
    "pieceatloop": draw_pieceatloop, "toneloop": draw_toneloop,
    "ringloop": draw_ringloop, "eyeblink": draw_eyeblink, "machineabove": draw_machineabove, "shopabove": draw_shopabove,
    "arrowabove": draw_arrowabove, "bowlabove": draw_bowlabove,
    "hotglow": draw_hotglow, "glowdisc": draw_glowdisc,
}


# Looks that draw a frame of a loop by its phase (its last number over the
# loop's frame count), so the frames a kitchen plays draw apart.
FRAME_LOOKS = tuple(sorted({look for look in DRAWINGS if look.endswith("loop")} |
                           {"eyeblink", "flame", "flamelit", "liquid"}))

# Looks drawn without a name when their row gives no label.
UNLABELLED = ("background", "backdrop", "kitchen", "counter", "desk", "strip", "glow", "shadow", "ring", "dialring",
              "hand", "handpress", "tree", "water", "land", "bar", "topping", "blank", "panel", "bubble", "lock",
              "dim", "decor", "fence", "post", "edges", "gem", "gems", "coin", "heart", "liquid",
              "tick", "flame", "lollipop", "gift", "clock", "rays", "line", "ticks", "candy", "cake",
              "candybox", "pieceat", "speckat", "glowat", "lampat", "paneat", "lockat", "bag", "sparkle", "flames", "grill", "plate", "magnifier", "giftpart",
              "halo", "oil", "star", "nacho", "paneltab", "skull", "ghost", "plane", "boat", "cat",
              "spider", "cow", "waterloop", "oilloop", "glowloop",
              "breadloop", "toppingloop", "bowlloop", "breadinpanloop", "decorloop", "pieceatloop",
              "ringloop", "toneloop", "eyeblink", "hotglow", "appleloop", "waterlowloop", "decorlowloop", "wheelloop",
              "beamloop", "flamelit", "glowdisc")


def look_and_label(looks, name):
    """The look a name is drawn in and the text drawn on it."""
    row = match(looks, name)
    look = row.look if row else "box"
    label = row.label if row else ""
    named = getattr(looks, "names", {}).get(name)
    if named and name in getattr(looks, "dishes", {}):
        # A dish's icon always reads its name: an order bubble shows it.
        label = named
    elif label == "-":
        label = ""
    elif named:
        # A dish or item picture reads the name its truck's tables give it.
        label = named
    elif not label and look not in UNLABELLED:
        label = readable(name)
        if look == "shop":
            # A locked shop (its grey picture) reads the shop's name; its
            # padlock says it is locked.
            label = re.sub(r"\s+(Disable|Gray)$", "", label)
    if "#" in label:
        # One row for a numbered family: "#" stands for the name's last number.
        numbers = re.findall(r"\d+", name.rsplit(".", 1)[0])
        label = label.replace("#", numbers[-1] if numbers else "")
    return row, look, label


# An order bubble of three dishes fits each icon to this height (the bubble's
# own scale is 1): a dish's name must read at that size.
BUBBLE_DISH_HEIGHT = 62
DISH_NAME_PX = 9.0  # the least height of a capital of a dish's name there
# A dish whose name does not read so under its part chips, whole or with its
# joining words dropped, writes it down to this.
DISH_NAME_LEAST_PX = 8.0
# The heights of a capital of a dish's part marks there, largest first: its
# chips take the largest that leaves its name room to read below them.
CHIP_MARK_PX = (9.0, 8.0, 7.0, 6.5)
CHIP_GAP = 2  # between two chips, in the icon's pixels
CHIP_MIN_SQUEEZE = 0.75  # the narrowest a chip's mark is drawn
# Words that join a dish's parts in its name, left out of a name too long to
# read otherwise ("Ribs With Mint Dip,Avacado And Fries").
JOINING_WORDS = {"with", "and", "&"}
DISH_FONT = "DejaVu Sans Condensed"
MIN_SQUEEZE = 0.72  # the narrowest a name is drawn, of its natural width
# A dish's name that reads in a bubble no other way, its widest line only
# narrower still ("Cabbage Grapes"), is narrowed down to this.
DISH_MIN_SQUEEZE = 0.66


def _lines_of(words, k):
    """Every way of writing `words` on k lines, in order."""
    if k == 1:
        yield [" ".join(words)]
        return
    for i in range(1, len(words) - k + 2):
        for rest in _lines_of(words[i:], k - 1):
            yield [" ".join(words[:i])] + rest


def _name_layout(cv, label, top, least_px, shorten):
    """The best way to write a dish's name below `top`: (key, words written,
    layout); with `shorten`, a name that reads so only without its joining
    words is written without them; narrower letters only where no way reads
    otherwise."""
    words = label.split()
    short = [word for word in words if word.lower() not in JOINING_WORDS]
    for narrowest in (MIN_SQUEEZE, DISH_MIN_SQUEEZE):
        chosen, written = _dish_layout(cv, words, narrowest, top, least_px), words
        if shorten and short and short != words and not chosen[0][0]:
            shorter = _dish_layout(cv, short, narrowest, top, least_px)
            if shorter[0] > chosen[0]:
                chosen, written = shorter, short
        if chosen[0][0]:
            break
    return chosen[0], written, chosen


def dish_face(cv, label, chips):
    """A dish's icon as an order shows it: a chip per part along its top, in
    the part's colour with its mark (as the part's storage and plate part
    are drawn), and its name below them on one to four lines. The chips are
    as large as leaves the name reading in a three-dish order bubble (never
    smaller than CHIP_MARK_PX's last); the name is never cut. Returns the
    words written."""
    words = label.split()
    plans = [_chip_plan(cv, chips, px) for px in CHIP_MARK_PX] if chips else [None]
    # Chips that fit across the icon unnarrowed, or the smallest.
    plans = [plan for plan in plans[:-1] if not plan or plan[4]] + plans[-1:]
    best = None
    # Letters that read at a glance first (a kitchen in play holds its order
    # names to them), then its whole name (the joining words dropped only
    # where it reads no other way), then the larger chips.
    for least_px, shorten, plan in [(px, shorten, plan) for px in (DISH_NAME_PX, DISH_NAME_LEAST_PX)
                                    for shorten in (False, True) for plan in plans]:
        top = plan[0] + 1 if plan else 0
        key, written, layout = _name_layout(cv, label, top, least_px, shorten) if words else \
            ((True,), [], None)
        best = (plan, written, layout)
        if key[0]:
            break
    plan, written, layout = best
    if plan:
        _draw_chips(cv, plan)
    if layout:
        _write_dish_name(cv, *layout[1:])
    return " ".join(written)


def _chip_plan(cv, chips, px):
    """Where a dish's chips go with marks whose capitals are `px` high in a
    three-dish bubble: (band foot, font size, squeeze, [(x, w, mark, rgb)],
    whether they fit unnarrowed)."""
    ctx = cv.ctx
    scale = min(1.0, BUBBLE_DISH_HEIGHT / cv.h)
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(100)
    size = px / (ctx.text_extents("H").height / 100) / scale
    ctx.set_font_size(size)
    # Room around the mark for its colour to show as plainly as its letters.
    high = size * 1.45
    natural = [ctx.text_extents(mark).x_advance for mark, _ in chips]
    room = cv.w - 2 - CHIP_GAP * (len(chips) - 1)
    pad = size * 0.8
    squeeze = 1.0
    total = sum(max(high, t + pad) for t in natural)
    if total > room:
        # Narrower letters first, then narrower chips (never under their height's
        # share that still rounds them).
        squeeze = max(CHIP_MIN_SQUEEZE, min(1.0, (room - pad * len(chips)) / max(1.0, sum(natural))))
    widths = [max(high * 0.8, t * squeeze + pad) for t in natural]
    fits = squeeze == 1.0 and sum(widths) <= room
    k = min(1.0, room / sum(widths))
    widths = [wd * k for wd in widths]
    x = (cv.w - sum(widths) - CHIP_GAP * (len(chips) - 1)) / 2
    placed = []
    for (mark, rgb), wd in zip(chips, widths):
        placed.append((x, wd, mark, rgb))
        x += wd + CHIP_GAP
    return (1 + high, size, squeeze, placed, fits)


def _draw_chips(cv, plan):
    ctx = cv.ctx
    foot, size, squeeze, placed, _ = plan
    high = foot - 1
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    for x, wd, mark, rgb in placed:
        rounded(ctx, x, 1, wd, high, high / 2)
        outlined(ctx, rgb, (0.1, 0.1, 0.1), max(1.0, size / 9))
        ctx.set_font_size(size)
        ext = ctx.text_extents(mark)
        ctx.save()
        ctx.translate(x + wd / 2 - (ext.x_bearing + ext.width / 2) * squeeze,
                      1 + high / 2 - ext.y_bearing - ext.height / 2)
        ctx.scale(squeeze, 1)
        ctx.move_to(0, 0)
        ctx.text_path(mark)
        ctx.restore()
        ctx.set_source_rgb(0.1, 0.1, 0.1)
        ctx.set_line_width(max(1.0, size / 6))
        ctx.stroke_preserve()
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    cv.chips = [(mark, rgb, (x, 1, wd, high)) for x, wd, mark, rgb in placed]


def _dish_layout(cv, words, narrowest, top, least_px=DISH_NAME_PX):
    """The best way to write a dish's words below `top` (its chips' foot),
    its lines narrowed down to `narrowest` of their width at the most: (its
    key, lines, size, squeeze, capital share of the size, scale in a
    three-dish bubble)."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    ctx.select_font_face(DISH_FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(100)
    cap = ctx.text_extents("H").height / 100
    scale = min(1.0, BUBBLE_DISH_HEIGHT / h)
    least = least_px / (cap * scale)
    most = max(least, min(h * 0.3, 24))
    room = w * 0.98
    best = None
    for k in range(1, min(4, len(words)) + 1):
        for lines in _lines_of(words, k):
            widest = max(ctx.text_extents(line).x_advance for line in lines) / 100 or 0.01
            # The lines fill the room below the chips.
            size = min(most, (h - 2 - top) / (1.05 * k))
            # A line too wide is narrowed (down to `narrowest` of its width)
            # before its letters get smaller.
            squeeze = min(1.0, room / (widest * size))
            if squeeze < narrowest:
                size, squeeze = room / (widest * narrowest), narrowest
            # Of the ways that reach the least size, the least narrowed and
            # then the fewest lines; of the others, the largest letters.
            key = (True, squeeze >= 0.85, -k, size) if size >= least else (False, size)
            if best is None or key > best[0]:
                best = (key, lines, size, squeeze)
    return best + (cap, scale)


def _write_dish_name(cv, lines, size, squeeze, cap, scale):
    """Writes a dish's name's lines along its icon's foot; returns the top of
    the highest."""
    ctx, w, h = cv.ctx, cv.w, cv.h
    cv.name_size = size * cap * scale  # a capital's height in a three-dish bubble
    ctx.select_font_face(DISH_FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    asc, desc = ctx.font_extents()[:2]
    step = size * 1.05
    top = h - 2 - step * len(lines)
    highest = h
    for i, line in enumerate(lines):
        ext = ctx.text_extents(line)
        x = max(-ext.x_bearing * squeeze, (w - ext.x_advance * squeeze) / 2)
        y = top + i * step + (step + asc - desc) / 2
        pad = max(1.0, size / 7) / 2
        highest = min(highest, y + ext.y_bearing - pad)
        ctx.captions.append((x + ext.x_bearing * squeeze - pad, y + ext.y_bearing - pad,
                             ext.width * squeeze + 2 * pad, ext.height + 2 * pad))
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(squeeze, 1)
        ctx.move_to(0, 0)
        ctx.text_path(line)
        ctx.restore()
        ctx.inks.append(((1, 1, 1), (0.1, 0.1, 0.1)))
        ctx.capitals.append(cap * size)
        ctx.set_source_rgb(0.1, 0.1, 0.1)
        ctx.set_line_width(max(1.0, size / 7))
        ctx.stroke_preserve()
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    return highest


def ingredient_colour(part):
    """The colour of an ingredient no ingredients row gives a look."""
    return hashed_colour(part.lower(), sat=(0.55, 0.95), val=(0.55, 0.95))


def dish_chips(looks, name):
    """(mark, colour) of each part of a dish's icon: its ingredient's row's,
    or for a part no row gives (a table fixture's) its initial and a colour
    of its name."""
    truck, ids = getattr(looks, "parts", {}).get(name, (0, []))
    names = getattr(looks, "dishes", {}).get(name, [])
    table = getattr(looks, "ingredients", None)
    chips = []
    for k, part in enumerate(names):
        row = table.of_item(truck, ids[k]) if table and k < len(ids) else None
        chips.append((row.mark, row.rgb()) if row else
                     (part.strip()[:1].upper() or "?", ingredient_colour(part)))
    return chips


# Burnt food: a picture in a food look whose row's label is "Burnt" writes
# the word across its shape, so a person reads that it is burnt, not only a
# dark piece.
FOOD_LOOKS = ("bread", "breadlow", "breadhigh", "breadinpan", "topping", "donut", "nacho", "glass", "glassjuice", "bowl",
              "apple", "pancake", "pie", "piece", "water", "waterlow")


def is_burnt(look, label):
    return look in FOOD_LOOKS and label.strip().lower() == "burnt"


# Where the word stands in each look's picture (its middle, its height as
# shares of the picture's): over the food's shape.
BURNT_WORD_AT = {"breadinpan": (0.7, 0.4), "breadhigh": (0.17, 0.3), "nacho": (0.35, 0.28)}


def burnt_word(cv, name, look):
    """"Burnt" across a burnt piece's shape; of a pan's chips (each a
    pan-sized picture of its own) the last, drawn over the others, writes it
    over them all."""
    if look == "nacho" and _last_number(name) % 15 != 14:
        return
    cy, tall = BURNT_WORD_AT.get(look, (0.42, 0.8))
    narrowed_text(cv, "Burnt", cv.w / 2, cv.h * cy, cv.w * 0.92, min(cv.h * tall, 24),
                  outline=(0.55, 0.1, 0.05))
    cv.shows = "Burnt"


# A station's label may begin with the span of its width, in pixels, its
# name is written within ("36-78 Cookies"), where a picture its kitchen lays
# over one side of it hides the rest of its band (truck 6's grill over the
# cookie plate's left part, truck 21's rim post over its pan's left edge,
# truck 9's cooking dial over its toaster's top left corner, truck 24's back
# skewer over its griller's top left).
NAME_SPAN = re.compile(r"^(\d+)-(\d+)\s+(\S.*)$")
NAME_SPAN_LOOKS = ("station", "stationmidleft", "stationtop", "stationfootleft", "machinetop")


# Where a row's label writes its ingredient's name: "@", alone or as a data
# label's word ("45 28 76 20 17 @").
INGREDIENT_NAME = re.compile(r"(?<!\S)@(?!\S)")


def row_ingredient(looks, row):
    """The ingredient a looks row's colour column names ("35:Olives"), or None
    for a plain colour; a name its ingredients table lacks is a fault."""
    if not row or not ingredient_table.REFERENCE.match(row.colour or ""):
        return None
    found = getattr(looks, "ingredients", ingredient_table.Table()).named(row.colour)
    if not found:
        raise LooksError("looks.tsv:%d: no ingredient %r in ingredients.tsv (TRUCK:NAME)"
                         % (row.line, row.colour))
    return found


def draw(looks, name, w, h):
    """The picture of a name: (cairo surface, opaque rects, tap target)."""
    row, look, label = look_and_label(looks, name)
    family = None
    if row is None and not getattr(looks, "names", {}).get(name):
        # Another frame of a numbered family draws like the family, and is
        # no tap target of its own.
        family = family_match(looks, name)
        if family:
            row, look, label = family, family.look, family.label
            if label == "-" or (not label and look in UNLABELLED):
                label = ""
            elif not label:
                label = readable(name)
            if "#" in label:
                label = label.replace("#", _LAST_NUMBER.match(name).group(2))
    span = NAME_SPAN.match(label or "") if look in NAME_SPAN_LOOKS else None
    if span:
        label = span.group(3)
    if row is not None and hasattr(looks, "taken"):
        looks.taken.add(row.line)
    ingredient = row_ingredient(looks, row)
    if ingredient:
        label = INGREDIENT_NAME.sub(ingredient.name, label)
    colour = ingredient.rgb() if ingredient else parse_colour(row.colour) if row and row.colour else None
    cv = Canvas(w, h)
    cv.ingredient = ingredient
    cv.look = look
    cv.row = row
    if span:
        cv.name_span = (float(span.group(1)), float(span.group(2)))
    # The box with its file's name: no one chose its look (a dish or item the
    # truck's tables name reads that name instead).
    cv.default = row is None and not getattr(looks, "names", {}).get(name)
    dish = getattr(looks, "dishes", {}).get(name)
    if w >= 3 and h >= 3 and dish is not None:
        # A dish's icon: its shape, a mark per ingredient and its name.
        DRAWINGS[look](cv, name, "", colour)
        cv.shows = dish_face(cv, label, dish_chips(looks, name))
    elif w >= 3 and h >= 3 and is_burnt(look, label):
        DRAWINGS[look](cv, name, "", colour)
        burnt_word(cv, name, look)
    elif w >= 3 and h >= 3:
        DRAWINGS[look](cv, name, label, colour)
        # A figure writes no name (the game mirrors it); every other look
        # writes the label it is given.
        if look != "figure" and look not in DATA_LABELS:
            cv.shows = " ".join(label.split())
        if family:
            cv.tap = cv.modal = False
    elif look not in ("clear", "through"):
        cv.ctx.set_source_rgb(*(colour or (1, 1, 1)))
        cv.ctx.paint()
        cv.solid()
    cv.surface.flush()
    return cv
