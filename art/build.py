#!/usr/bin/python3
"""Makes the game's models, clips, textures, icons and sounds: `build.py OUTPUT_FOLDER`.

Every Python file under art/, outside toolkit/, is a program. It runs again only when its own text
or that of a module it imported has changed, or when a file it wrote has gone. See docs/art.md.
"""

import argparse
import fcntl
import functools
import hashlib
import json
import os
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent
MANIFEST = ".manifest.json"
MAX_WORKERS = 4


def find_programs():
    paths = (path.relative_to(ART) for path in ART.rglob("*.py"))
    return sorted(
        str(path) for path in paths if path.parts[0] not in ("toolkit", "blender", "build.py") and path.name != "__init__.py"
    )


@functools.cache
def digest(pattern):
    """A hash of the names and contents of the files under art/ that match a pattern."""
    state = hashlib.sha1()
    for path in sorted(ART.glob(pattern)):
        state.update(path.name.encode() + path.read_bytes())
    return state.hexdigest()


def is_current(record, folder):
    return (
        record is not None
        and all(digest(pattern) == known for pattern, known in record["inputs"].items())
        and all((folder / name).exists() for name in record["outputs"])
    )


def imported_sources():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    paths = (Path(file).resolve() for file in files if file)
    return [str(path.relative_to(ART)) for path in paths if ART in path.parents]


def run_program(program, folder):
    """Runs in a process of its own. Returns the program's manifest record, or None if it failed."""
    import importlib
    import traceback

    from toolkit.output import Output

    output = Output(folder)
    try:
        output.make_all(importlib.import_module(program.removesuffix(".py").replace("/", ".")))
    except Exception:
        print(f"art/{program} failed:\n{traceback.format_exc()}", file=sys.stderr, flush=True)
        return None
    inputs = imported_sources() + output.inputs
    return {"inputs": {pattern: digest(pattern) for pattern in inputs}, "outputs": output.written}


def run_programs(programs, folder):
    import multiprocessing

    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    import numpy  # noqa: F401 (loaded once here, so that no forked worker pays for it)

    workers = min(MAX_WORKERS, len(programs))
    with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
        records = pool.starmap(run_program, [(program, folder) for program in programs], chunksize=1)
    return dict(zip(programs, records))


def read_manifest(folder):
    try:
        return json.loads((folder / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def outputs_of(manifest):
    return [name for record in manifest.values() for name in record["outputs"]]


def build(folder):
    """Brings the folder up to date and returns whether all went well."""
    previous = read_manifest(folder)
    programs = find_programs()
    stale = [program for program in programs if not is_current(previous.get(program), folder)]
    if not stale and len(programs) == len(previous):
        return True

    records = {program: previous.get(program) for program in programs}
    if stale:
        records.update(run_programs(stale, folder))
    manifest = {program: record for program, record in records.items() if record is not None}
    outputs = outputs_of(manifest)

    clashes = sorted({name for name in outputs if outputs.count(name) > 1})
    if clashes:
        print(f"art: written more than once: {', '.join(clashes)}", file=sys.stderr)
        return False

    for name in set(outputs_of(previous)) - set(outputs):
        (folder / name).unlink(missing_ok=True)
    (folder / MANIFEST).write_text(json.dumps(manifest, indent=1))
    return len(manifest) == len(programs)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the generated files go")
    folder = parser.parse_args().folder.resolve()
    folder.mkdir(parents=True, exist_ok=True)

    sys.dont_write_bytecode = True
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return 0 if build(folder) else 1


if __name__ == "__main__":
    sys.exit(main())
