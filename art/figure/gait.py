"""Walks and runs, built from footprints: a foot stays on its print, so it cannot slide.

Every gait puts the left foot down at phase 0 and the right at 0.5, so any two of them blend.
"""

from dataclasses import dataclass, replace

import numpy as np

from . import rig
from .clip import Clip, frame_times, to_root, to_world, wave
from .pose import Pose, arm
from .rotations import columns, rotate, smoothstep, yawed
from .skeleton import BALL, SIDES

_TOUCH_DOWN = {"Left": 0.0, "Right": 0.5}


@dataclass(frozen=True)
class Gait:
    speed: float  # Metres a second.
    seconds: float  # For two steps.
    contact: float  # The share of the cycle that each foot is on the ground.
    lead: float  # The share of that during which the foot is ahead of the hips.
    lifts: tuple  # Heights of the swinging foot, evenly spaced from push-off to touch-down.
    heel_strike: float  # Degrees of foot pitch at touch-down,
    push_off: float  # and on leaving the ground.
    sink: float  # Metres the hips ride below standing.
    bounce: float  # Metres they rise over the standing foot; negative for the dip of a run.
    lean: float  # Degrees forward.
    twist: float  # Degrees the pelvis swings with the legs; the chest swings against it.
    arm_swing: tuple  # Upper arm, in degrees forward of the torso: (back, front).
    elbow_bend: tuple  # (back, front)
    grip: float = 0.4
    elbows_out: float = 14
    width: float = 0.085  # From the line of travel to each foot.
    sway: float = 0.02  # Metres the hips shift over the standing foot.
    hips_back: float = 0.0
    heading: float = 0.0  # Degrees to the right of facing that the body travels.
    legs_facing: float = 0.0  # Degrees the pelvis and feet turn to make that heading easier.
    turn_rate: float = 0.0  # Degrees a second to the right.

    def but(self, **changes):
        return replace(self, **changes)

    def towards(self, heading):
        """This gait travelling sideways or backward while the chest still faces ahead."""
        away = abs(heading)
        facing = np.interp(away, (0, 45, 90, 135, 180), (0, 36, 68, -36, 0)) * np.sign(heading)
        scale = np.interp(away, (45, 90, 135), (1, 0.9, 0.8))
        moved = self.but(heading=heading, legs_facing=facing, speed=self.speed * scale)
        if away <= 45:
            return moved.but(lean=self.lean * 0.8)
        calm = moved.but(arm_swing=tuple(0.6 * angle for angle in self.arm_swing), twist=self.twist / 2,
                         lean=self.lean * (0.8 if self.hips_back else 0.4), width=self.width + 0.02)
        if away <= 90:
            return calm
        lifts = tuple(min(lift, 0.16) for lift in self.lifts)
        return calm.but(heel_strike=28, push_off=-8, lead=0.58, lifts=lifts)

    def clip(self, name, adjust=lambda pose, phase: pose):
        """The looping clip. `adjust` may change the pose, say to carry something."""
        times = frame_times(self.seconds)
        phase = times / self.seconds
        tracks = adjust(Pose(self._trunk(phase), self._arms(phase)), phase).tracks(len(times))
        tracks.update(self._root(times))
        for side in SIDES:
            tracks[f"{side.lower()}_foot"] = to_root(self._foot(phase, side), tracks, side)
        tracks["hips"][:, 1] -= self._shortfall(tracks)
        marks = {f"{side.lower()} foot": at * self.seconds for side, at in _TOUCH_DOWN.items()}
        return Clip(name, times, *rig.solve(tracks), loop=True, marks=marks)

    def _root(self, times):
        turn = self.turn_rate * times
        chord = self.speed * times * np.sinc(turn / 360)
        move = rotate(yawed(self.heading + turn / 2), columns(0, 0, chord))
        return {"move": move, "turn": turn[:, None]}

    def _stride(self, phase):
        """1 when the left leg is furthest forward, -1 when the right is."""
        backward = abs(self.heading) > 90
        return wave(phase, delay=min(0.0, (self.contact - 0.55) * 0.4)) * (-1 if backward else 1)

    def _trunk(self, phase):
        stride = self._stride(phase)
        over_left = wave(phase, delay=self.contact / 2)
        rise = wave(phase, 2, self.contact * self.lead)
        bank = np.clip(self.turn_rate * self.speed * 0.022, -14, 14)
        ahead = self.turn_rate * 0.1
        shift = rotate(yawed(self.legs_facing), columns(bank * 0.006 - self.sway * over_left, 0, -self.hips_back))
        return Pose(
            hips=(shift[:, 0], self.bounce * rise - self.sink, shift[:, 2]),
            pelvis=(self.lean * 0.6, self.legs_facing + self.twist * stride, bank + 3.5 * over_left),
            torso=(self.lean * 0.4 + 1.2 * wave(phase, 2, 0.2), 0, -4.5 * over_left),
            # The waist undoes the pelvis's turn, so that a weapon held from the chest up points ahead.
            waist=(0, -self.legs_facing - self.twist * stride),
            chest=(0, ahead + 0.15 * self.legs_facing - 1.1 * self.twist * stride),
            look=(self.lean * 0.2 + wave(phase, 2, 0.28), 2 * ahead - 0.15 * self.twist * stride, bank * 0.4),
        )

    def _arms(self, phase):
        pose = Pose(grip=self.grip, elbow=self.elbows_out)
        for side, sign in (("left", -1), ("right", 1)):
            front = 0.5 + 0.5 * sign * self._stride(phase)
            trailing = 0.5 + 0.5 * sign * self._stride(phase - 0.06)
            bend = np.interp(trailing, (0, 1), self.elbow_bend)
            out, up, forward = arm(np.interp(front, (0, 1), self.arm_swing), bend, out=12)
            inward = 0.11 * smoothstep(bend, 20, 100) * (front - 0.35)
            pose = pose.but(**{f"{side}_hand": (out - inward, up, forward),
                               f"{side}_wrist": (15, 35 * (front - trailing), 0)})
        return pose

    def _footprint(self, step, side):
        """Where the foot stands during each numbered step, in the clip's space."""
        under_hips = (step + _TOUCH_DOWN[side] + self.contact * self.lead) * self.seconds
        facing = self.legs_facing * (-1 if side == "Left" else 1)
        x, _, z = rotate(yawed(facing), BALL + (self.width, 0, 0)) - BALL
        foot = np.tile([x, 0, z, 0, facing + 5, 0], (len(step), 1))
        return to_world(foot, self._root(under_hips), side)

    def _foot(self, phase, side):
        step, local = np.divmod(phase - _TOUCH_DOWN[side], 1)
        stance = local / self.contact
        swing = np.clip((local - self.contact) / (1 - self.contact), 0, 1)

        behind, ahead = self._footprint(step, side), self._footprint(step + 1, side)
        foot = behind + (ahead - behind) * smoothstep(swing)[:, None]
        foot[:, 1] = _arc(self.lifts, swing)

        rolling = (self.heel_strike * (1 - smoothstep(stance, 0, 0.25))
                   + self.push_off * np.clip((stance - 0.45) / 0.55, 0, 1) ** 2)
        trailing = self.push_off * (1 + min(1.0, 2.5 * self.lifts[0]) * smoothstep(swing, 0, 0.22))
        swinging = trailing + (self.heel_strike - trailing) * smoothstep(swing, 0.15, 0.95)
        foot[:, 3] = np.where(stance < 1, rolling, swinging)
        return foot

    def _shortfall(self, tracks):
        """How far the hips must come down for the standing legs to reach, smoothed over the loop."""
        needed = 0
        for side in SIDES:
            foot = tracks[f"{side.lower()}_foot"]
            leg = rig.Trunk.of(tracks).seen_from(side).hip_joint() - rig.ankle_position(foot)
            height = np.sqrt(np.maximum((rig.LEG_LENGTH * 0.994) ** 2 - leg[:, 0] ** 2 - leg[:, 2] ** 2, 0))
            needed = np.maximum(needed, np.where(foot[:, 1] < 0.01, leg[:, 1] - height, 0))
        window = range(-4, 5)
        widened = np.max([np.roll(needed[:-1], shift) for shift in window], axis=0)
        smoothed = np.mean([np.roll(widened, shift) for shift in window], axis=0)
        return np.append(smoothed, smoothed[0])


def _arc(heights, share):
    """A smooth curve from the ground, through evenly spaced heights, back to the ground."""
    harmonics = np.pi * np.arange(1, len(heights) + 1)
    knots = np.arange(1, len(heights) + 1) / (len(heights) + 1)
    amplitudes = np.linalg.solve(np.sin(np.outer(knots, harmonics)), heights)
    return np.maximum(np.sin(np.outer(share, harmonics)) @ amplitudes, 0)


WALK = Gait(speed=1.5, seconds=1.0, contact=0.6, lead=0.4, lifts=(0.06, 0.06, 0.04), heel_strike=-20,
            push_off=48, sink=0.02, bounce=0.015, lean=3, twist=6, arm_swing=(-22, 16), elbow_bend=(14, 36))
RUN = Gait(speed=4.2, seconds=0.7, contact=0.3, lead=0.36, lifts=(0.31, 0.31, 0.17), heel_strike=-8,
           push_off=50, sink=0.05, bounce=-0.032, lean=12, twist=9, arm_swing=(-46, 22), elbow_bend=(80, 106),
           grip=0.85, elbows_out=24, width=0.07, sway=0.012)
SPRINT = RUN.but(speed=6.6, seconds=17 / 30, contact=0.23, lead=0.34, lifts=(0.42, 0.44, 0.27), heel_strike=4,
                 push_off=55, sink=0.06, bounce=-0.026, lean=22, twist=11, arm_swing=(-58, 58),
                 elbow_bend=(62, 100), grip=0.55, width=0.06)
CROUCH_WALK = Gait(speed=1.2, seconds=1.0, contact=0.6, lead=0.5, lifts=(0.07, 0.09, 0.07), heel_strike=-14,
                   push_off=48, sink=0.34, bounce=0.01, lean=44, twist=5, arm_swing=(12, 40),
                   elbow_bend=(62, 76), grip=0.6, elbows_out=26, width=0.12, sway=0.025, hips_back=0.1)
CROUCH_RUN = CROUCH_WALK.but(speed=2.6, seconds=0.7, contact=0.44, lead=0.45, lifts=(0.13, 0.15, 0.1), sink=0.29,
                             bounce=-0.015, lean=48, arm_swing=(-12, 48), elbow_bend=(70, 92), width=0.1)
