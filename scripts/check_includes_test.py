#!/usr/bin/env python3
"""The include checker on small trees: each case a tree that must pass or the problems it must show."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")

LAYERS = """
[.]
tests
app
game
engine
base
tests: *_test.cpp

[engine]
ui
physics render
core
"""

# A sound tree: every include points down.
SOUND = {
    "base/Log.h": "",
    "engine/core/Object.h": '#include "base/Log.h"\n',
    "engine/physics/Body.h": '#include "engine/core/Object.h"\n',
    "engine/render/Camera.h": '#include "engine/core/Object.h"\n',
    "engine/ui/Canvas.h": '#include "engine/render/Camera.h"\n#include "engine/physics/Body.h"\n',
    "game/Level.h": '#include "engine/ui/Canvas.h"\n#include <vector>\n#include "missing/Elsewhere.h"\n',
    "game/Level_test.cpp": '#include "tests/Harness.h"\n',
    "app/main.cpp": '#include "game/Level.h"\n',
    "tests/Harness.h": '#include "app/main.cpp"\n',
    "tests/sub/Local.h": "",
    "tests/sub/Local.cpp": '#include "Local.h"\n',
}


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        layers = os.path.join(root, "layers.txt")
        with open(layers, "w", encoding="utf-8") as f:
            f.write(LAYERS)
        done = subprocess.run([sys.executable, CHECKER, "--root", root, "--layers", layers],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout


class CheckIncludes(unittest.TestCase):
    def test_sound_tree_passes(self):
        code, out = run(SOUND)
        self.assertEqual((code, out), (0, ""))

    def test_wrong_includes_fail(self):
        cases = [
            # (file, its text, what the report must say)
            ("base/Up.h", '#include "engine/core/Object.h"\n', "base/Up.h:1: includes engine/core/Object.h (up: base -> engine)"),
            ("engine/core/Rect.h", '#include "engine/ui/Canvas.h"\n', "(up: engine/core -> engine/ui)"),
            ("engine/physics/Ray.h", '\n#  include "engine/render/Camera.h"\n', "engine/physics/Ray.h:2: includes engine/render/Camera.h (sideways: engine/physics -> engine/render)"),
            ("game/Kit.cpp", '#include "app/main.cpp"\n', "(up: game -> app)"),
            ("engine/fresh/New.h", "", "engine/fresh/: folder has no place in [engine]"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                code, out = run({**SOUND, path: text})
                self.assertEqual(code, 1)
                self.assertIn(expected, out)

    def test_cycle_between_unordered_folders_fails(self):
        code, out = run({**SOUND, "tests/a/A.h": '#include "tests/b/B.h"\n', "tests/b/B.h": '#include "tests/a/A.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("cycle between folders tests/a/, tests/b/", out)
        self.assertIn("tests/a/A.h:1 -> tests/b/B.h", out)

    def test_a_folder_and_its_own_subfolder_are_no_cycle(self):
        code, out = run({**SOUND, "tests/a/A.h": '#include "tests/a/detail/D.h"\n', "tests/a/detail/D.h": '#include "tests/a/A.h"\n'})
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
