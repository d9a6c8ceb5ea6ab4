#!/usr/bin/env python3
"""Checks one built truck's asset names against its design's asset list.

  check_truck_assets.py --catalog assets/catalog.tsv --root . --truck 5 \
      --list tests/data/t05_cake_assets.txt --exceptions tests/data/asset_exceptions.txt
  check_truck_assets.py --catalog assets/catalog.tsv --root . --screens shop \
      --list tests/data/screens_shop_assets.txt --exceptions tests/data/asset_exceptions.txt

With --screens NAME the list is that of a group of shared screens: the code
that counts is the game's code less every truck's folder, the exceptions are
the lines whose first column is NAME, and no sound list is checked.

1. Every name of the list (a "name<TAB>line" a line) is a catalog row (a
   "%d" family: at least one row matches it; a family whose list line names
   its members, "name<TAB>line<TAB>1-15" or "...<TAB>0,1,2", as the design's
   words give them: every member is a row and spelt) and the code spells it: a
   literal of the truck's folder game/trucks/tNN_*, the truck framework or the
   shared game code (other trucks' folders do not count), as the name itself,
   a printf pattern that matches it, or a stem that numbered() completes
   ("T5_BasePart" for "T5_BasePart0.png"). A name that is neither is failed
   unless the exceptions file lists it for this truck with the same line.
2. Every exceptions row of the owner says what is true: a reason that names
   a sheet ("X.plist", or "truck N's sheet") fails unless every catalog row
   of the picture (each member of a family) lies on that sheet, and a row for
   a dustbin picture (not its sound) fails unless its reason says the
   dustbin is placed outside the view (a dustbin on screen is drawn, never
   excused).
3. Every sound the truck's own folder plays is one its truckSounds() list or
   the common list (getUICommonSoundList) preloads, spelt the same (the
   music track, which streams, aside), or one the exceptions file lists for
   the truck: a sound the design plays without a preload.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalog  # noqa: E402
import check_names  # noqa: E402
import design_names  # noqa: E402

SOUND = re.compile(r"\.(mp3|wav)$")
STEM_TAIL = re.compile(r"^[0-9]+(_[0-9]+)?\.(png|plist|skel|atlas)$")
TRUCK_DIR = re.compile(r"^t([0-9]+)_")


def data_rows(path):
    """(line number, tab-separated columns) of each row, blank and # lines skipped."""
    with open(path, encoding="utf-8") as fh:
        for number, raw in enumerate(fh, 1):
            line = raw.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield number, line, line.split("\t")


def read_list(path):
    """(name, line, members or None) a row."""
    out = []
    for number, line, cols in data_rows(path):
        if len(cols) not in (2, 3) or not cols[1].isdigit():
            raise ValueError("%s:%d: expected name<TAB>line[<TAB>members], got %r"
                             % (path, number, line))
        members = design_names.parse_members(cols[2]) if len(cols) == 3 else None
        if members is not None and not re.search(r"%[0-9]*d", cols[0]):
            raise ValueError("%s:%d: members for %r, which is no %%d family" % (path, number, cols[0]))
        out.append((cols[0], int(cols[1]), members))
    return out


def member_names(name, members):
    """The family's names, one a member."""
    return [re.sub(r"%[0-9]*d", str(n), name, count=1) for n in members]


def read_exceptions(path, owner):
    """{(name, line): (file line, reason)} excused for this owner (a truck
    number or a screen group's name): "owner<TAB>name<TAB>line<TAB>reason"."""
    out = {}
    for number, line, cols in data_rows(path):
        if len(cols) != 4 or not re.fullmatch(r"[0-9]+|[a-z_]+", cols[0]) or not cols[2].isdigit() \
                or not cols[3].strip():
            raise ValueError("%s:%d: expected owner<TAB>name<TAB>line<TAB>reason, got %r"
                             % (path, number, line))
        if (str(int(cols[0])) if cols[0].isdigit() else cols[0]) == owner:
            out[(cols[1], int(cols[2]))] = (number, cols[3])
    return out


SHEET_FILE = re.compile(r"[A-Za-z0-9_]+\.plist")
TRUCK_SHEET = re.compile(r"truck ([0-9]+)'s sheet")
DUSTBIN = re.compile(r"dust ?bin", re.IGNORECASE)
OUTSIDE_VIEW = re.compile(r"outside the view|off-screen|off the screen")


def false_reason(name, reason, rows, members=None):
    """Why an exception's reason is not true, or None. `rows` the catalog."""
    if DUSTBIN.search(name) and not SOUND.search(name) and not OUTSIDE_VIEW.search(reason):
        return "a dustbin picture is drawn unless it is placed outside the view"
    named = SHEET_FILE.findall(reason)
    trucks = TRUCK_SHEET.findall(reason)
    if not named and not trucks:
        return None
    if members is not None:
        wanted = set(member_names(name, members))
        own = [r for r in rows if r.name in wanted]
    elif "%" in name:
        rx = catalog.pattern_regex(name)
        own = [r for r in rows if rx.fullmatch(r.name)]
    else:
        own = [r for r in rows if r.name == name]
    sheets = {r.extra for r in own if r.kind == "frame"}
    for sheet in named:
        if not own or sheets != {sheet}:
            return "the reason names %s, but the picture is on %s" % (
                sheet, ", ".join(sorted(sheets)) or "no sheet")
    for truck in trucks:
        if not own or not all(re.fullmatch(r"QorTruck%s_[0-9]+\.plist" % truck, x) for x in sheets):
            return "the reason names truck %s's sheet, but the picture is on %s" % (
                truck, ", ".join(sorted(sheets)) or "no sheet")
    return None


def source_files(top, skip):
    for base, subdirs, files in os.walk(top):
        subdirs[:] = sorted(d for d in subdirs if os.path.join(base, d) not in skip)
        for f in sorted(files):
            if f.endswith(check_names.SOURCE_EXT) or f.endswith(".inc"):
                yield os.path.join(base, f)


def code_literals(root, truck):
    """(own, shared): the literals of the truck's folder, and of the rest of
    the game's code less the other trucks' folders. Truck None: no own folder,
    and every truck's folder is left out of the shared code."""
    trucks = os.path.join(root, "game", "trucks")
    own_dir, others = None, set()
    for d in sorted(os.listdir(trucks)):
        m = TRUCK_DIR.match(d)
        if m:
            if int(m.group(1)) == truck:
                own_dir = os.path.join(trucks, d)
            else:
                others.add(os.path.join(trucks, d))
    if own_dir is None and truck is not None:
        raise ValueError("no folder game/trucks/t%02d_* for truck %d" % (truck, truck))

    def read(paths):
        out = []
        for p in paths:
            with open(p, encoding="utf-8", errors="replace") as fh:
                text = fh.read()
            out += [(os.path.relpath(p, root), line, v) for line, v in check_names.string_literals(text)]
        return out

    own = read(source_files(own_dir, set())) if own_dir else []
    shared = read(source_files(os.path.join(root, "game"), others | ({own_dir} if own_dir else set())))
    return own, shared


def spelt(name, literals, patterns, stems):
    """Whether the code spells `name`; a "%d" family is spelt when its first
    member is, or when a literal names one of its members."""
    if name in literals:
        return True
    if "%" in name:
        rx = catalog.pattern_regex(name)
        if any(rx.match(v) for v in literals):
            return True
        name = re.sub(r"%[0-9]*d", "1", name)
    if any(catalog.pattern_regex(p).match(name) for p in patterns):
        return True
    base, ext = os.path.splitext(name)
    if ext in (".skel", ".atlas") and (base in literals or base + ".skel" in literals):
        return True  # a skeleton is named once for its .skel and .atlas pair
    for stem in stems:
        if not name.startswith(stem):
            continue
        rest = name[len(stem):]
        if STEM_TAIL.match(rest):
            return True  # numbered(stem, n)
        # a helper that formats "%s<number part>" around the stem
        if any(p.startswith("%s") and catalog.pattern_regex(p[2:]).match(rest) for p in patterns):
            return True
    return False


def function_body(literals_by_file, text_by_file, signature):
    """Literals inside the braces that follow `signature` in any file."""
    found = []
    for path, text in text_by_file.items():
        i = text.find(signature)
        while i >= 0:
            j = text.find("{", i)
            depth, k = 0, j
            while k < len(text):
                depth += {"{": 1, "}": -1}.get(text[k], 0)
                if depth == 0:
                    break
                k += 1
            first = text.count("\n", 0, j) + 1
            last = text.count("\n", 0, k) + 1
            found += [(path, ln, v) for (p, ln, v) in literals_by_file if p == path and first <= ln <= last]
            i = text.find(signature, k)
    return found


def check_sounds(root, own):
    """Sounds the truck's folder plays that neither list preloads."""
    texts = {}
    for path in {p for p, _, _ in own} | {os.path.join("game", "core", "sound.cpp")}:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as fh:
            texts[path] = fh.read()
    common_path = os.path.join("game", "core", "sound.cpp")
    common_lits = [(common_path, ln, v) for ln, v in check_names.string_literals(texts[common_path])]
    common = {v for _, _, v in function_body(common_lits, {common_path: texts[common_path]},
                                                "getUICommonSoundList()")}
    own_texts = {p: t for p, t in texts.items() if p != common_path}
    preload_entries = function_body(own, own_texts, "::truckSounds() const")
    preloaded = {v for _, _, v in preload_entries}
    in_list = {(p, ln) for p, ln, _ in preload_entries}
    bad = []
    for path, line, value in own:
        # The music track streams through playMusic and is never preloaded.
        source_line = own_texts[path].split("\n")[line - 1]
        if re.search(r'SceneParams\{\s*"%s"' % re.escape(value), source_line) or \
                "music" in source_line.replace('"%s"' % value, "").lower():
            continue
        if SOUND.search(value) and (path, line) not in in_list:
            if value not in preloaded and value not in common:
                bad.append((path, line, value))
    return bad, preloaded


def who_name(a):
    return "truck %d" % a.truck if a.screens is None else "screens %s" % a.screens


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--catalog", required=True)
    ap.add_argument("--root", required=True)
    who = ap.add_mutually_exclusive_group(required=True)
    who.add_argument("--truck", type=int)
    who.add_argument("--screens", help="a screen group's name, as in the exceptions file")
    ap.add_argument("--list", required=True)
    ap.add_argument("--exceptions", required=True)
    a = ap.parse_args(argv)
    try:
        rows = catalog.load(a.catalog)
        listed = read_list(a.list)
        owner = str(a.truck) if a.screens is None else a.screens
        excused = read_exceptions(a.exceptions, owner)
        own, shared = code_literals(a.root, a.truck)
    except (catalog.CatalogError, ValueError, OSError) as e:
        print("check_truck_assets: %s" % e, file=sys.stderr)
        return 1

    names = {r.name for r in rows}
    literals = {v for _, _, v in own + shared}
    # "%s" as the extension: a skeleton's .skel and .atlas named by one pattern
    patterns = {v for v in literals if "%" in v and (check_names.ASSET_NAME.search(v) or v.endswith(".%s"))}
    stems = {v for v in literals if len(v) >= 3 and re.fullmatch(r"[A-Za-z][A-Za-z0-9_ ]*[A-Za-z_]", v)}
    failures, used_exceptions = [], set()
    for name, line, members in listed:
        if members is not None:
            # Each member the design lists: a catalog row the code spells.
            lacking = [m for m in member_names(name, members) if m not in names]
            unspelt = [m for m in member_names(name, members)
                       if not spelt(m, literals, patterns, stems)]
            in_catalog, in_code = not lacking, not unspelt
            detail = "".join(" (%s: %s)" % (what, ", ".join(ms)) for what, ms in
                             (("not in the catalog", lacking), ("not spelt", unspelt)) if ms)
        else:
            detail = ""
            if "%" in name:
                rx = catalog.pattern_regex(name)
                in_catalog = name in names or any(rx.match(n) for n in names)
            else:
                in_catalog = name in names
            in_code = spelt(name, literals, patterns, stems)
        if in_catalog and in_code:
            continue
        if (name, line) in excused:
            used_exceptions.add((name, line))
            continue
        why = " and ".join(w for w, bad in (("not in the catalog", not in_catalog),
                                            ("not spelt by the code", not in_code)) if bad)
        failures.append("%s:%d: %r is %s%s" % (a.list, line, name, why, detail))
    # A sound the design plays without preloading it passes when the
    # exceptions file lists it for the truck under a line of the design's list
    # that names it: the sound layer loads it on its first play.
    bad_sounds, listed_keys = [], {(n, ln) for n, ln, _ in listed}
    for path, line, value in (check_sounds(a.root, own)[0] if a.screens is None else []):
        keys = [k for k in excused if k[0] == value and k in listed_keys]
        if keys:
            used_exceptions.update(keys)
        else:
            bad_sounds.append((path, line, value))
    for key in sorted(set(excused) - used_exceptions):
        failures.append("%s:%d: the exception for %r (line %d) is stale: the name is in the "
                        "catalog and the code (a sound: preloaded or not played), or no longer "
                        "listed" % (a.exceptions, excused[key][0], key[0], key[1]))
    members_of = {(n, ln): m for n, ln, m in listed}
    for (name, line), (number, reason) in sorted(excused.items()):
        why = false_reason(name, reason, rows, members_of.get((name, line)))
        if why:
            failures.append("%s:%d: the exception for %r is not true: %s" % (a.exceptions, number, name, why))

    for path, line, value in bad_sounds:
        failures.append("%s:%d: plays %r, which neither truckSounds() nor the common "
                        "sound list preloads under that spelling" % (path, line, value))
    for f in failures:
        print(f)
    if failures:
        print("check_truck_assets: %s: %d problem(s)" % (who_name(a), len(failures)))
        return 1
    print("check_truck_assets: %s: %d listed names, %d excused%s"
          % (who_name(a), len(listed), len(excused), ", sounds preloaded" if a.screens is None else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
