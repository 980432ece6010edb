#!/usr/bin/env python3
"""Tests of the layer check on small trees: a layered tree passes, a
wrong-way include fails and is named, and the resolution rules neither
invent nor hide an edge.

Usage: check_layers_test.py PATH/TO/check_layers.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None

# raster <- display <- gdi, with the public headers below all of them.
LAYERED = {
    "include/api.h": "",
    "raster/surface.h": '#include "api.h"\n',
    "raster/surface.cpp": '#include "surface.h"\n#include <vector>\n#include "generated_by_build.h"\n',
    "display/screen.h": '#include "surface.h"\n',
    "display/screen.cpp": '#include "screen.h"\n',
    "gdi/draw.cpp": '#include "screen.h"\n#include "surface.h"\n',
}


class Tree:
    def __init__(self, files):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, text in files.items():
            self.write(path, text)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def check(self, *options):
        run = subprocess.run([sys.executable, SCRIPT, *options, self.root], capture_output=True, text=True)
        return run.returncode, run.stdout, run.stderr


class CheckLayersTest(unittest.TestCase):
    def tree(self):
        tree = Tree(LAYERED)
        self.addCleanup(tree.dir.cleanup)
        return tree

    def test_layered_tree_passes_and_prints_each_folder_with_its_height(self):
        tree = self.tree()
        status, out, err = tree.check()
        self.assertEqual(status, 0, err)
        self.assertIn(" 0  include\n", out)
        self.assertIn(" 1  raster -> include\n", out)
        self.assertIn(" 2  display -> raster\n", out)
        self.assertIn(" 3  gdi -> display, raster\n", out)
        self.assertIn("4 folders, no include cycle.", out)

    def test_wrong_way_include_fails_and_names_the_include(self):
        tree = self.tree()
        tree.write("raster/surface.cpp", '#include "surface.h"\n\n#include "screen.h"\n')
        status, out, err = tree.check()
        self.assertEqual(status, 1)
        self.assertIn("Include cycle between folders: display, raster", err)
        self.assertIn("raster -> display: raster/surface.cpp:3", err)
        self.assertIn(" 1* display -> raster\n", out)

    def test_cycle_through_three_folders_and_relative_paths(self):
        tree = self.tree()
        tree.write("include/api.h", '#include "../gdi/draw.h"\n')
        tree.write("gdi/draw.h", "")
        status, _, err = tree.check()
        self.assertEqual(status, 1)
        self.assertIn("Include cycle between folders: display, gdi, include, raster", err)
        self.assertIn("include -> gdi: include/api.h:1", err)

    def test_nearest_of_two_same_named_headers_is_taken(self):
        # raster/low/pick.cpp means raster's util.h, not the drawing one above
        # it; taking gdi/util.h would make a cycle through gdi/draw.cpp.
        tree = self.tree()
        tree.write("raster/util.h", "")
        tree.write("gdi/util.h", '#include "surface.h"\n')
        tree.write("raster/low/pick.h", "")
        tree.write("raster/low/pick.cpp", '#include "util.h"\n')
        tree.write("gdi/draw.cpp", '#include "pick.h"\n#include "util.h"\n')
        status, out, err = tree.check()
        self.assertEqual(status, 0, err)
        self.assertIn("raster/low -> raster\n", out)

    def test_a_tie_between_same_named_headers_keeps_both_edges(self):
        tree = self.tree()
        tree.write("a/x/common.h", "")
        tree.write("a/y/common.h", '#include "../../raster/surface.h"\n')
        tree.write("raster/extra.h", '#include "common.h"\n')
        status, _, err = tree.check()
        self.assertEqual(status, 1)
        self.assertIn("raster -> a/y: raster/extra.h:1", err)

    def test_known_cycle_is_accepted_only_as_listed(self):
        tree = self.tree()
        tree.write("raster/surface.cpp", '#include "screen.h"\n')
        tree.write("known.txt", "# being taken apart\ndisplay raster\n")
        known = os.path.join(tree.root, "known.txt")
        status, _, err = tree.check("--known", known)
        self.assertEqual(status, 0, err)
        self.assertIn("Known include cycle", err)
        # The same cycle grown by one more folder is a new cycle.
        tree.write("display/screen.h", '#include "surface.h"\n#include "../gdi/draw.h"\n')
        tree.write("gdi/draw.h", "")
        status, _, err = tree.check("--known", known)
        self.assertEqual(status, 1)
        self.assertIn("Include cycle between folders: display, gdi, raster", err)

    def test_known_cycle_that_is_gone_is_reported(self):
        tree = self.tree()
        tree.write("known.txt", "display raster\n")
        status, _, err = tree.check("--known", os.path.join(tree.root, "known.txt"))
        self.assertEqual(status, 0)
        self.assertIn("the known cycle display, raster is gone", err)

    def test_build_folders_are_not_sources(self):
        tree = self.tree()
        tree.write("build/default/raster/generated.h", '#include "screen.h"\n')
        status, _, err = tree.check()
        self.assertEqual(status, 0, err)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    SCRIPT = sys.argv.pop(1)
    unittest.main()
