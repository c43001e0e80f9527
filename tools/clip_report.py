#!/usr/bin/python3
"""Measures the humanoid's clips: `clip_report.py [--table] [GROUP]...`.

Names each clip whose feet slide, whose loop has a seam or whose limbs snap, and fails if there is
one. With --table it prints the table of clips for docs/characters.md instead.
"""

import argparse
import importlib
import sys
from pathlib import Path

import numpy as np

ART = Path(__file__).resolve().parent.parent / "art"
sys.path.insert(0, str(ART))
sys.dont_write_bytecode = True

from figure.rotations import quaternions, rotate
from figure.skeleton import ANKLE, HEEL, REST, SIDES, place

MAX_SLIDE = 0.01  # Metres that a heel or the ball of a foot may travel along the ground in a clip.
MAX_SEAM = 0.5  # Degrees between a bone's rotations at the two ends of a loop.
MAX_SNAP = 50  # Degrees that a bone may turn from one frame to the next.
CONTACT_HEIGHT = 0.001


def clip_groups():
    for path in sorted(ART.rglob("*.py")):
        if "@clip_group" in path.read_text():
            program = importlib.import_module(".".join(path.relative_to(ART).with_suffix("").parts))
            yield from (member for member in vars(program).values() if hasattr(member, "is_clip_group"))


def foot_slide(clip):
    placed = place(clip.rotations, clip.positions)
    ground = clip.positions["Root"][:, 1]
    slides = []
    for side in SIDES:
        foot, ankle = placed[side + "Foot"]
        ball = placed[side + "Toes"][1] - (0, REST[side + "Toes"][1], 0)
        heel = ankle + rotate(foot, HEEL - ANKLE)
        moves = [np.where(_stays_down(point, ground), np.linalg.norm(np.diff(point, axis=0), axis=1), np.inf)
                 for point in (heel, ball)]

        # A foot may swivel, so only the stiller of its two points counts.
        stiller = np.minimum(*moves)
        slides.append(stiller[np.isfinite(stiller)].sum())
    return max(slides)


def _stays_down(point, ground):
    down = np.abs(point[:, 1] - ground) < CONTACT_HEIGHT
    return down[:-1] & down[1:]


def degrees_between(first, second):
    return 2 * np.degrees(np.arccos(np.clip(np.abs(np.sum(first * second, axis=-1)), 0, 1)))


def faults(clip):
    if not clip.slides and (slide := foot_slide(clip)) > MAX_SLIDE:
        yield f"a foot slides {slide * 100:.1f} cm"
    for bone, rotations in clip.rotations.items():
        track = quaternions(rotations)
        if clip.loop and bone != "Root" and (seam := degrees_between(track[0], track[-1])) > MAX_SEAM:
            yield f"{bone} jumps {seam:.1f} degrees when the loop restarts"
        steps = degrees_between(track[:-1], track[1:])
        if steps.max() > MAX_SNAP:
            yield f"{bone} snaps {steps.max():.0f} degrees at {clip.times[steps.argmax()]:.2f} s"


def root_motion(clip):
    seconds = clip.times[-1]
    path = clip.positions["Root"]
    forward = clip.rotations["Root"][-1][:, 2]
    turn = np.degrees(np.arctan2(forward[0], forward[2]))
    speed = np.linalg.norm(np.diff(path, axis=0), axis=1).sum() / seconds
    parts = []
    if speed > 0.01:
        parts.append(f"{speed:.2f} m/s" if clip.loop else f"{path[-1, 2]:.2f} m ahead")
    if abs(path[-1, 1]) > 0.01:
        parts.append(f"{path[-1, 1]:.2f} m up")
    if abs(turn) > 0.5:
        parts.append(f"{turn / seconds:+.0f}°/s")
    return ", ".join(parts)


def print_table(groups):
    print("| File | Clips | Seconds | Root motion | Marks (seconds) |\n|---|---|---|---|---|")
    for group in groups:
        alike = {}
        for clip in group():
            length = f"{clip.times[-1]:.2f}" + (" loop" if clip.loop else "")
            marks = ", ".join(f"{name} {time:.2f}" for name, time in clip.marks.items())
            alike.setdefault((length, root_motion(clip), marks), []).append(f"`{clip.name}`")
        for facts, names in alike.items():
            print(f"| {group.__name__} | {', '.join(names)} | {' | '.join(facts)} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--table", action="store_true")
    parser.add_argument("groups", nargs="*", help="by default, all of them")
    options = parser.parse_args()
    groups = [group for group in clip_groups() if group.__name__ in options.groups or not options.groups]
    if options.table:
        print_table(groups)
        return 0

    clips = [(f"{group.__name__}#{clip.name}", clip) for group in groups for clip in group()]
    found = [f"{name}: {fault}" for name, clip in clips for fault in faults(clip)]
    print(*found, f"{len(clips)} clips, {len(found)} faults", sep="\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
