#!/usr/bin/python3
"""Lists the function bodies of more than 100 lines, longest first.

Usage: long_functions.py [FOLDER] [--limit N]

A body is counted from the line after its opening brace to the line before its closing one, blank lines and comments
included. The tree's format puts a function's opening brace alone on the line after its signature, and its closing
brace alone at the signature's indentation, so a body is found as such a brace after a line that ends a parameter
list; lambdas and the bodies of `if`, `for` and the like are parts of the function that holds them. FOLDER is src/
by default; the last line counts the bodies listed.
"""
import os
import re
import sys

SIGNATURE_END = re.compile(r"\)\s*(const)?\s*(noexcept)?\s*(override)?\s*(final)?\s*$|\)\s*->.*$")
STATEMENT = re.compile(r"\s*(if|for|while|switch|else|do)\b")
SOURCES = (".cpp", ".h", ".inl")


def signature_start(lines, last):
    first = last
    while first > 0:
        above = lines[first - 1].strip()
        if not above or above.endswith((";", "}", "{")) or above.startswith(("//", "#")):
            break
        first -= 1
    return first


def long_bodies(path, limit):
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    number = 1
    while number < len(lines):
        brace = re.match(r"^(\s*)\{\s*$", lines[number])
        if brace and SIGNATURE_END.search(lines[number - 1]):
            indent = brace.group(1)
            end = number + 1
            while end < len(lines) and not re.match("^" + indent + r"\}\s*;?\s*$", lines[end]):
                end += 1
            first = signature_start(lines, number - 1)
            signature = " ".join(line.strip() for line in lines[first:number])
            length = end - number - 1
            if length > limit and not STATEMENT.match(signature):
                yield length, first + 1, signature
            number = end
        number += 1


def main():
    arguments = sys.argv[1:]
    limit = 100
    if "--limit" in arguments:
        at = arguments.index("--limit")
        limit = int(arguments[at + 1])
        del arguments[at : at + 2]
    root = arguments[0] if arguments else "src"
    rows = []
    for folder, _, files in os.walk(root):
        for file in files:
            if file.endswith(SOURCES):
                path = os.path.join(folder, file)
                rows += [(length, path, line, signature) for length, line, signature in long_bodies(path, limit)]
    for length, path, line, signature in sorted(rows, key=lambda row: (-row[0], row[1])):
        print(f"{length:5d}  {path}:{line}  {signature[:120]}")
    print(f"{len(rows)} function bodies over {limit} lines")


if __name__ == "__main__":
    main()
