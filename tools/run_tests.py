"""Runs a GoogleTest program on every core and sums up the results.

The tests are handed out in small batches, so that a few slow ones do not hold up the rest. A test that
crashes or hangs fails alone: what remains of its batch runs in a new process. With --emulator, the program runs
under that emulator (qemu-aarch64-static for an arm64 build), and a batch may take as many times longer as --slower.
"""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass, field

BATCHES_PER_CORE = 6
BATCH_TIMEOUT_SECONDS = 900
slowdown = 1  # The timeout's factor, for an emulated program.
TEST_START = re.compile(r"^\[ RUN      \] (\S+)$", re.MULTILINE)
TEST_END = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ")


@dataclass
class Results:
    passed: int = 0
    skipped: int = 0
    failures: dict = field(default_factory=dict)  # What failed, and its output.

    def add(self, other):
        self.passed += other.passed
        self.skipped += other.skipped
        self.failures.update(other.failures)


def list_tests(program, pattern):
    listing = subprocess.run([*program, "--gtest_list_tests", f"--gtest_filter={pattern}"],
                             stdout=subprocess.PIPE, text=True, errors="replace", check=True).stdout
    names = []
    suite = ""
    for line in filter(str.strip, listing.splitlines()):
        word = line.split()[0]
        if line.startswith(" "):
            names.append(suite + word)
        else:
            suite = word
    return [name for name in names if "DISABLED_" not in name]


def run_process(program, names):
    """Gives the output, and whether the process exited with success."""
    command = [*program, "--gtest_color=no", "--gtest_filter=" + ":".join(names)]
    # A test that bounds a time of its own reads how much slower the program runs here.
    environment = dict(os.environ, TORVANE_TESTS_SLOWER=str(slowdown))
    try:
        process = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment,
                                 timeout=BATCH_TIMEOUT_SECONDS * slowdown, check=False)
    except subprocess.TimeoutExpired as timeout:
        return (timeout.output or b"").decode(errors="replace") + "\nTimed out.\n", False

    output = process.stdout.decode(errors="replace")
    if process.returncode < 0:
        output += f"\nKilled by signal {-process.returncode}.\n"
    return output, process.returncode == 0


def run_batch(program, names):
    output, succeeded = run_process(program, names)
    pieces = TEST_START.split(output)
    output_by_test = dict(zip(pieces[1::2], pieces[2::2]))

    results = Results()
    for name, text in output_by_test.items():
        end = TEST_END.search(text)
        verdict = end.group(1) if end else "CRASHED"
        if verdict == "OK":
            results.passed += 1
        elif verdict == "SKIPPED":
            results.skipped += 1
        else:
            results.failures[name] = text[:end.start()] if end else text

    # A leak report, for one, comes after the last test has passed.
    if not output_by_test or not (succeeded or results.failures):
        results.failures[f"the process that ran {names[0]}"] = output

    not_reached = [name for name in names if name not in output_by_test]
    if output_by_test and not_reached:
        results.add(run_batch(program, not_reached))
    return results


def run_all(program, names):
    cores = len(os.sched_getaffinity(0))
    batch_count = min(len(names), cores * BATCHES_PER_CORE)
    total = Results()
    with ThreadPoolExecutor(cores) as pool:
        batches = [pool.submit(run_batch, program, names[first::batch_count]) for first in range(batch_count)]
        for batch in as_completed(batches):
            results = batch.result()
            total.add(results)
            done = total.passed + total.skipped + len(total.failures)
            if sys.stdout.isatty():
                print(f"[{done}/{len(names)}]", end="\r", flush=True)
            else:
                # A long run into a log leaves what it has found so far, should it be cut short.
                failed = "".join(f" FAILED: {name}" for name in sorted(results.failures))
                print(f"[{done}/{len(names)}] a batch: {results.passed} passed{failed}", flush=True)
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("--filter", default="*", help="a GoogleTest pattern")
    parser.add_argument("--failed", action="append", default=[], help="an earlier check to count as a failure")
    parser.add_argument("--emulator", help="the program that runs the tests' program, for another architecture")
    parser.add_argument("--slower", type=int, default=1, help="how many times longer a batch may take")
    arguments = parser.parse_args()
    program = [arguments.emulator, arguments.program] if arguments.emulator else [arguments.program]
    global slowdown
    slowdown = arguments.slower

    names = list_tests(program, arguments.filter)
    if not names:
        sys.exit(f"error: no test matches {arguments.filter}")

    results = run_all(program, names)
    for name, text in sorted(results.failures.items()):
        print(f"---- {name} ----\n{text.strip()}\n")
    failed = sorted(results.failures) + arguments.failed
    for name in failed:
        print(f"FAILED: {name}")
    skipped = f", {results.skipped} skipped" if results.skipped else ""
    print(f"{results.passed} passed, {len(failed)} failed{skipped}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
