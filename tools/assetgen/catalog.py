"""Reading the asset catalog (assets/catalog.tsv).

Kept apart from the writers so the name check can read the catalog without
pulling in the image code.
"""

import os
import re

PICTURE_KINDS = ("png", "frame")
# "download": a file the game only reads from the writable path once the
# host has downloaded it (a player's photo); the build generates nothing.
KINDS = ("png", "sheet", "frame", "font", "sound", "music", "particle",
         "skeleton", "atlas", "plist", "alias", "download")


class CatalogError(Exception):
    pass


class Row:
    __slots__ = ("name", "kind", "w", "h", "extra", "slots", "line")

    def __init__(self, name, kind, w, h, extra, slots, line):
        self.name, self.kind, self.w, self.h = name, kind, w, h
        self.extra, self.slots, self.line = extra, slots, line

    def __repr__(self):
        return "Row(%r, %r)" % (self.name, self.kind)


def check_safe_name(name, where):
    """Every output lands below the asset directory: no absolute paths, no
    parent steps, no drive letters or backslashes that a Windows checkout
    could turn into one."""
    if not name or name != name.strip():
        raise CatalogError("%s: empty name or leading/trailing blanks: %r" % (where, name))
    if name.startswith("/") or "\\" in name or re.match(r"^[A-Za-z]:", name):
        raise CatalogError("%s: %r must be a relative path inside the asset directory" % (where, name))
    parts = name.split("/")
    if any(p in ("", ".", "..") for p in parts):
        raise CatalogError("%s: %r may not contain '..', '.' or empty path parts" % (where, name))


def _size(text, where, what):
    try:
        v = int(text)
    except ValueError:
        raise CatalogError("%s: %s %r is not a whole number" % (where, what, text))
    if v <= 0 or v > 4096:
        raise CatalogError("%s: %s %d is outside 1..4096" % (where, what, v))
    return v


def parse(text, path="catalog"):
    rows = []
    seen = {}
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip("\r\n")
        where = "%s:%d" % (path, lineno)
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        cols = line.split("\t")
        if len(cols) < 2:
            raise CatalogError("%s: expected tab-separated columns (name, kind, w, h, ...), "
                               "got %r" % (where, line))
        cols += [""] * (6 - len(cols))
        name, kind, w, h, extra, slots = (c.strip() if i else c for i, c in enumerate(cols[:6]))
        check_safe_name(name, where)
        if kind not in KINDS:
            raise CatalogError("%s: unknown kind %r (one of %s)" % (where, kind, ", ".join(KINDS)))
        if kind in PICTURE_KINDS or kind == "skeleton":
            w, h = _size(w, where, "width"), _size(h, where, "height")
        else:
            w = h = None
        if name in seen:
            raise CatalogError("%s: %r is already listed at line %d" % (where, name, seen[name]))
        seen[name] = lineno
        rows.append(Row(name, kind, w, h, extra, slots, lineno))
    _check_references(rows, path)
    return rows


def sheet_texture(row):
    return row.extra or row.name[: -len(".plist")] + ".png"


def _check_references(rows, path):
    by_name = {r.name: r for r in rows}
    textures = {sheet_texture(r) for r in rows if r.kind == "sheet"}
    for r in rows:
        where = "%s:%d" % (path, r.line)
        if r.kind == "frame":
            sheet = by_name.get(r.extra)
            if sheet is None or sheet.kind != "sheet":
                raise CatalogError("%s: frame %r names sheet %r, which is not a sheet row"
                                   % (where, r.name, r.extra))
        elif r.kind == "alias":
            src = by_name.get(r.extra)
            if r.extra in textures:
                continue
            if src is None or src.kind == "alias":
                raise CatalogError("%s: alias %r must copy another generated file or a sheet "
                                   "texture, not %r"
                                   % (where, r.name, r.extra))
        elif r.kind == "particle" and r.extra and not r.extra.startswith("once="):
            tex = by_name.get(r.extra)
            if tex is None or tex.kind != "png":
                raise CatalogError("%s: particle texture %r must be a png row" % (where, r.extra))
        elif r.kind == "sheet" and r.extra:
            check_safe_name(r.extra, where)
            if r.extra in by_name:
                raise CatalogError("%s: sheet texture %r clashes with a catalog row" % (where, r.extra))
        elif r.kind == "plist":
            check_safe_name(r.extra or r.name, where)
        elif r.kind == "font" and not r.extra:
            raise CatalogError("%s: font %r needs the face it copies in the extra column"
                               % (where, r.name))


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), os.path.basename(path))


def pattern_regex(literal):
    """A printf-style literal ("TS_Wave%d.png") as a regex over catalog names."""
    out, i = [], 0
    while i < len(literal):
        m = re.match(r"%(%|[-+ 0#]*\d*(?:\.\d+)?(?:l|ll|h|z)?([diuxXsc]))", literal[i:])
        if m:
            conv = m.group(2)
            if m.group(1) == "%":
                out.append("%")
            elif conv == "s":
                out.append(".+")
            elif conv == "c":
                out.append(".")
            else:
                out.append("-?[0-9A-Fa-f]+" if conv in "xX" else "-?[0-9]+")
            i += len(m.group(0))
        else:
            out.append(re.escape(literal[i]))
            i += 1
    return re.compile("^" + "".join(out) + "$")
