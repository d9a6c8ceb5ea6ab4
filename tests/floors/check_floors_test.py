#!/usr/bin/env python3
"""The floor check on small trees: what runs up, what is kept, what it counts."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.environ.get("CHECK_FLOORS") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_floors.py")

DOC = """# Architecture

## Floors

| floor | folders | holds |
|---|---|---|
| 3 | `app` | the top |
| 2 | `trucks/t*` | trucks |
| 1 | `hub` `shop` | two on one floor |
| 0 | `core` | the bottom |

## Next
| 9 | `ignored` | a table of another section |
"""


def tree(files, exceptions=None):
    root = tempfile.mkdtemp()
    os.makedirs(os.path.join(root, "docs"))
    with open(os.path.join(root, "docs", "architecture.md"), "w") as f:
        f.write(DOC)
    if exceptions is not None:
        os.makedirs(os.path.join(root, "tools"))
        with open(os.path.join(root, "tools", "floor_exceptions.txt"), "w") as f:
            f.write(exceptions)
    for path, text in files.items():
        full = os.path.join(root, "game", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


def check(root):
    p = subprocess.run([sys.executable, TOOL, "--root", root], capture_output=True, text=True)
    return p.returncode, p.stdout


BASE = {
    "core/a.h": '#include <string>\n#include "engine/node.h"\n',
    "hub/b.h": '#include "core/a.h"\n#include "b_parts.h"\n',
    "shop/s.h": '#include "core/a.h"\n',
    "trucks/t01_donut/d.cpp": '#include "hub/b.h"\n#include "trucks/t01_donut/d.h"\n',
    "trucks/t01_donut/d.h": "",
    "app/app.cpp": '#include "trucks/t01_donut/d.h"\n#include "shop/s.h"\n',
}


class FloorCheck(unittest.TestCase):
    def test_downward_includes_pass(self):
        code, out = check(tree(BASE))
        self.assertEqual(code, 0, out)
        self.assertIn("floors: 0 includes run up (0 kept as exceptions), 0 folder pairs include both ways", out)

    def test_up_and_sideways_includes_fail_with_file_and_line(self):
        files = dict(BASE)
        files["core/a.h"] = '#include <string>\n#include "hub/b.h"\n'
        files["shop/s.h"] = '#include "core/a.h"\n#include "hub/b.h"\n'
        files["trucks/t02_noodles/n.cpp"] = '#include "trucks/t01_donut/d.h"\n'
        code, out = check(tree(files))
        self.assertEqual(code, 1)
        self.assertIn("game/core/a.h:2: hub/b.h runs up from core to hub", out)
        self.assertIn("game/shop/s.h:2: hub/b.h runs up from shop to hub", out)
        self.assertIn("game/trucks/t02_noodles/n.cpp:1: trucks/t01_donut/d.h runs up", out)
        self.assertIn("both ways: core <-> hub", out)
        self.assertIn("floors: 3 includes run up (0 kept as exceptions), 1 folder pairs include both ways", out)

    def test_exceptions_keep_a_row_with_its_reason_and_name_stale_rows(self):
        files = dict(BASE)
        files["core/a.h"] = '#include "hub/b.h"\n'
        files["shop/s.h"] = '#include "hub/b.h"\n'
        code, out = check(tree(files, "game/core/a.h hub/b.h  reached before start-up\n* hub/b.h  everyone\n"))
        self.assertEqual(code, 0, out)
        self.assertIn("(kept: reached before start-up)", out)
        self.assertIn("(kept: everyone)", out)
        code, out = check(tree(BASE, "game/core/a.h hub/b.h  reached before start-up\n"))
        self.assertEqual(code, 0, out)
        self.assertIn("game/core/a.h hub/b.h no longer runs up (remove the row)", out)
        code, out = check(tree(files, "game/core/a.h hub/b.h\n"))
        self.assertEqual(code, 1)
        self.assertIn("an exception needs a file, an include and a reason", out)

    def test_a_folder_on_no_floor_or_on_two_fails(self):
        files = dict(BASE)
        files["extra/x.cpp"] = '#include "core/a.h"\n'
        code, out = check(tree(files))
        self.assertEqual(code, 1)
        self.assertIn("game/extra/x.cpp: its folder is on no floor", out)
        root = tree(BASE)
        with open(os.path.join(root, "docs", "architecture.md"), "a") as f:
            f.write("\n## Floors\n\n| 4 | `shop` | again |\n")
        p = subprocess.run([sys.executable, TOOL, "--root", root], capture_output=True, text=True)
        self.assertEqual(p.returncode, 1)
        self.assertIn("listed on more than one floor: shop", p.stderr)


if __name__ == "__main__":
    unittest.main()
