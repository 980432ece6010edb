#!/usr/bin/env python3
"""Prints the folder graph of the source tree and fails on a cycle.

Every folder is a node; a quoted #include in a file of folder A that names a
file of folder B is an edge A -> B. Layers only ever point down, so the graph
must have no cycle: a wrong-way include shows up as one, and the script
names every include that takes part in it.

An include is resolved the way the compiler would find it in this project:
first beside the including file, else the file in the tree whose path ends
with the included name; when several do, the one nearest to the including
file (longest common folder prefix) wins, and a tie keeps them all, so that
an ambiguous name can only add edges, never hide one.

Usage: check_layers.py [--known FILE] [ROOT]   (ROOT defaults to the repository root)
FILE lists cycles that are known and being taken apart, one a line (its
folders, separated by spaces): such a cycle is reported but accepted while
it stays exactly that set of folders; any other cycle fails.
Exit status: 0 no cycle (besides known ones), 1 a cycle, 2 bad usage.
"""

import os
import re
import sys
from collections import defaultdict

SOURCE_SUFFIXES = (".c", ".cpp", ".h", ".inc")
SKIPPED_DIRS = {".git", "build", "out"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("."))
        rel_folder = os.path.relpath(folder, root)
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_folder, name))


def common_prefix_length(a, b):
    n = 0
    for x, y in zip(a.split(os.sep), b.split(os.sep)):
        if x != y:
            break
        n += 1
    return n


class Resolver:
    def __init__(self, files):
        self.files = set(files)
        self.by_name = defaultdict(list)
        for f in files:
            self.by_name[os.path.basename(f)].append(f)

    def resolve(self, including, name):
        here = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if here in self.files:
            return [here]
        suffix = os.sep + os.path.normpath(name)
        candidates = [f for f in self.by_name.get(os.path.basename(name), []) if (os.sep + f).endswith(suffix)]
        if not candidates:
            return []  # a system or generated header
        folder = os.path.dirname(including)
        best = max(common_prefix_length(folder, os.path.dirname(c)) for c in candidates)
        return [c for c in candidates if common_prefix_length(folder, os.path.dirname(c)) == best]


def folder_graph(root):
    files = list(source_files(root))
    resolver = Resolver(files)
    edges = defaultdict(lambda: defaultdict(list))  # from -> to -> ["file:line"]
    folders = set()
    for f in files:
        src = os.path.dirname(f) or "."
        folders.add(src)
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                for target in resolver.resolve(f, m.group(1)):
                    dst = os.path.dirname(target) or "."
                    if dst != src:
                        edges[src][dst].append(f"{f}:{number}")
    return folders, edges


def components(folders, edges):
    """Tarjan's algorithm, iterative: every strongly connected component, each
    listed after the components it uses (bottom first)."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in sorted(folders):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                result.append(sorted(component))
    return result


def levels(ordered_components, edges):
    """Each folder's height above the folders it uses (0 uses none); the
    folders of one cycle share a height."""
    height = {}
    for component in ordered_components:
        members = set(component)
        below = [height[d] for f in component for d in edges[f] if d not in members]
        h = 1 + max(below, default=-1)
        for f in component:
            height[f] = h
    return height


def read_known_cycles(path):
    """One known cycle a line: its folders, separated by spaces; # comments."""
    known = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            line = line.split("#", 1)[0].split()
            if line:
                known.append(sorted(os.path.normpath(f) for f in line))
    return known


def main(argv):
    args = argv[1:]
    known = []
    if len(args) >= 2 and args[0] == "--known":
        known = read_known_cycles(args[1])
        args = args[2:]
    if len(args) > 1 or (args and args[0].startswith("-")):
        print("usage: check_layers.py [--known FILE] [ROOT]", file=sys.stderr)
        return 2
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if not os.path.isdir(root):
        print(f"check_layers: no folder {root}", file=sys.stderr)
        return 2
    folders, edges = folder_graph(root)
    ordered = components(folders, edges)
    height = levels(ordered, edges)
    cycles = [c for c in ordered if len(c) > 1]
    in_cycle = {f for c in cycles for f in c}
    print(f"Folder graph of {root} (bottom first; a folder uses only those after its arrow; * in a cycle):")
    for f in sorted(folders, key=lambda f: (height[f], f)):
        uses = ", ".join(sorted(edges[f]))
        mark = "*" if f in in_cycle else " "
        print(f"  {height[f]:>2}{mark} {f}" + (f" -> {uses}" if uses else ""))
    failed = False
    for component in cycles:
        accepted = component in known
        failed = failed or not accepted
        label = "Known include cycle (listed to be removed)" if accepted else "Include cycle"
        print(f"\n{label} between folders: {', '.join(component)}", file=sys.stderr)
        members = set(component)
        for src in component:
            for dst in sorted(edges[src]):
                if dst in members:
                    print(f"  {src} -> {dst}: {', '.join(edges[src][dst])}", file=sys.stderr)
    for stale in (k for k in known if k not in cycles):
        print(f"\nNote: the known cycle {', '.join(stale)} is gone; drop it from the list.", file=sys.stderr)
    if failed:
        return 1
    print(f"{len(folders)} folders, no include cycle" + (" besides the known ones." if cycles else "."))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
