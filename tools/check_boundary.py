"""Checks the engine boundary: no library header outside src/platform, and no gameplay header inside it.

Outside src/platform a file may include the standard library's headers and the tree's own; any other header, by
angle brackets, by quotes that name no file of src/, or by a macro, is a library's (or the system's), which only the
platform layer may see. Inside src/platform a file may include anything but a header of src/ outside it. Each
offending include is named with its file and line, and the exit status is 1 where there is any.
"""

import os
import re
import sys

# The C++20 standard library, with the C library's headers by their C++ names.
STANDARD_HEADERS = frozenset("""
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts condition_variable
    coroutine deque exception execution expected filesystem format forward_list fstream functional future
    initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
    memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
    semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf string string_view
    syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
    variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef cstdint cstdio
    cstdlib cstring ctime cuchar cwchar cwctype
""".split())
INCLUDE = re.compile(rb"^[ \t]*#[ \t]*include[ \t]*(.*?)[ \t]*(?://.*|/\*.*)?$", re.MULTILINE)
NAMED = re.compile(r'"([^"]+)"|<([^>]+)>')
SOURCES = (".h", ".hpp", ".cpp", ".inl")


def sources_of(root):
    """Every source file below `root`, by its path from there."""
    found = []
    for folder, _, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        found += [os.path.normpath(os.path.join(relative, name)) for name in files if name.endswith(SOURCES)]
    return found


def problems_of(path, text, files):
    """What crosses the boundary among the includes of `path`, a file of src/ whose contents are `text`."""
    inside = path.startswith("platform" + os.sep)
    for match in INCLUDE.finditer(text):
        spelled = match.group(1).decode("utf-8", "replace")
        line = text.count(b"\n", 0, match.start()) + 1
        place = f"src/{path}:{line}: {spelled}"
        named = NAMED.fullmatch(spelled)
        name = named and (named.group(1) or named.group(2))
        header = None
        if name:
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            header = beside if beside in files else os.path.normpath(name) if os.path.normpath(name) in files else None
        if inside:
            if header and not header.startswith("platform" + os.sep):
                yield f"{place}: a gameplay header inside src/platform"
        elif not header and not (spelled.startswith("<") and name in STANDARD_HEADERS):
            yield f"{place}: a library header outside src/platform"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src")
    files = sources_of(root)
    known = set(files)
    problems = []
    for path in sorted(files):
        with open(os.path.join(root, path), "rb") as source:
            problems += problems_of(path, source.read(), known)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} includes cross the engine boundary: only src/platform reaches a library, and it "
              "includes nothing of gameplay", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
