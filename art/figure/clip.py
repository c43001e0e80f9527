"""Clips, and two ways to write one: as key poses, or as a function of the phase of a loop."""

from dataclasses import dataclass, field, replace

import numpy as np

from toolkit.skinning import encode_clips

from . import rig
from .pose import DEFAULTS, NEUTRAL, Pose
from .rotations import MIRROR, inverse, mirrored, quaternions, rotate, yawed
from .skeleton import BALL, HUMANOID, SIDES, opposite

FRAME_RATE = 60

# The speed at which a move starts and ends, as a multiple of its average. None flows on smoothly.
EASES = {"smooth": (None, None), "linear": (1, 1), "burst": (2.4, None), "strike": (None, 2.2)}


@dataclass
class Clip:
    name: str
    times: np.ndarray
    rotations: dict
    positions: dict
    loop: bool = False
    marks: dict = field(default_factory=dict)  # Named moments, in seconds, for whoever times a hit.
    events: list = field(default_factory=list)  # (seconds, method, argument), called in play.
    slides: bool = False  # The feet are meant to move along the ground.

    def mirrored(self, name=None):
        """The same clip to the other side; by default "left" and "right" swap in its name."""
        return replace(
            self,
            name=name or opposite(self.name),
            rotations={opposite(bone): mirrored(track) for bone, track in self.rotations.items()},
            positions={bone: track * MIRROR for bone, track in self.positions.items()},
            marks={opposite(mark): time for mark, time in self.marks.items()},
        )

    def both_sides(self):
        return [self, self.mirrored()]

    def animation(self):
        """The clip in the form that `encode_clips` takes."""
        events = [{"time": time, "call": call, "argument": argument} for time, call, argument in self.events]
        rotations = {bone: quaternions(track) for bone, track in self.rotations.items()}
        extras = {"loop": self.loop, "events": events, "marks": self.marks}
        return self.name, self.times, rotations, self.positions, extras


def clip_group(function):
    """Marks a function that yields clips. They become clips/<function>.glb#<clip>."""

    def make(output):
        output.write(f"clips/{function.__name__}.glb", encode_clips(HUMANOID, map(Clip.animation, function())))

    function.make = make
    function.is_clip_group = True
    return function


@dataclass
class Key:
    time: float
    pose: Pose
    ease: str
    mark: str


def key(time, *poses, ease="smooth", mark=None, **controls):
    """A pose at a time. What it does not mention holds; `ease` shapes the move that leads to it."""
    return Key(time, Pose(*poses, **controls), ease, mark)


def frame_times(seconds):
    return np.linspace(0, seconds, round(seconds * FRAME_RATE) + 1)


def wave(phase, cycles=1, delay=0.0):
    """Swings between 1 and -1, peaking when the phase is `delay`."""
    return np.cos(2 * np.pi * cycles * (phase - delay))


def cycle(name, seconds, pose_at, **options):
    """A loop whose pose is a function of an array of phases from 0 to 1."""
    times = frame_times(seconds)
    tracks = pose_at(times / seconds).tracks(len(times))
    return Clip(name, times, *rig.solve(tracks), loop=True, **options)


def keyed(name, *keys, slides=False, steady_root=False, **options):
    """A clip through key poses.

    Feet and reaching hands are given relative to the root at their key, and then stay where they
    are in the world however the root moves, unless the clip `slides`. A foot that moves from one
    spot on the ground to another lifts by itself. With `steady_root`, the root's motion is not eased.
    """
    times = frame_times(keys[-1].time)
    held = _held_values(keys, anchored=not slides)
    tracks = {control: _interpolate(keys, values, times) for control, values in held.items()}
    if steady_root:
        linear = [replace(each, ease="linear") for each in keys]
        tracks.update({control: _interpolate(linear, held[control], times) for control in ("move", "turn")})
    if not slides:
        for side in SIDES:
            _lift_steps(keys, held, tracks, times, side)
            for control in _anchored_controls(side):
                tracks[control] = to_root(tracks[control], tracks, side)
    marks = {each.mark: each.time for each in keys if each.mark}
    return Clip(name, times, *rig.solve(tracks), marks=marks, slides=slides, **options)


def to_world(track, tracks, side):
    """A foot or reach track, from the root's space to the clip's."""
    origin, turn, pivot = _root_frame(track, tracks, side)
    result = track.copy()
    result[:, :3] = origin + rotate(yawed(turn), track[:, :3] + pivot) - pivot
    result[:, 4:5] += turn[:, None]
    return result


def to_root(track, tracks, side):
    """A foot or reach track, from the clip's space to the root's."""
    origin, turn, pivot = _root_frame(track, tracks, side)
    result = track.copy()
    result[:, :3] = rotate(inverse(yawed(turn)), track[:, :3] + pivot - origin) - pivot
    result[:, 4:5] -= turn[:, None]
    return result


def _root_frame(track, tracks, side):
    sign = -1 if side == "Left" else 1
    is_foot = track.shape[1] > 3
    return tracks["move"] * (sign, 1, 1), tracks["turn"][:, 0] * sign, BALL if is_foot else 0


def _anchored_controls(side):
    return f"{side.lower()}_foot", f"{side.lower()}_reach"


def _held_values(keys, anchored):
    """Every control's value at every key."""
    rows = []
    for each in keys:
        stated = each.pose if rows else Pose(DEFAULTS, NEUTRAL, each.pose)
        row = dict(rows[-1]) if rows else {}
        row.update({control: np.array([value], float) for control, value in stated.items()})
        for side in SIDES:
            for control in _anchored_controls(side):
                if anchored and control in stated:
                    row[control] = to_world(row[control], row, side)
            _match_hand_and_reach(row, side, anchored)
        rows.append(row)
    return {control: np.vstack([row[control] for row in rows]) for control in DEFAULTS}


def _match_hand_and_reach(row, side, anchored):
    """Points the unused one of the two at the same place, so that switching takes no detour."""
    hand, reach, reaching = (f"{side.lower()}_{name}" for name in ("hand", "reach", "reaching"))
    body = rig.Trunk.of(row).seen_from(side)
    if row[reaching][0, 0]:
        row[hand] = body.reach_to_hand(to_root(row[reach], row, side) if anchored else row[reach])
    else:
        position = body.hand_to_reach(row[hand])
        row[reach] = to_world(position, row, side) if anchored else position


def _segments(keys, times):
    """For each frame, the key before it and the share of the way to the next."""
    key_times = np.array([each.time for each in keys])
    index = np.clip(np.searchsorted(key_times, times, side="right") - 1, 0, len(keys) - 2)
    return index, (times - key_times[index]) / np.diff(key_times)[index]


def _interpolate(keys, values, times):
    """A cubic curve through the keys that never overshoots them, so what holds is quite still."""
    spans = np.diff([each.time for each in keys])[:, None]
    slopes = np.diff(values, axis=0) / spans
    before, after = slopes[:-1], slopes[1:]
    flowing = before * after > 0
    tangents = np.zeros_like(values)
    tangents[1:-1] = np.where(flowing, 2 * before * after / np.where(flowing, before + after, 1), 0)

    leaving, arriving = tangents[:-1].copy(), tangents[1:].copy()
    for segment, each in enumerate(keys[1:]):
        for ends, speed in zip((leaving, arriving), EASES[each.ease]):
            if speed is not None:
                ends[segment] = slopes[segment] * speed

    index, share = _segments(keys, times)
    t = share[:, None]
    eased = values[index] + (values[index + 1] - values[index]) * t * t * (3 - 2 * t)
    return eased + spans[index] * t * (1 - t) * (leaving[index] * (1 - t) - arriving[index] * t)


def _lift_steps(keys, held, tracks, times, side):
    control = f"{side.lower()}_foot"
    feet = held[control]
    grounded = np.abs(feet[:, 1] - held["move"][:, 1]) < 0.005
    distance = np.linalg.norm(np.diff(feet[:, [0, 2]], axis=0), axis=1)
    stepping = grounded[:-1] & grounded[1:] & (distance > 0.005)
    heights = np.where(stepping, np.minimum(0.035 + 0.15 * distance, 0.1), 0)
    index, share = _segments(keys, times)
    tracks[control][:, 1] += heights[index] * np.sin(np.pi * share)
