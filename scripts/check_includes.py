#!/usr/bin/env python3
"""Fails on an #include that points up or sideways in the layer order, and on any cycle of
includes between folders.

  scripts/check_includes.py [--root DIR] [--layers FILE]

The layer file (default scripts/layers.txt) has one section per folder whose sub-folders have an
order; "[.]" is the top of the tree. Inside a section each line is one rank, the highest first;
names on one line are siblings and may not include each other. "." stands for the files directly
in the section's folder. Every sub-folder of a section's folder must have a place in it.
A line "tests: GLOB ..." counts the files matching one of the globs as files of the given
top-level folder wherever they sit (a story's tests live beside its levels but use the test kit).
"""
import argparse
import fnmatch
import os
import re
import sys
from collections import defaultdict

SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Layers:
    def __init__(self, path):
        self.sections = {}  # folder -> {name: rank}
        self.as_layer = []  # (glob, top-level folder)
        self.errors = []
        section = None
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        for number, raw in enumerate(lines, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1].strip().strip("/") or "."
                self.sections[section] = {}
                continue
            if ":" in line:
                layer, globs = line.split(":", 1)
                self.as_layer += [(g, layer.strip()) for g in globs.split()]
                continue
            if section is None:
                self.errors.append(f"{path}:{number}: a rank before any [section]")
                continue
            ranks = self.sections[section]
            # Lines come highest first; rank numbers grow downwards, so a lower number is higher.
            rank = len({r for r in ranks.values()})
            for name in line.split():
                ranks[name] = rank


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith(SOURCE_EXT):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def counted_as(layers, path):
    base = path.rsplit("/", 1)[-1]
    for glob, layer in layers.as_layer:
        if fnmatch.fnmatch(base, glob) or fnmatch.fnmatch(path, glob):
            return layer
    return None


def place(layers, path):
    """The chain of (section, name) a file sits in, top-down, e.g. [(".", "engine"), ("engine", "ui")]."""
    folder_parts = path.split("/")[:-1]
    layer = counted_as(layers, path)
    if layer:
        return [(".", layer)]
    chain = []
    section = "."
    depth = 0
    while section in layers.sections:
        name = folder_parts[depth] if depth < len(folder_parts) else "."
        chain.append((section, name))
        if name == ".":
            break
        section = "/".join(folder_parts[: depth + 1])
        depth += 1
    return chain


def verdict(layers, src_chain, dst_chain):
    """None when the include is allowed, else the pair of places that break the order."""
    for (section, a), (section_b, b) in zip(src_chain, dst_chain):
        if section != section_b or a == b:
            continue
        ranks = layers.sections[section]
        if a not in ranks or b not in ranks:
            return None  # reported as an unplaced folder
        if ranks[a] < ranks[b]:
            return None
        where = "" if section == "." else section + "/"
        kind = "sideways" if ranks[a] == ranks[b] else "up"
        return f"{kind}: {where}{a} -> {where}{b}"
    return None


def resolve(root, including, target):
    beside = os.path.normpath(os.path.join(os.path.dirname(including), target)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)) and not beside.startswith(".."):
        return beside
    if os.path.isfile(os.path.join(root, target)):
        return os.path.normpath(target).replace(os.sep, "/")
    return None


def cycles(edges):
    """Strongly connected components with more than one folder (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]
    nodes = sorted(set(edges) | {d for targets in edges.values() for d in targets})
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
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
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def node(layers, path):
    """A file's folder in the graph of folders; files counted as another layer's are apart."""
    layer = counted_as(layers, path)
    folder = os.path.dirname(path)
    return f"{folder} (as {layer})" if layer else folder


def nested(a, b):
    return a == b or a.startswith(b + "/") or b.startswith(a + "/")


def check(root, layers):
    problems = list(layers.errors)
    files = list(sources(root))
    present = {f for f in files}
    # Every folder of a section must have a place in it.
    for section, ranks in sorted(layers.sections.items()):
        folder = root if section == "." else os.path.join(root, section)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.startswith(".") or name.startswith("build") or not os.path.isdir(path):
                continue
            rel = name if section == "." else f"{section}/{name}"
            holds_code = any(f.startswith(rel + "/") for f in present)
            if holds_code and name not in ranks:
                problems.append(f"{rel}/: folder has no place in [{section}] of the layer file")
        if any(f.rsplit("/", 1)[0] == section for f in present if "/" in f) and "." not in ranks \
                and section != ".":
            problems.append(f"{section}/: files directly in the folder but no '.' in [{section}]")

    edges = defaultdict(set)
    witness = {}
    for path in files:
        src_chain = place(layers, path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, path, m.group(1))
                if target is None:
                    continue
                bad = verdict(layers, src_chain, place(layers, target))
                if bad:
                    problems.append(f"{path}:{number}: includes {target} ({bad})")
                a, b = node(layers, path), node(layers, target)
                if not nested(a, b):
                    edges[a].add(b)
                    witness.setdefault((a, b), f"{path}:{number} -> {target}")
    for component in cycles(edges):
        members = set(component)
        steps = [witness[(a, b)] for a in component for b in sorted(edges[a]) if b in members]
        problems.append("cycle between folders " + ", ".join(f"{c}/" for c in component) + ":\n    "
                        + "\n    ".join(steps))
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--layers", default=os.path.join(here, "layers.txt"))
    args = parser.parse_args()
    problems = check(args.root, Layers(args.layers))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
