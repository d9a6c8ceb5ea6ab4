#!/usr/bin/env python3
"""Fails when the game's code names an asset file that the catalog lacks.

Scans string literals (comments are skipped) in the given source directories
for names ending in an asset extension. A literal with printf conversions
("TS_Wave%d.png") passes when at least one catalog name matches it with each
conversion standing for a number (%d, %x) or any text (%s); absolute paths
(system fonts of a host) are not assets and are skipped.

  check_names.py --catalog assets/catalog.tsv --root . game hosts
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalog  # noqa: E402

ASSET_NAME = re.compile(r"\.(png|plist|ttf|otf|mp3|wav|ogg|skel|atlas|json|ccz)$", re.IGNORECASE)
SOURCE_EXT = (".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".hh", ".inl", ".mm", ".java")
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r"}


WORD = re.compile(r"[A-Za-z_0-9]+")
NUMBER = re.compile(r"[0-9][A-Za-z_0-9.]*(?:'[0-9A-Fa-f]+)*")  # 1'000 separators
RAW_PREFIXES = ("R", "u8R", "uR", "UR", "LR")


def string_literals(text):
    """(line, value) of each string literal of C++ (or Java) source text."""
    out, i, n, line = [], 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif "0" <= c <= "9":
            i = NUMBER.match(text, i).end()
        elif c.isascii() and (c.isalpha() or c == "_"):
            j = WORD.match(text, i).end()
            if text[i:j] in RAW_PREFIXES and j < n and text[j] == '"':
                m = re.compile(r'"([^()\\\s]{0,16})\(').match(text, j)
                if m:
                    close = ")" + m.group(1) + '"'
                    k = text.find(close, m.end())
                    k = n if k < 0 else k
                    out.append((line, text[m.end():k]))
                    line += text.count("\n", i, k)
                    i = k + len(close)
                    continue
            i = j
        elif c == '"' or c == "'":
            j, buf = i + 1, []
            while j < n and text[j] != c and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    buf.append(ESCAPES.get(text[j + 1], text[j + 1]))
                    j += 2
                else:
                    buf.append(text[j])
                    j += 1
            if c == '"':
                out.append((line, "".join(buf)))
            i = j + 1
        else:
            i += 1
    return out


def asset_literals(text):
    for line, value in string_literals(text):
        if ASSET_NAME.search(value) and not value.startswith("/"):
            stem = ASSET_NAME.sub("", value)
            if stem and stem != "%s":
                yield line, value


def scan(root, dirs):
    found = []
    for d in dirs:
        top = os.path.join(root, d)
        for base, subdirs, files in os.walk(top):
            subdirs.sort()
            for f in sorted(files):
                if f.endswith(SOURCE_EXT):
                    p = os.path.join(base, f)
                    with open(p, encoding="utf-8", errors="replace") as fh:
                        text = fh.read()
                    for line, value in asset_literals(text):
                        found.append((os.path.relpath(p, root), line, value))
    return found


def missing(found, names):
    names = set(names)
    bad = []
    for where, line, value in found:
        if "%" in value:
            rx = catalog.pattern_regex(value)
            if value in names or any(rx.match(n) for n in names):
                continue
        elif value in names:
            continue
        bad.append((where, line, value))
    return bad


# A line that hands a picture to a clipping node as its stencil.
STENCIL_LINE = re.compile(r"ClippingNode::create\(|pictureClip\(|setStencil\(|\bstencil\b\s*=", re.IGNORECASE)


def stencil_faults(root, dirs, stencils):
    """The faults of the stencil list: a name the code never hands to a
    clipping node as its stencil, or one it also draws (a literal of it on a
    line that is no stencil's), which the stencil's plain fill would show."""
    uses = {name: [] for name in stencils}
    for d in dirs:
        for base, subdirs, files in os.walk(os.path.join(root, d)):
            subdirs.sort()
            for f in sorted(files):
                if not f.endswith(SOURCE_EXT):
                    continue
                p = os.path.join(base, f)
                with open(p, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                lines = text.splitlines()
                for line, value in string_literals(text):
                    if value in uses:
                        uses[value].append((os.path.relpath(p, root), line,
                                            bool(STENCIL_LINE.search(lines[line - 1]))))
    bad = []
    for name in sorted(uses):
        if not any(stencil for _, _, stencil in uses[name]):
            bad.append("%r is listed as a stencil but the code hands it to no clipping node" % name)
        for where, line, stencil in uses[name]:
            if not stencil:
                bad.append("%s:%d: %r is listed as a stencil (drawn as a plain fill) but is drawn here"
                           % (where, line, name))
    return bad


def load_list(path):
    with open(path, encoding="utf-8") as f:
        return [s.strip() for s in f if s.strip() and not s.lstrip().startswith("#")]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalog", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--stencils", help="assets/stencils.txt: each must be a stencil only")
    ap.add_argument("dirs", nargs="+")
    a = ap.parse_args(argv)
    try:
        rows = catalog.load(a.catalog)
    except catalog.CatalogError as e:
        print("check_names: %s" % e, file=sys.stderr)
        return 1
    found = scan(a.root, a.dirs)
    bad = missing(found, (r.name for r in rows))
    for where, line, value in bad:
        print("%s:%d: %r is not in %s" % (where, line, value, a.catalog))
    if bad:
        print("%d asset name(s) missing from the catalog; add a row for each "
              "(see docs/assets.md)" % len(bad))
        return 1
    if a.stencils:
        faults = stencil_faults(a.root, a.dirs, load_list(a.stencils))
        for fault in faults:
            print("%s: %s" % (a.stencils, fault))
        if faults:
            return 1
    print("check_names: %d asset names in code, all in the catalog" % len(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
