"""How each placeholder skeleton is built and how it moves.

A skeleton's description gets parts (a picture per slot, its box and the
point it turns about) and a motion for every animation it has: keys over the
animation's duration that move, turn, scale and tint a slot or the whole
figure (slot ""). The engine eases between keys and holds the last.

A person (a customer, the chef) is drawn from its own parts: legs, body,
arms, head and five faces of which one shows at a time. Anything else is
its one picture as a part, with small parts of its own where its motion
needs one (a propeller, a tail, a lid) and a part for each slot the game
hides or shows; its motion is chosen by its name.

Every figure's coordinates are its own units, origin bottom-left, y up.
"""

import fnmatch
import hashlib
import io
import math

import cairo

import looks

# --- people ---------------------------------------------------------------------

FACES = ("face", "face_blink", "face_sad", "face_angry", "face_happy")
PERSON_SLOTS = ("leg_left", "leg_right", "body", "arm_left", "arm_right", "head") + FACES

# A customer's parts at its 160 x 234 person height, x from its middle:
# slot: (x, y, w, h) box, (x, y) pivot. Arms and head ride on the body, the
# faces on the head.
PARENTS = {"arm_left": "body", "arm_right": "body", "head": "body"}
PARENTS.update({f: "head" for f in FACES})
PERSON_PARTS = {
    "leg_left": ((-24, 0, 20, 62), (-14, 60)),
    "leg_right": ((4, 0, 20, 62), (14, 60)),
    "body": ((-38, 52, 76, 108), (0, 52)),
    "arm_left": ((-58, 70, 22, 86), (-47, 152)),
    "arm_right": ((36, 70, 22, 86), (47, 152)),
    "head": ((-36, 156, 72, 72), (0, 160)),
    # The faces turn with the head, about its neck.
    "face": ((-26, 168, 52, 46), (0, 160)),
    # Slots of the chef that the game hides: a cape and a hat's tail behind her.
    "Ch-back": ((-48, 44, 96, 112), (0, 44)),
    "Ch-back1": ((-34, 196, 68, 44), (0, 160)),
}
PERSON_HEIGHT = 234.0


def is_person(animations):
    return "Idle" in animations and ("Walk" in animations or "Clap" in animations)


def colour_of(looks_table, name):
    row = looks.match(looks_table, name)
    if row and row.colour:
        return looks.parse_colour(row.colour)
    return looks.hashed_colour(name)


def png(w, h, draw):
    """A picture w x h (twice its box, so it stays sharp when the game scales
    the figure up) drawn by draw(ctx, w, h) with a top-left origin."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, w), max(1, h))
    ctx = cairo.Context(surface)
    draw(ctx, max(1, w), max(1, h))
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


SKIN = (0.96, 0.8, 0.65)
INK = (0.25, 0.16, 0.12)


def hair_colour(name):
    d = hashlib.md5(("hair" + name).encode("utf-8")).digest()
    return [(0.35, 0.22, 0.12), (0.15, 0.12, 0.1), (0.85, 0.65, 0.3), (0.55, 0.25, 0.12)][d[0] % 4]


def draw_leg(ctx, w, h):
    looks.rounded(ctx, w * 0.1, 0, w * 0.8, h * 0.9, w * 0.3)
    looks.outlined(ctx, (0.25, 0.3, 0.45), (0.12, 0.14, 0.22), 2)
    looks.rounded(ctx, 0, h * 0.84, w, h * 0.16, h * 0.07)
    looks.outlined(ctx, (0.2, 0.15, 0.12), (0.1, 0.08, 0.06), 2)


def draw_body(colour):
    def draw(ctx, w, h):
        ctx.move_to(w * 0.12, h * 0.02)
        ctx.line_to(w * 0.88, h * 0.02)
        ctx.line_to(w * 0.98, h * 0.98)
        ctx.line_to(w * 0.02, h * 0.98)
        ctx.close_path()
        looks.outlined(ctx, colour, looks.shade(colour, 0.5), 3)
        # A collar, so the front reads as a front.
        ctx.move_to(w * 0.36, h * 0.02)
        ctx.line_to(w * 0.5, h * 0.16)
        ctx.line_to(w * 0.64, h * 0.02)
        ctx.set_source_rgb(*looks.shade(colour, 0.6))
        ctx.set_line_width(3)
        ctx.stroke()
    return draw


def draw_arm(colour):
    def draw(ctx, w, h):
        looks.rounded(ctx, w * 0.08, 0, w * 0.84, h * 0.82, w * 0.4)
        looks.outlined(ctx, looks.shade(colour, 0.85), looks.shade(colour, 0.45), 2)
        ctx.arc(w / 2, h - w * 0.42, w * 0.4, 0, 2 * math.pi)
        looks.outlined(ctx, SKIN, INK, 2)
    return draw


def draw_head(hair):
    def draw(ctx, w, h):
        r = min(w, h) / 2 - 2
        ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
        looks.outlined(ctx, SKIN, INK, 3)
        # Hair over the top of the head.
        ctx.arc(w / 2, h / 2, r, math.pi * 1.12, math.pi * 1.88)
        ctx.close_path()
        looks.outlined(ctx, hair, looks.shade(hair, 0.6), 2)
    return draw


def eyes(ctx, w, h, kind):
    for x in (w * 0.3, w * 0.7):
        if kind == "open":
            ctx.arc(x, h * 0.4, w * 0.07, 0, 2 * math.pi)
            ctx.set_source_rgb(*INK)
            ctx.fill()
        elif kind == "shut":
            ctx.move_to(x - w * 0.1, h * 0.42)
            ctx.line_to(x + w * 0.1, h * 0.42)
            ctx.set_source_rgb(*INK)
            ctx.set_line_width(3)
            ctx.stroke()
        elif kind == "glad":  # closed in a smile: ^ ^
            ctx.move_to(x - w * 0.1, h * 0.46)
            ctx.line_to(x, h * 0.32)
            ctx.line_to(x + w * 0.1, h * 0.46)
            ctx.set_source_rgb(*INK)
            ctx.set_line_width(3)
            ctx.stroke()


def mouth(ctx, w, h, kind):
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(3)
    if kind == "smile":
        ctx.arc(w / 2, h * 0.6, w * 0.2, math.pi * 0.15, math.pi * 0.85)
        ctx.stroke()
    elif kind == "frown":
        ctx.arc_negative(w / 2, h * 0.98, w * 0.2, -math.pi * 0.2, -math.pi * 0.8)
        ctx.stroke()
    elif kind == "grit":
        looks.rounded(ctx, w * 0.3, h * 0.72, w * 0.4, h * 0.14, 3)
        looks.outlined(ctx, (1, 1, 1), INK, 2)
    elif kind == "laugh":
        ctx.arc(w / 2, h * 0.62, w * 0.24, 0, math.pi)
        ctx.close_path()
        looks.outlined(ctx, (0.8, 0.15, 0.2), INK, 2)


def brows(ctx, w, h, inner, outer):
    """Two brows, their inner ends at height `inner`, outer ones at `outer`."""
    for side in (-1, 1):
        ctx.move_to(w / 2 + side * w * 0.1, h * inner)
        ctx.line_to(w / 2 + side * w * 0.42, h * outer)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(3.5)
    ctx.stroke()


def draw_face(kind):
    def draw(ctx, w, h):
        if kind == "face":
            eyes(ctx, w, h, "open")
            mouth(ctx, w, h, "smile")
        elif kind == "face_blink":
            eyes(ctx, w, h, "shut")
            mouth(ctx, w, h, "smile")
        elif kind == "face_sad":
            brows(ctx, w, h, 0.12, 0.26)
            eyes(ctx, w, h, "open")
            mouth(ctx, w, h, "frown")
            looks.ellipse(ctx, w * 0.78, h * 0.62, w * 0.05, h * 0.09)  # a tear
            ctx.set_source_rgb(0.35, 0.6, 1.0)
            ctx.fill()
        elif kind == "face_angry":
            brows(ctx, w, h, 0.3, 0.1)
            eyes(ctx, w, h, "open")
            mouth(ctx, w, h, "grit")
            for x in (w * 0.14, w * 0.86):
                looks.ellipse(ctx, x, h * 0.62, w * 0.1, h * 0.07)
                ctx.set_source_rgba(0.95, 0.2, 0.15, 0.7)
                ctx.fill()
        elif kind == "face_happy":
            eyes(ctx, w, h, "glad")
            mouth(ctx, w, h, "laugh")
    return draw


def draw_back(colour):
    def draw(ctx, w, h):
        looks.rounded(ctx, 1, 1, w - 2, h - 2, min(w, h) * 0.3)
        looks.outlined(ctx, looks.shade(colour, 0.8), looks.shade(colour, 0.45), 2)
    return draw


def person_parts(row, colour, slots):
    """The parts of a person, fitted to its box, and their drawings."""
    u = min(row.h * 0.78, row.w * 1.9) / PERSON_HEIGHT
    cx = row.w / 2.0
    hair = hair_colour(row.name)
    drawings = {"leg_left": draw_leg, "leg_right": draw_leg, "body": draw_body(colour),
                "arm_left": draw_arm(colour), "arm_right": draw_arm(colour),
                "head": draw_head(hair), "Ch-back": draw_back(colour), "Ch-back1": draw_back(colour)}
    drawings.update({f: draw_face(f) for f in FACES})
    parts = {}
    for slot in slots:
        (x, y, w, h), (px, py) = PERSON_PARTS.get(slot, PERSON_PARTS["face" if slot in FACES
                                                                      else "Ch-back"])
        box = (cx + x * u, y * u, w * u, h * u)
        parts[slot] = {"box": box, "pivot": (cx + px * u, py * u),
                       "draw": drawings.get(slot, draw_back(colour)),
                       "alpha": 0.0 if slot in FACES[1:] else 1.0}
        if slot in PARENTS:
            parts[slot]["parent"] = PARENTS[slot]
    return parts


# A person's animations: per channel a list of (time, pose) keys, where pose
# holds x, y, rotation (degrees, clockwise), sx, sy, tint (r, g, b). "head"
# moves its faces with it; "face" names the face shown throughout. A left
# arm turns outwards clockwise, a right one anticlockwise.
def _person_motion(anim, d):
    m = {"face": "face"}
    if anim in ("Idle", "Idle_EB"):
        m["body"] = [(0, {}), (d / 2, {"sy": 1.035}), (d, {})]
        m["head"] = [(0, {}), (d / 2, {"rotation": 2}), (d, {})]
        m["arm_left"] = [(0, {}), (d / 2, {"rotation": 4}), (d, {})]
        m["arm_right"] = [(0, {}), (d / 2, {"rotation": -4}), (d, {})]
        if anim == "Idle_EB":
            # Shut for about a quarter second, or the middle half of a short idle.
            m["blink"] = (d * 0.45, d * 0.58) if d >= 1 else (d * 0.25, d * 0.75)
    elif anim == "Walk":
        m[""] = [(t, {"y": 7 if i % 2 else 0}) for i, t in enumerate((0, d / 4, d / 2, 3 * d / 4, d))]
        m["leg_left"] = [(0, {"rotation": -22}), (d / 2, {"rotation": 22}), (d, {"rotation": -22})]
        m["leg_right"] = [(0, {"rotation": 22}), (d / 2, {"rotation": -22}), (d, {"rotation": 22})]
        m["arm_left"] = [(0, {"rotation": 18}), (d / 2, {"rotation": -18}), (d, {"rotation": 18})]
        m["arm_right"] = [(0, {"rotation": 18}), (d / 2, {"rotation": -18}), (d, {"rotation": 18})]
        m["head"] = [(0, {}), (d / 4, {"y": 2}), (d / 2, {}), (3 * d / 4, {"y": 2}), (d, {})]
    elif anim in ("Random-1", "Random5"):  # a wave
        m["arm_right"] = [(0, {}), (d * 0.2, {"rotation": -150}), (d * 0.37, {"rotation": -115}),
                          (d * 0.53, {"rotation": -150}), (d * 0.7, {"rotation": -115}),
                          (d * 0.85, {"rotation": -150}), (d, {})]
        m["head"] = [(0, {}), (d * 0.3, {"rotation": -6}), (d * 0.85, {"rotation": -6}), (d, {})]
        m["face"] = "face_happy"
    elif anim == "Random-2":  # a nod
        m["head"] = [(t, {"y": -8, "sy": 0.94} if i % 2 else {})
                     for i, t in enumerate((0, d * 0.2, d * 0.4, d * 0.6, d * 0.8, d))]
    elif anim in ("Random-3", "Random2"):  # a look round
        m["head"] = [(0, {}), (d * 0.3, {"x": -9, "rotation": -12}), (d * 0.45, {"x": -9, "rotation": -12}),
                     (d * 0.75, {"x": 9, "rotation": 12}), (d * 0.88, {"x": 9, "rotation": 12}), (d, {})]
        m["body"] = [(0, {}), (d * 0.3, {"rotation": -3}), (d * 0.75, {"rotation": 3}), (d, {})]
    elif anim == "Sad":  # droops, cooler
        cool = {"tint": (0.7, 0.8, 1.0)}
        m[""] = [(0, dict(cool, y=-4)), (d / 2, dict(cool, y=-6)), (d, dict(cool, y=-4))]
        m["head"] = [(0, {"y": -10, "rotation": 10}), (d / 2, {"y": -12, "rotation": 14}),
                     (d, {"y": -10, "rotation": 10})]
        m["body"] = [(0, {"sy": 0.95}), (d, {"sy": 0.95})]
        m["arm_left"] = [(0, {"y": -5, "rotation": -5}), (d, {"y": -5, "rotation": -5})]
        m["arm_right"] = [(0, {"y": -5, "rotation": 5}), (d, {"y": -5, "rotation": 5})]
        m["face"] = "face_sad"
    elif anim == "Angry":  # shakes and reddens
        red = {"tint": (1.0, 0.55, 0.5)}
        steps = 20
        m[""] = [(d * i / steps, dict(red, x=(0 if i in (0, steps) else (6 if i % 2 else -6))))
                 for i in range(steps + 1)]
        m["arm_left"] = [(d * i / 10, {"rotation": -40 + (8 if i % 2 else 0)}) for i in range(11)]
        m["arm_right"] = [(d * i / 10, {"rotation": 40 - (8 if i % 2 else 0)}) for i in range(11)]
        m["head"] = [(d * i / 10, {"rotation": 4 if i % 2 else -4}) for i in range(11)]
        m["face"] = "face_angry"
    elif anim in ("Happy", "FullHappy"):  # a jump; the full one higher, arms up
        full = anim == "FullHappy"
        top, arms = (90, 165) if full else (40, 60)
        m[""] = [(0, {}), (d * 0.1, {"sy": 0.92}), (d * 0.4, {"y": top}), (d * 0.7, {"sy": 0.94}),
                 (d * 0.8, {}), (d, {})]
        m["arm_left"] = [(0, {}), (d * 0.3, {"rotation": arms}), (d * 0.75, {"rotation": arms}), (d, {})]
        m["arm_right"] = [(0, {}), (d * 0.3, {"rotation": -arms}), (d * 0.75, {"rotation": -arms}),
                          (d, {})]
        if full:
            m["leg_left"] = [(0, {}), (d * 0.4, {"rotation": 15}), (d * 0.8, {}), (d, {})]
            m["leg_right"] = [(0, {}), (d * 0.4, {"rotation": -15}), (d * 0.8, {}), (d, {})]
        m["face"] = "face_happy"
    elif anim == "Clap":  # the hands meet in front, twice
        m["arm_left"] = [(0, {}), (d * 0.25, {"rotation": -70}), (d * 0.5, {"rotation": -35}),
                         (d * 0.75, {"rotation": -70}), (d, {})]
        m["arm_right"] = [(0, {}), (d * 0.25, {"rotation": 70}), (d * 0.5, {"rotation": 35}),
                          (d * 0.75, {"rotation": 70}), (d, {})]
        m["face"] = "face_happy"
    else:
        return None
    return m


def person_keys(anim, d, slots):
    m = _person_motion(anim, d)
    if m is None:
        return None
    keys = []
    for channel, poses in m.items():
        if channel in ("face", "blink") or (channel and channel not in slots):
            continue
        keys += [key(channel, t, p) for t, p in poses]
    # Every animation keys every face (they ride on the head), so the last
    # one's face never stays.
    for f in FACES:
        if f not in slots:
            continue
        alpha = 1.0 if f == m["face"] else 0.0
        if m.get("blink") and f in ("face", "face_blink"):
            a, b = m["blink"]
            fade = min(0.04, (b - a) / 4)
            on = 1.0 if f == "face" else 0.0
            keys += [key(f, t, {"alpha": v}) for t, v in
                     ((0, on), (a, on), (a + fade, 1 - on), (b - fade, 1 - on), (b, on), (d, on))]
            continue
        keys += [key(f, 0, {"alpha": alpha}), key(f, d, {"alpha": alpha})]
    return keys


# --- everything else --------------------------------------------------------------

# Parts a thing's motion needs: name pattern -> slot: (x, y, w, h) box and
# (x, y) pivot as fractions of the figure's box, and its drawing.
def draw_propeller(ctx, w, h):
    looks.rounded(ctx, w * 0.4, 0, w * 0.2, h, w * 0.1)
    looks.outlined(ctx, (0.35, 0.35, 0.4), (0.15, 0.15, 0.2), 2)
    ctx.arc(w / 2, h / 2, w * 0.22, 0, 2 * math.pi)
    looks.outlined(ctx, (0.8, 0.2, 0.2), (0.3, 0.05, 0.05), 2)


def draw_tail(colour):
    def draw(ctx, w, h):
        ctx.move_to(w * 0.1, h * 0.95)
        ctx.curve_to(w * 0.9, h * 0.9, w * 0.2, h * 0.3, w * 0.8, h * 0.08)
        ctx.set_source_rgb(*looks.shade(colour, 0.6))
        ctx.set_line_width(max(3, w * 0.22))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    return draw


def draw_lid(colour):
    def draw(ctx, w, h):
        looks.rounded(ctx, 1, 1, w - 2, h - 2, h * 0.4)
        looks.outlined(ctx, looks.shade(colour, 0.85), looks.shade(colour, 0.4), 3)
        ctx.rectangle(w * 0.45, h * 0.5, w * 0.1, h * 0.5)
        ctx.set_source_rgb(0.95, 0.8, 0.2)
        ctx.fill()
    return draw


EXTRA_PARTS = [
    ("Plane*", "propeller", (0.84, 0.3, 0.12, 0.4), (0.9, 0.5), lambda c: draw_propeller),
    # Truck 4's side cat stands at the screen's right edge, its foot behind
    # the counter: its tail rises on its left, on the screen.
    ("T4_SPSideCat*", "tail", (0.02, 0.45, 0.26, 0.5), (0.05, 0.47), draw_tail),
    ("*[Cc]at*", "tail", (0.6, 0.1, 0.26, 0.5), (0.62, 0.12), draw_tail),
    # The candy machine's tail rises over the machine it stands behind.
    ("*TailLeg*", "tail", (0.12, 0.55, 0.3, 0.45), (0.15, 0.57), draw_tail),
    ("EventChest*", "lid", (0.08, 0.52, 0.84, 0.3), (0.08, 0.52), draw_lid),
]


def slot_colour(slot, colour):
    """A slot the game shows or hides takes the colour its name says."""
    for word, c in (("Green", (0.45, 0.8, 0.35)), ("White", (0.98, 0.97, 0.92)),
                    ("Red", (0.9, 0.25, 0.2)), ("Brown", (0.5, 0.3, 0.15))):
        if word.lower() in slot.lower():
            return c
    return looks.shade(colour, 0.7)


def draw_blob(c):
    def draw(ctx, w, h):
        looks.ellipse(ctx, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
        looks.outlined(ctx, c, looks.shade(c, 0.6), 2)
    return draw


def thing_parts(row, colour, slots, figure):
    """The thing's own picture as its first part, then its extra parts, then a
    piece over its upper half for each slot the catalog names (so hiding or
    showing one is seen), side by side."""
    W, H = float(row.w), float(row.h)
    parts = {"body": {"box": (0, 0, W, H), "pivot": (W / 2, 0), "picture": figure}}
    for pattern, slot, (x, y, w, h), (px, py), make in EXTRA_PARTS:
        if slot not in parts and fnmatch.fnmatchcase(row.name, pattern):
            parts[slot] = {"box": (x * W, y * H, w * W, h * H), "pivot": (px * W, py * H),
                           "draw": make(colour)}
    named = [s for s in slots if s not in parts]
    for i, slot in enumerate(named):
        w = W * 0.8 / len(named)
        parts[slot] = {"box": (W * 0.1 + i * w, H * 0.55, w, H * 0.35),
                       "pivot": (W * 0.1 + (i + 0.5) * w, H * 0.55),
                       "draw": draw_blob(slot_colour(slot, colour))}
    return parts


# A thing's motion by its name (first match): the whole figure's keys for a
# loop of duration d, as (time, pose) lists; `extra` keys its extra part.
def _wave(d, n, pose):
    """n swings over d: pose(+1) and pose(-1) in turn, rest at both ends."""
    return [(0, {})] + [(d * (i + 0.5) / n, pose(1 if i % 2 == 0 else -1)) for i in range(n)] + [(d, {})]


STYLES = [
    ("*Ghost*", "float"), ("Boo*", "float"), ("coffine*", "rock"), ("*Tree*", "sway"),
    ("leaf*", "flutter"), ("*Decor*", "sway"), ("*Flower*", "sway"), ("boat*", "rock"),
    ("Plane*", "fly"), ("Cow*", "nod"), ("pig*", "nod"), ("*[Cc]at*", "swish"),
    ("*Spider*", "dangle"), ("TosterEye*", "glance"), ("Eyes*", "glance"), ("T4_SPMilkShake_StoreEye*", "glance"),
    ("T4_SPMilkshakeStick_StoreEye*", "glance"), ("T4_SPCottonCandyMachineEye*", "glance"),
    ("T4_SPMilkShake_MixerEye*", "peek"),
    ("*Eye*", "blink"), ("Wind*", "gust"), ("*Candle*", "flicker"),
    ("*Khopdi*", "nod"), ("Octo*", "sway"), ("Skeleton*", "sway"), ("skeleton*", "sway"),
    ("*Skeleton*", "sway"), ("*TailLeg*", "swish"), ("NightfallRevelry*", "pulse"),
    ("*Chest*", "pulse"), ("Box?*", "pulse"), ("Cream Bowl*", "pulse"), ("*", "bob"),
]

# Animations whose name says what they do, whatever the figure.
NAMED = {"Fall": "fall", "Tap": "squash", "Aply": "pop", "Box Open": "open", "BoxOpen": "open",
         "KeyAnimation": "rattle"}


def figure_style(row):
    return next(s for p, s in STYLES if fnmatch.fnmatchcase(row.name, p))


# Styles that turn and scale about the figure's middle; the rest about its foot.
CENTRED = ("float", "fly", "blink", "pulse")


def style_keys(style, d):
    """The whole figure's keys and the extra part's, for one style."""
    extra = None
    if style == "float":
        whole = _wave(d, 2, lambda s: {"y": 10 if s > 0 else -2, "rotation": 5 * s,
                                       "alpha": 0.75 if s > 0 else 1.0})
    elif style == "sway":
        whole = _wave(d, 2, lambda s: {"rotation": 4 * s})
    elif style == "flutter":
        whole = _wave(d, 4, lambda s: {"rotation": 10 * s, "y": 4 * s})
    elif style == "rock":
        whole = _wave(d, 2, lambda s: {"rotation": 7 * s, "y": 3 if s > 0 else 0})
    elif style == "fly":
        whole = _wave(d, 2, lambda s: {"y": 8 * s, "rotation": -3 * s})
        extra = [(d * i / 8, {"rotation": 45 * i, "sy": 1 if i % 2 == 0 else 0.35}) for i in range(9)]
    elif style == "nod":
        whole = _wave(d, 2, lambda s: {"rotation": 5 * s, "sy": 0.97 if s > 0 else 1.0})
    elif style == "swish":
        whole = _wave(d, 2, lambda s: {"sx": 1.0 + 0.03 * s})
        extra = _wave(d, 4, lambda s: {"rotation": 28 * s})
    elif style == "dangle":
        whole = [(0, {}), (d * 0.5, {"y": -18, "rotation": 6}), (d * 0.75, {"y": -12, "rotation": -6}),
                 (d, {})]
    elif style == "blink":
        whole = [(0, {}), (d * 0.4, {}), (d * 0.5, {"sy": 0.15}), (d * 0.6, {}), (d, {})]
    elif style == "glance":
        # A look to one side, a blink, a look to the other: an eye too small
        # for its blink alone to be caught moving is seen glancing about.
        whole = [(0, {}), (d * 0.2, {"x": -3}), (d * 0.4, {"x": -3}), (d * 0.5, {"sy": 0.15}),
                 (d * 0.6, {"x": 3}), (d * 0.85, {"x": 3}), (d, {})]
    elif style == "peek":
        # A glance wider than the eyes: eyes small enough to keep clear of
        # what stands round them are seen looking about.
        whole = [(0, {}), (d * 0.2, {"x": -6}), (d * 0.4, {"x": -6}), (d * 0.5, {"sy": 0.15}),
                 (d * 0.6, {"x": 6}), (d * 0.85, {"x": 6}), (d, {})]
    elif style == "gust":
        whole = _wave(d, 2, lambda s: {"sx": 1.0 + 0.08 * s, "rotation": 3 * s})
    elif style == "flicker":
        whole = _wave(d, 6, lambda s: {"sy": 1.0 + 0.06 * s, "tint": (1, 0.9 if s > 0 else 1, 0.75)})
    elif style == "pulse":
        whole = _wave(d, 2, lambda s: {"sx": 1.0 + 0.03 * s, "sy": 1.0 + 0.03 * s})
        extra = _wave(d, 2, lambda s: {"rotation": -3 * s})
    elif style == "fall":
        whole = [(0, {"y": 160, "alpha": 0.4}), (d * 0.8, {}), (d * 0.9, {"sy": 0.9}), (d, {})]
    elif style == "squash":
        whole = [(0, {}), (d * 0.4, {"sx": 1.12, "sy": 0.85}), (d * 0.7, {"sx": 0.96, "sy": 1.05}),
                 (d, {})]
    elif style == "pop":
        whole = [(0, {}), (d * 0.4, {"sx": 1.25, "sy": 1.25, "tint": (1, 0.85, 0.6)}), (d, {})]
    elif style == "open":
        whole = [(0, {}), (d * 0.2, {"sx": 0.92, "sy": 1.08}), (d * 0.45, {"sx": 1.12, "sy": 1.12, "y": 12}),
                 (d, {"sx": 1.05, "sy": 1.05})]
        extra = [(0, {}), (d * 0.45, {"rotation": -45, "y": 6}), (d, {"rotation": -40, "y": 6})]
    elif style == "rattle":
        whole = [(d * i / 12, {"rotation": 0 if i in (0, 12) else (4 if i % 2 else -4)}) for i in range(13)]
        extra = [(d * i / 12, {"rotation": 0 if i in (0, 12) else -8 if i % 2 else 0}) for i in range(13)]
    else:  # bob
        whole = _wave(d, 2, lambda s: {"y": 6 * s, "sx": 1.0 + 0.02 * s, "sy": 1.0 - 0.02 * s})
    return whole, extra


def thing_keys(row, anim, d, parts):
    style = NAMED.get(anim) or figure_style(row)
    whole, extra = style_keys(style, d)
    keys = [key("", t, p) for t, p in whole]
    for slot in (e[1] for e in EXTRA_PARTS if e[1] in parts):
        poses = extra or _wave(d, 2, lambda s: {"rotation": 10 * s})
        keys += [key(slot, t, p) for t, p in poses]
    return keys


# --- the description --------------------------------------------------------------

def key(slot, t, pose):
    k = {"time": round(float(t), 4)}
    if slot:
        k["slot"] = slot
    for field, name in (("x", "x"), ("y", "y"), ("rotation", "rotation"), ("sx", "scaleX"),
                        ("sy", "scaleY")):
        if field in pose:
            k[name] = float(pose[field])
    if "tint" in pose or "alpha" in pose:
        r, g, b = pose.get("tint", (1.0, 1.0, 1.0))
        k["color"] = "{%g,%g,%g,%g}" % (r, g, b, pose.get("alpha", 1.0))
    return k


def build(row, animations, slots, looks_table, figure):
    """What the description adds (parts, pivot, motions, the slot list) and
    the part pictures as {file name: PNG bytes}."""
    colour = colour_of(looks_table, row.name)
    person = is_person(animations)
    if person:
        order = [s for s in slots if s not in PERSON_SLOTS] + list(PERSON_SLOTS)
        parts = person_parts(row, colour, order)
    else:
        parts = thing_parts(row, colour, slots, figure)
        order = list(parts)
    pictures, described = {}, {}
    for slot in order:
        p = parts[slot]
        x, y, w, h = p["box"]
        if "picture" in p:
            picture = p["picture"]
        else:
            picture = "%s.%s.png" % (row.name, slot)
            pictures[picture] = png(int(math.ceil(w * 2)), int(math.ceil(h * 2)), p["draw"])
        described[slot] = {"picture": picture, "box": "{%g,%g,%g,%g}" % (x, y, w, h),
                           "pivot": "{%g,%g}" % p["pivot"]}
        if "parent" in p:
            described[slot]["parent"] = p["parent"]
        if p.get("alpha", 1.0) != 1.0:
            described[slot]["color"] = "{1,1,1,%g}" % p["alpha"]
    described_pivot = {}
    if not person and figure_style(row) in CENTRED:
        described_pivot = {"pivot": "{%g,%g}" % (row.w / 2.0, row.h / 2.0)}
    motions = {}
    for anim, d in animations.items():
        keys = person_keys(anim, d, order) if person else thing_keys(row, anim, d, parts)
        if keys:
            motions[anim] = keys
    return dict(described_pivot, slots=order, parts=described, motions=motions), pictures
