#!/usr/bin/python3
"""Counts the number and vector settings that the asset files set and whose field has no comment in its header.

Usage: unexplained_settings.py [--list N] [--all]

A setting is a field of a component, a record it holds or a settings asset, named as a key under `components:`
(also in bake calls) or in a file with a `type:`. It counts where its field in src/ is an `int`, `float`,
`double`, `Vec2`, `Vec3`, `Vec4` or a list of them, and has neither a `///<` comment on its line nor a `///` line
above it. The first line says how many distinct fields that leaves, and how many settings of the asset files name
them; `--list N` then names the N that the asset files set most, with the header and line of each, and `--all`
counts the explained ones beside them.

The headers are read as text: a field is a declaration at the top level of a class or struct body, whose bases are
followed by name. A comment that begins "These four are ..." speaks for the three fields after its own, and a `//` heading that names
a unit ("// Spread, in degrees") for the fields below it up to the next blank line. A key whose class or field is not
found is passed over, so the count is a lower bound.
"""
import os
import re
import sys
from collections import Counter, defaultdict

import yaml

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NUMBERS = {"int", "float", "double", "Vec2", "Vec3", "Vec4", "int32_t", "uint32_t", "unsigned", "size_t", "long"}
RECORD = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*(?:public\s+)?([\w:<>]+))?[^;]*$")
SKIPPED = {"using", "return", "friend", "typedef", "enum", "public:", "private:", "protected:"}
FIELD = re.compile(r"^\s*(?:static\s+|inline\s+|mutable\s+|TVN_STORED\s+)*([\w:<>, ]+?)\s+(\w+)\s*(?:=[^;]*|\{[^;]*\})?;(.*)$")


class Field:
    def __init__(self, name, type_, explained, where):
        self.name, self.type, self.explained, self.where = name, type_, explained, where

    def is_number(self):
        inner = re.sub(r"^(?:List|std::vector|std::array)<(.+?)(?:,.*)?>$", r"\1", self.type.strip())
        return inner.split("::")[-1] in NUMBERS

    def record(self):
        names = re.findall(r"\w+", self.type)
        return names[-1] if names else None


def read_headers():
    records, bases = defaultdict(dict), {}
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for file in files:
            if file.endswith(".h"):
                read_header(os.path.join(folder, file), records, bases)
    return records, bases


def read_header(path, records, bases):
    lines = open(path, encoding="utf-8").read().split("\n")
    stack = []  # (record name or None, depth at which its body lies)
    depth, pending = 0, None
    for number, line in enumerate(lines):
        code = line.split("//")[0]
        track_heading(line)
        match = RECORD.match(code)
        if match and "(" not in code:
            pending = match.group(2)
            if match.group(3):
                bases[pending] = re.findall(r"\w+", match.group(3))[-1]
        if stack and stack[-1][1] == depth and stack[-1][0]:
            add_field(lines, number, path, records[stack[-1][0]])
        for char in code:
            if char == "{":
                depth += 1
                stack.append((pending, depth))
                pending = None
            elif char == "}":
                if stack:
                    stack.pop()
                depth -= 1
        if ";" in code and "{" not in code:
            pending = None


COVERING = re.compile(r"\bThese (two|three|four|five|six)\b")
COUNTS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
covered = {"left": 0, "heading": False}  # fields after a comment that speaks for them
UNIT_HEADING = re.compile(r"^\s*//(?!/).*\bin (metres|seconds|degrees|radians|newtons|kilograms|m/s|pixels|canvas units)\b")


def track_heading(line):
    """A plain `//` heading that names a unit ("// Spread, in degrees") speaks for the fields below it, up to the
    next blank line or heading."""
    stripped = line.strip()
    if not stripped or (stripped.startswith("//") and not stripped.startswith("///")):
        covered["heading"] = bool(UNIT_HEADING.match(line))


def add_field(lines, number, path, fields):
    line = lines[number]
    code = line.split("//")[0].rstrip()
    if not code.strip() or "(" in code or code.endswith((",", "{")):
        return
    if not code.endswith(";") and number + 1 < len(lines):
        # A declaration that the formatter wrapped before its initial value.
        line = line + " " + lines[number + 1]
        code = line.split("//")[0].rstrip()
    field = FIELD.match(code)
    if not field or not field.group(1).split() or field.group(1).split()[0] in SKIPPED:
        return
    explained = (
        "///<" in line or lines[number - 1].strip().startswith("///") or covered["left"] > 0 or covered["heading"]
    )
    covered["left"] = max(covered["left"] - 1, 0)
    covering = COVERING.search(line)
    if covering:
        covered["left"] = COUNTS[covering.group(1)] - 1
    where = f"{os.path.relpath(path, ROOT)}:{number + 1}"
    fields.setdefault(field.group(2), Field(field.group(2), field.group(1), explained, where))


def field_of(records, bases, record, name):
    seen = set()
    while record and record not in seen:
        seen.add(record)
        if name in records.get(record, {}):
            return records[record][name]
        record = bases.get(record)
    return None


def settings_of(document, records, bases, found):
    """Walks one YAML document and adds every (record, field) it sets to `found`."""
    if isinstance(document, dict):
        if isinstance(document.get("type"), str):
            set_fields(document["type"], document, records, bases, found)
        for key, value in document.items():
            if key == "components" and isinstance(value, dict):
                for component, fields in value.items():
                    set_fields(class_of(component), fields, records, bases, found)
            elif key == "bake" and isinstance(value, list):
                for call in value:
                    if isinstance(call, dict):
                        for target, fields in call.items():
                            if "." not in str(target):
                                set_fields(class_of(target), fields, records, bases, found)
            else:
                settings_of(value, records, bases, found)
    elif isinstance(document, list):
        for item in document:
            settings_of(item, records, bases, found)


def class_of(key):
    return str(key).split(":")[-1].split("#")[0].strip()


def set_fields(record, fields, records, bases, found):
    if not isinstance(fields, dict):
        return
    for key, value in fields.items():
        name = re.sub(r"(\+|\[.*\])$", "", str(key))
        field = field_of(records, bases, record, name)
        if field is None:
            continue
        if field.is_number():
            found[(record, name)] += 1
            continue
        inner = field.record()
        for item in value if isinstance(value, list) else [value]:
            if isinstance(item, dict):
                set_fields(inner, item, records, bases, found)


def main():
    records, bases = read_headers()
    found = Counter()
    for folder, _, files in os.walk(os.path.join(ROOT, "assets")):
        for file in sorted(files):
            if file.endswith(".yaml"):
                with open(os.path.join(folder, file), encoding="utf-8") as stream:
                    try:
                        for document in yaml.safe_load_all(stream):
                            settings_of(document, records, bases, found)
                    except yaml.YAMLError:
                        pass
    # One field reached through several records (a base and its derived class) counts once.
    by_field = defaultdict(int)
    fields = {}
    for (record, name), count in found.items():
        field = field_of(records, bases, record, name)
        by_field[field.where] += count
        fields[field.where] = (record, field)
    left = [where for where in by_field if not fields[where][1].explained]
    print(f"{len(left)} of {len(by_field)} number and vector fields set by assets have no comment; "
          f"{sum(by_field[w] for w in left)} of {sum(by_field.values())} settings name them")
    rows = sorted(by_field, key=lambda w: -by_field[w])
    if "--all" not in sys.argv:
        rows = [w for w in rows if w in left]
    if "--list" in sys.argv:
        rows = rows[: int(sys.argv[sys.argv.index("--list") + 1])]
        for where in rows:
            record, field = fields[where]
            mark = "" if field.explained else "  (none)"
            print(f"{by_field[where]:5d}  {record}.{field.name}  {where}{mark}")


if __name__ == "__main__":
    main()
