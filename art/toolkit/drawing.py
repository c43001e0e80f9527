"""Pictures: white icons drawn with a few strokes, and textures computed for each pixel."""

import io
import math

import numpy as np
from PIL import Image, ImageDraw

from toolkit.output import product

ICON_SIZE = 128
SUPERSAMPLING = 4
STROKE = 8


def polar(degrees, radius, x=50, y=50):
    """The canvas point at a bearing (0 is up, 90 is right) and distance from (x, y)."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_points(count, outer, inner, x=50, y=50):
    """The coordinates of a star's outline, for `Canvas.polygon`."""
    corners = (polar(180 * index / count, inner if index % 2 else outer, x, y) for index in range(2 * count))
    return [value for corner in corners for value in corner]


class Canvas:
    """A square 100 units wide with y running down. Points are passed as x, y, x, y, ...

    Every stroke returns the canvas, so they chain; those made through `cut` erase.
    """

    def __init__(self, image, ink=255):
        self.image = image
        self._ink = ink
        self._draw = ImageDraw.Draw(image)
        self._scale = image.width / 100

    @property
    def cut(self):
        return Canvas(self.image, 0)

    def disc(self, x, y, radius):
        return self.ellipse(x, y, radius, radius)

    def ellipse(self, x, y, half_width, half_height):
        self._draw.ellipse(self._pixels(x - half_width, y - half_height, x + half_width, y + half_height), self._ink)
        return self

    def ring(self, x, y, radius, width=STROKE):
        self._draw.ellipse(self._square(x, y, radius + width / 2), outline=self._ink, width=self._width(width))
        return self

    def arc(self, x, y, radius, start, end, width=STROKE):
        """Part of a ring, clockwise between two bearings, with round ends."""
        self._draw.arc(self._square(x, y, radius + width / 2), start - 90, end - 90, self._ink, self._width(width))
        return self.disc(*polar(start, radius, x, y), width / 2).disc(*polar(end, radius, x, y), width / 2)

    def box(self, left, top, right, bottom, radius=3):
        corners = [round(value) for value in self._pixels(left, top, right, bottom)]
        self._draw.rounded_rectangle(corners, int(radius * self._scale), self._ink)
        return self

    def frame(self, left, top, right, bottom, radius=6, width=STROKE):
        corners = [round(value) for value in self._pixels(left, top, right, bottom)]
        self._draw.rounded_rectangle(corners, int(radius * self._scale), outline=self._ink, width=self._width(width))
        return self

    def line(self, *points, width=STROKE):
        self._draw.line(self._pixels(*points), self._ink, self._width(width))
        for x, y in zip(points[::2], points[1::2]):
            self.disc(x, y, width / 2)
        return self

    def polygon(self, *points, rounding=2):
        self._draw.polygon(self._pixels(*points), self._ink)
        return self.line(*points, *points[:2], width=2 * rounding) if rounding else self

    def arrowhead(self, x, y, bearing, size=16):
        """A triangle whose base is centred on (x, y)."""
        left, right = polar(bearing - 90, size * 0.8, x, y), polar(bearing + 90, size * 0.8, x, y)
        return self.polygon(*left, *polar(bearing, size, x, y), *right)

    def spokes(self, count, inner, outer, width=STROKE, start=0):
        """Lines that radiate evenly from the centre."""
        for index in range(count):
            bearing = start + 360 * index / count
            self.line(*polar(bearing, inner), *polar(bearing, outer), width=width)
        return self

    def person(self, head, spine, *limbs):
        """A pictogram from the head's centre and the points of the spine and of each limb."""
        self.disc(*head, 9).line(*spine, width=15)
        for limb in limbs:
            self.line(*limb, width=9)
        return self

    def turn(self, degrees):
        """Rotates all that is drawn so far clockwise about the centre."""
        self.image.paste(self.image.rotate(-degrees))
        return self

    def _pixels(self, *values):
        return [value * self._scale for value in values]

    def _square(self, x, y, radius):
        return self._pixels(x - radius, y - radius, x + radius, y + radius)

    def _width(self, width):
        return round(width * self._scale)


def coverage(draw, size=ICON_SIZE):
    """What `draw(canvas)` covers, as an array in 0..1."""
    image = Image.new("L", (size * SUPERSAMPLING,) * 2)
    draw(Canvas(image))
    return np.asarray(image.reduce(SUPERSAMPLING)) / 255


def grid(size=128):
    """The x and y of each pixel's centre, from -1 to 1, y up."""
    steps = (np.arange(size) + 0.5) / size * 2 - 1
    return np.meshgrid(steps, -steps)


def polar_grid(size=128):
    """Each pixel's distance from the centre (1 at the middle of an edge) and its angle in radians."""
    x, y = grid(size)
    return np.hypot(x, y), np.arctan2(y, x)


def ramp(values, zero, one):
    """A smooth step that is 0 where the values reach `zero` and 1 where they reach `one`."""
    amount = np.clip((values - zero) / (one - zero), 0, 1)
    return amount * amount * (3 - 2 * amount)


def clouds(size=128, seed=0, softness=1.8):
    """Noise in 0..1 that tiles. More softness gives larger features."""
    frequency = np.hypot(*np.meshgrid(np.fft.fftfreq(size), np.fft.fftfreq(size)))
    frequency[0, 0] = np.inf
    spectrum = np.fft.fft2(np.random.default_rng(seed).normal(size=(size, size)))
    values = np.fft.ifft2(spectrum / frequency**softness).real
    return (values - values.min()) / np.ptp(values)


def tinted(color, alpha, brightness=1):
    """RGBA pixels of one colour; `alpha` and `brightness` may vary by pixel."""
    return np.dstack(np.broadcast_arrays(*(channel * brightness for channel in color), alpha))


def encode(pixels):
    """The PNG file for RGB or RGBA pixels in 0..1. A plain 2D array is the alpha of a white picture."""
    if pixels.ndim == 2:
        pixels = tinted((1, 1, 1), pixels)
    file = io.BytesIO()
    Image.fromarray(np.rint(np.clip(pixels, 0, 1) * 255).astype("uint8")).save(file, "PNG", compress_level=2)
    return file.getvalue()


#: Marks a function that draws on the `Canvas` it is given. It becomes icons/<function>.png.
icon = product("icons/{name}.png", lambda function: encode(coverage(function)))

#: Marks a function that returns pixels (see `encode`). It becomes textures/<function>.png.
texture = product("textures/{name}.png", lambda function: encode(function()))
