"""The tutorials' videos: a figure who runs and jumps, one who climbs a rope and leaps off it, and one who walks up to a
panel and uses it, with the button that does each shown as it is pressed. The button is named by its action, which every
device has: the page beside the video names the key, the gamepad's button or the phone's."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from toolkit import palette as P
from toolkit.synth import after, burst, chime, decay, mix, samples, thump, tone
from toolkit.video import FPS, HEIGHT, WIDTH, video

SECONDS = 4
GROUND = 150  # Pixels from the top.
FONT = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 15)


def _colour(rgb):
    return tuple(int(round(channel * 255)) for channel in rgb[:3])


def _backdrop():
    image = Image.new("RGB", (WIDTH, HEIGHT), _colour(P.SKY))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, GROUND, WIDTH, HEIGHT), _colour(P.GRASS))
    draw.rectangle((0, GROUND, WIDTH, GROUND + 3), _colour(P.LEAF))
    return image, draw


def _figure(draw, x, feet, stride, colour=P.NAVY):
    """A walker whose feet are at (x, feet); `stride` swings the legs and arms, -1 to 1."""
    ink = _colour(colour)
    hip, shoulder, head = feet - 26, feet - 50, feet - 62
    swing = 11 * stride
    draw.line((x - swing, feet, x, hip, x + swing, feet), ink, 6)
    draw.line((x, hip, x, shoulder), ink, 8)
    draw.line((x + swing * 0.8, shoulder + 22, x, shoulder + 4, x - swing * 0.8, shoulder + 22), ink, 5)
    draw.ellipse((x - 8, head - 8, x + 8, head + 8), ink)


def _button(draw, label, pressed):
    """A button in the top right corner, lit while pressed."""
    width = 26 + 10 * len(label)
    left, top = WIDTH - width - 12, 12
    fill = _colour(P.YELLOW if pressed else P.WHITE)
    offset = 2 if pressed else 0
    draw.rounded_rectangle((left, top + 4, left + width, top + 34), 6, _colour(P.SLATE))
    draw.rounded_rectangle((left, top + offset, left + width, top + 30 + offset), 6, fill, _colour(P.CHARCOAL), 2)
    draw.text((left + width / 2, top + 15 + offset), label, _colour(P.CHARCOAL), FONT, anchor="mm")


def _frames(draw_frame):
    frames = []
    for index in range(SECONDS * FPS):
        image, draw = _backdrop()
        draw_frame(draw, index / FPS)
        frames.append(np.asarray(image, dtype=np.float32) / 255)
    return frames


def _footsteps(times):
    return mix(*(after(moment, decay(thump(70, 0.08), 0.002, 8) * 0.5) for moment in times))


@video
def jump():
    """Runs from the left, jumps the crate at 1.6 s when Jump goes down, and lands beyond it."""
    crate = 170
    take_off, landing = 1.6, 2.2

    def draw_frame(draw, time):
        draw.rectangle((crate - 18, GROUND - 30, crate + 18, GROUND), _colour(P.TERRACOTTA), _colour(P.SOIL), 2)
        x = 30 + 80 * time
        height = 0
        if take_off <= time <= landing:
            phase = (time - take_off) / (landing - take_off)
            height = 4 * 46 * phase * (1 - phase)
        stride = 0 if height else np.sin(time * 12)
        _figure(draw, x, GROUND - height, stride)
        _button(draw, "JUMP", take_off - 0.1 <= time <= take_off + 0.15)

    steps = [moment for moment in np.arange(0.1, SECONDS, 0.26) if not take_off - 0.1 < moment < landing]
    sound = mix(
        _footsteps(steps),
        after(take_off, burst(0.25, 300, 2500) * 0.35),
        after(landing, decay(thump(55, 0.15)) * 0.8),
        after(landing + 0.1, chime([660, 990], 0.6) * 0.3),
    )
    return _frames(draw_frame), np.resize(sound, samples(SECONDS))


@video
def use():
    """Walks up to a panel, which lights green when Use is pressed at 2 s."""
    panel, press = 240, 2.0

    def draw_frame(draw, time):
        lit = time >= press
        draw.rectangle((panel - 4, GROUND - 70, panel + 4, GROUND), _colour(P.STEEL))
        draw.rounded_rectangle((panel - 22, GROUND - 100, panel + 22, GROUND - 66), 4, _colour(P.CHARCOAL))
        draw.ellipse((panel - 9, GROUND - 92, panel + 9, GROUND - 74), _colour(P.GREEN if lit else P.RED))
        walking = time < press - 0.3
        x = 40 + 80 * min(time, press - 0.3)
        _figure(draw, x, GROUND, np.sin(time * 10) if walking else 0)
        _button(draw, "USE", press - 0.1 <= time <= press + 0.15)

    steps = list(np.arange(0.1, press - 0.3, 0.3))
    sound = mix(
        _footsteps(steps),
        after(press, decay(tone(1200, 0.06, 900), 0.002) * 0.5),
        after(press + 0.08, chime([523, 784, 1047], 0.9) * 0.35),
    )
    return _frames(draw_frame), np.resize(sound, samples(SECONDS))


@video
def climb():
    """Walks into a rope, climbs it hand over hand, and leaps off onto a ledge when Jump goes down at 3 s."""
    rope, top, ledge = 150, 40, 255
    grab, leap, landing = 1.0, 3.0, 3.45
    climb_speed = 30  # Pixels a second up the rope.

    def draw_frame(draw, time):
        draw.rectangle((ledge - 40, GROUND - 70, WIDTH, GROUND), _colour(P.STONE), _colour(P.SLATE), 2)
        draw.line((rope, top, rope, GROUND), _colour(P.SOIL), 4)
        draw.rectangle((rope - 30, top - 6, rope + 30, top), _colour(P.STEEL))
        ink = _colour(P.NAVY)
        if time < grab:
            _figure(draw, 60 + (rope - 8 - 60) * time / grab, GROUND, np.sin(time * 12))
        elif time < leap:
            # Hands on the rope, one above the other by turns, knees up against it.
            feet = GROUND - 8 - climb_speed * (time - grab)
            x = rope - 8
            reach = 6 * np.sin((time - grab) * 9)
            hip, shoulder, head = feet - 26, feet - 50, feet - 62
            draw.line((x + 2, feet, x - 6, hip + 8, x, hip), ink, 6)
            draw.line((x, hip, x, shoulder), ink, 8)
            draw.line((x, shoulder + 4, rope, shoulder - 10 + reach), ink, 5)
            draw.line((x, shoulder + 4, rope, shoulder - 10 - reach), ink, 5)
            draw.ellipse((x - 8, head - 8, x + 8, head + 8), ink)
        else:
            phase = min((time - leap) / (landing - leap), 1)
            start = GROUND - 8 - climb_speed * (leap - grab)
            end = GROUND - 70
            feet = start + (end - start) * phase - 4 * 30 * phase * (1 - phase)
            x = rope - 8 + (ledge - rope + 20) * phase
            _figure(draw, x, feet, 0 if phase < 1 else np.sin(time * 12) * 0.3)
        _button(draw, "JUMP", leap - 0.1 <= time <= leap + 0.15)

    grips = [moment for moment in np.arange(grab, leap, 0.35)]
    sound = mix(
        _footsteps([moment for moment in np.arange(0.1, grab, 0.26)]),
        mix(*(after(moment, burst(0.08, 400, 1800) * 0.25) for moment in grips)),
        after(leap, burst(0.25, 300, 2500) * 0.35),
        after(landing, decay(thump(55, 0.15)) * 0.8),
        after(landing + 0.1, chime([660, 990], 0.6) * 0.3),
    )
    return _frames(draw_frame), np.resize(sound, samples(SECONDS))
