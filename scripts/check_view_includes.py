#!/usr/bin/env python3
"""Fails when a header that views include reaches <nlohmann/...>, directly or through the
project's own headers. The JSON codecs belong to the wire layer; views, controls, the furniture,
the root and the QML-facing controllers get records without them, which keeps nlohmann out of
most of the build.

Follows quoted includes through the project's source folders (as the build's include paths
resolve them); system headers are not followed, none of them includes nlohmann."""

import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
include_dirs = sorted(p for p in root.glob("packages/*/src")) + [root / "module" / "src"]
include_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
qml_facing_re = re.compile(r"\b(QML_ELEMENT|QML_NAMED_ELEMENT|QML_VALUE_TYPE|QML_SINGLETON|QML_FOREIGN|QML_ANONYMOUS|Q_OBJECT|Q_GADGET)\b")
components = root / "packages" / "zuno_components" / "src"


def checked_headers():
    for header in sorted(root.glob("packages/*/src/**/*.h")):
        rel = header.relative_to(components).parts if components in header.parents else ()
        in_view_folder = bool(rel) and (
            rel[0] in ("common_controls", "root")
            or (rel[0] == "features" and any(p in ("view", "controls") for p in rel[1:-1])))
        if in_view_folder or qml_facing_re.search(header.read_text(encoding="utf-8")):
            yield header


def resolve(name, including):
    for folder in [including.parent] + include_dirs:
        candidate = folder / name
        if candidate.is_file():
            return candidate.resolve()
    return None


includes_of = {}


def includes(header):
    if header not in includes_of:
        found = []
        for kind, name in include_re.findall(header.read_text(encoding="utf-8")):
            if name.startswith("nlohmann/"):
                found.append(name)
            elif kind == '"':
                target = resolve(name, header)
                if target is not None:
                    found.append(target)
        includes_of[header] = found
    return includes_of[header]


def chain_to_json(start):
    # Breadth-first, so the chain reported is a shortest one.
    parents = {start: None}
    queue = [start]
    while queue:
        header = queue.pop(0)
        for target in includes(header):
            if isinstance(target, str):
                chain = [f"<{target}>"]
                while header is not None:
                    chain.append(str(header.relative_to(root)))
                    header = parents[header]
                return list(reversed(chain))
            if target not in parents:
                parents[target] = header
                queue.append(target)
    return None


failures = 0
checked = 0
for header in checked_headers():
    checked += 1
    chain = chain_to_json(header.resolve())
    if chain:
        failures += 1
        print("reaches nlohmann: " + " -> ".join(chain), file=sys.stderr)
if failures:
    print(f"{failures} of {checked} view and QML-facing headers include nlohmann; move the JSON code "
          "to a codec header the wire layer includes", file=sys.stderr)
    sys.exit(1)
print(f"{checked} view and QML-facing headers are free of nlohmann")
