#!/usr/bin/env python3
"""Checks that the game's folders include only folders on lower floors.

The floors are the table under "## Floors" in docs/architecture.md: one row
per floor, its number first (higher floors sit above lower ones), then the
folders of that floor in backticks, relative to game/ ("trucks/t*" stands
for every truck folder). A file may include its own folder and any folder on
a lower floor; an include of a folder on its own floor or above runs up and
is reported with its file and line. Rows of the exceptions file
(tools/floor_exceptions.txt: "file include  reason", the file "*" for every
file) are reported but do not fail the check, nor do rows that no longer
match an include.

Prints the number of up-running includes and the folder pairs that include
each other both ways; exits 1 when an include runs up outside the exceptions
or the floor table is unusable.

    tools/check_floors.py [--root DIR]
"""
import argparse
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FLOOR_ROW = re.compile(r"^\|\s*(\d+)\s*\|([^|]*)\|")
SOURCE_SUFFIXES = (".h", ".cpp", ".inc")


def read_floors(doc_path):
    """[(pattern, floor)] from the "## Floors" table, most specific first."""
    floors = []
    in_section = False
    with open(doc_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## Floors"
                continue
            if not in_section:
                continue
            m = FLOOR_ROW.match(line)
            if m:
                for folder in re.findall(r"`([^`]+)`", m.group(2)):
                    floors.append((folder.rstrip("/"), int(m.group(1))))
    # A longer pattern names a deeper folder: "trucks/framework" before "trucks".
    floors.sort(key=lambda row: -len(row[0]))
    return floors


def folder_of(rel_path, floors):
    """The floor table's folder holding rel_path (relative to game/), or None."""
    for pattern, _ in floors:
        directory = os.path.dirname(rel_path)
        while directory:
            if fnmatch.fnmatchcase(directory, pattern):
                return directory if "*" in pattern else pattern
            directory = os.path.dirname(directory)
    return None


def floor_of(folder, floors):
    for pattern, number in floors:
        if fnmatch.fnmatchcase(folder, pattern):
            return number
    return None


def read_exceptions(path):
    """{(file, include): reason}; a row without a reason is refused."""
    rows = {}
    if not os.path.exists(path):
        return rows, []
    problems = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split(None, 2)
            if len(parts) < 3:
                problems.append(f"{path}:{number}: an exception needs a file, an include and a reason")
                continue
            rows[(parts[0], parts[1])] = parts[2]
    return rows, problems


def scan(root, floors):
    """(includes between folders, problems): [(file, line, include, from, to)]."""
    game = os.path.join(root, "game")
    edges = []
    problems = []
    for directory, subdirs, files in os.walk(game):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            rel = os.path.relpath(os.path.join(directory, name), game).replace(os.sep, "/")
            source = folder_of(rel, floors)
            if source is None:
                if "/" in rel:
                    problems.append(f"game/{rel}: its folder is on no floor")
                continue
            with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    include = m.group(1)
                    if "/" not in include or include.startswith("engine/"):
                        continue  # the own folder, or the engine below every floor
                    if not os.path.exists(os.path.join(game, include)):
                        continue  # not a game header (the standard library, a host's)
                    target = folder_of(include, floors)
                    if target is None:
                        problems.append(f"game/{rel}:{number}: {include} is in a folder on no floor")
                    elif target != source:
                        edges.append((f"game/{rel}", number, include, source, target))
    return edges, problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv)
    root = os.path.normpath(args.root)

    floors = read_floors(os.path.join(root, "docs", "architecture.md"))
    if not floors:
        print("floors: docs/architecture.md has no \"## Floors\" table", file=sys.stderr)
        return 1
    names = [pattern for pattern, _ in floors]
    twice = sorted({name for name in names if names.count(name) > 1})
    if twice:
        print(f"floors: listed on more than one floor: {', '.join(twice)}", file=sys.stderr)
        return 1
    exceptions, problems = read_exceptions(os.path.join(root, "tools", "floor_exceptions.txt"))
    edges, scan_problems = scan(root, floors)
    problems += scan_problems

    up = []
    allowed = []
    used = set()
    for file, line, include, source, target in edges:
        if floor_of(target, floors) < floor_of(source, floors):
            continue
        key = (file, include) if (file, include) in exceptions else ("*", include)
        if key in exceptions:
            used.add(key)
            allowed.append(f"{file}:{line}: {include} runs up from {source} to {target} (kept: {exceptions[key]})")
        else:
            up.append(f"{file}:{line}: {include} runs up from {source} to {target}")
    # A row left over after its include went is reported, not failed, so a
    # branch that removes the include merges over one that keeps the row.
    stale = [f"tools/floor_exceptions.txt: {key[0]} {key[1]} no longer runs up (remove the row)"
             for key in sorted(set(exceptions) - used)]

    directions = {(source, target) for _, _, _, source, target in edges}
    both_ways = sorted({tuple(sorted(pair)) for pair in directions if pair[::-1] in directions})

    for text in up + allowed + stale + problems:
        print(text)
    for a, b in both_ways:
        print(f"both ways: {a} <-> {b}")
    print(f"floors: {len(up) + len(allowed)} includes run up ({len(allowed)} kept as exceptions), "
          f"{len(both_ways)} folder pairs include both ways")
    return 1 if up or problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
