"""What a gun's scope lays over the screen: a round lens with its cross hairs, black to the screen's edges."""

import numpy as np

from toolkit.drawing import ramp, texture, tinted

WIDTH, HEIGHT = 1024, 576  # As the screen is, so that the lens stays round.


@texture
def scope_screen():
    xs = (np.arange(WIDTH) + 0.5 - WIDTH / 2) / (HEIGHT / 2)
    ys = (np.arange(HEIGHT) + 0.5 - HEIGHT / 2) / (HEIGHT / 2)
    x, y = np.meshgrid(xs, ys)
    distance = np.hypot(x, y)
    thin = (np.abs(x) < 0.0025) | (np.abs(y) < 0.0025)
    thick = ((np.abs(x) < 0.01) | (np.abs(y) < 0.01)) & (distance > 0.45)
    hairs = (thin | thick) & (distance < 0.96)
    return tinted((0, 0, 0), np.maximum(hairs.astype(float), ramp(distance, 0.9, 0.97)))
