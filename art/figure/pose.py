"""A pose: a handful of controls, from which the rig works out every bone."""

import numpy as np

from .rotations import columns
from .skeleton import opposite

# Angles are (pitch, yaw, roll) in degrees: positive leans forward, turns right, leans right.
BODY_CONTROLS = {
    "move": (0, 0, 0),  # Root motion: where the root has got to since the clip began,
    "turn": (0,),  # and how far it has turned to the right.
    "hips": (0, -0.006, 0),  # Offset from standing upright.
    "pelvis": (0, 0, 0),
    "torso": (0, 0, 0),  # Relative to the pelvis; shared between spine and chest.
    "waist": (0, 0, 0),  # Adds to the spine alone,
    "chest": (0, 0, 0),  # and this to the chest alone, where upper-body masks begin.
    "look": (0, 0, 0),  # The head, relative to the root: it holds still while the body moves.
    "spin": (0, 0, 0),  # Turns the finished pose about the hips, for flips and rolls.
}

# Written for the right side. On the left, x, yaw and roll point the other way: always outward.
LIMB_CONTROLS = {
    "foot": (0.11, 0, 0, 0, 7, 0),  # The sole under the ankle, then angles; pitch lifts the heel.
    "knee": (0,),  # Degrees swung outward.
    "hand": (0.06, -0.525, 0.04),  # The wrist from the shoulder, moving with the chest.
    "reach": (0, 0, 0),  # The wrist from the root, in place of `hand`.
    "elbow": (12,),  # Degrees flared outward.
    "wrist": (10, 0, 0),  # Twist towards palm down, bend away from the thumb, bend to the palm.
    "palm": (0, 0, 0),  # In place of `wrist`: relative to the root; zero is flat, fingers ahead.
    "grip": (0.35,),  # 0 is an open hand, 1 a fist.
    "shrug": (0,),  # Degrees the shoulder is raised.
    "reaching": (0,),  # How far `reach` replaces `hand`. Setting either of those sets this.
    "palming": (0,),  # How far `palm` replaces `wrist`, likewise.
}

_IMPLIED = {
    "hand": ("reaching", 0),
    "reach": ("reaching", 1),
    "wrist": ("palming", 0),
    "palm": ("palming", 1),
}
_PREFIXES = ("left_", "right_")

DEFAULTS = dict(BODY_CONTROLS)
DEFAULTS.update({side + name: value for side in _PREFIXES for name, value in LIMB_CONTROLS.items()})


class Pose(dict):
    """Values for some controls, such as `Pose(hips=(0, -0.3, 0), left_hand=(0, 0, 0.5))`.

    A limb control with no side sets both. Missing components are zero, and any component may be
    an array with a value for each frame.
    """

    def __init__(self, *bases, **controls):
        super().__init__()
        for base in bases:
            self.update(base)
        for name, value in controls.items():
            for full_name in [side + name for side in _PREFIXES] if name in LIMB_CONTROLS else [name]:
                self._set(full_name, value)

    def but(self, **controls):
        return Pose(self, **controls)

    def mirrored(self):
        result = Pose()
        for name, value in self.items():
            signs = _MIRROR_SIGNS.get(name, (1,) * len(value))
            result[opposite(name)] = tuple(sign * part for sign, part in zip(signs, value))
        return result

    def plus(self, **offsets):
        """This pose with offsets added to some controls."""
        result = Pose(self)
        for name, offset in Pose(**offsets).items():
            if not name.endswith(("reaching", "palming")):
                result[name] = tuple(a + b for a, b in zip(self.get(name, DEFAULTS[name]), offset))
        return result

    def tracks(self, frames):
        """Every control as an array with a row for each frame."""
        values = {**DEFAULTS, **self}
        return {name: columns(*value) + np.zeros((frames, 1)) for name, value in values.items()}

    def _set(self, name, value):
        if name not in DEFAULTS:
            raise KeyError(f"a pose has no control named '{name}'")
        value = value if isinstance(value, tuple) else (value,)
        self[name] = value + (0,) * (len(DEFAULTS[name]) - len(value))
        side, _, control = name.partition("_")
        if control in _IMPLIED:
            switch, setting = _IMPLIED[control]
            self[f"{side}_{switch}"] = (setting,)


_MIRROR_SIGNS = {"move": (-1, 1, 1), "hips": (-1, 1, 1), "turn": (-1,)}
_MIRROR_SIGNS.update({name: (1, -1, -1) for name in ("pelvis", "torso", "waist", "chest", "look", "spin")})

# Standing upright. It sets every control but root motion, so a key with it resets the whole body.
NEUTRAL = Pose({name: value for name, value in DEFAULTS.items() if name not in ("move", "turn")})


def arm(swing, bend, out=8):
    """A `hand` position from degrees: upper arm forward of hanging, elbow bent, arm held out."""
    upper, lower, out = np.radians(swing), np.radians(swing + bend), np.radians(out)
    down = 0.285 * np.cos(upper) + 0.26 * np.cos(lower)
    forward = 0.285 * np.sin(upper) + 0.26 * np.sin(lower)
    return down * np.sin(out), -down * np.cos(out), forward
