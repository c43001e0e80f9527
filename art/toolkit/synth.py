"""A small synthesiser. A sound is a numpy array of mono samples in -1..1; times are in seconds."""

import io
import math
import wave

import numpy as np

from toolkit.output import product

RATE = 32000
PEAK = 0.89
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def times(count):
    return np.arange(count) / RATE


def hertz(note):
    """The frequency of a note such as "A4", "F#2" or "Bb3"."""
    accidental = note.count("#") - note.count("b")
    return 440 * 2 ** ((SEMITONES[note[0]] + accidental - 9) / 12 + int(note[-1]) - 4)


# Sources


def tone(frequency, seconds, end=None, harmonics=(1,)):
    """A tone that glides to the frequency `end`, if given. `harmonics` are its partials' strengths."""
    frequencies = np.geomspace(frequency, end or frequency, samples(seconds))
    phase = (np.cumsum(frequencies) * math.tau / RATE).astype("float32")
    audible = harmonics[: int(RATE / 2 / frequencies.max())]
    return sum(strength * np.sin(phase * order) for order, strength in enumerate(audible, 1) if strength)


SAW = tuple(1 / order for order in range(1, 13))
SQUARE = tuple(order % 2 / order for order in range(1, 10))
MELLOW = (1, 0.35, 0.12, 0.05)


def noise(seconds, low=20, high=RATE / 2, seed=0):
    """Noise between two frequencies. It loops without a seam."""
    return normalize(band(np.random.default_rng(seed).normal(size=samples(seconds)), low, high))


def burst(seconds, low, high, seed=0, attack=0.001):
    """Noise that dies away: the body of most impacts."""
    return decay(noise(seconds, low, high, seed), attack)


def thump(frequency, seconds):
    """A falling tone that dies away: the weight of an impact."""
    return decay(tone(frequency, seconds, frequency * 0.4))


def chime(frequencies, seconds):
    """Struck metal or glass: partials of which the higher die sooner."""
    partials = (decay(tone(value, seconds / (1 + order / 2))) / (1 + order) for order, value in enumerate(frequencies))
    return mix(*partials)


def grains(count, seconds, low, high, seed=0):
    """Tiny clicks scattered over a time and growing fainter: gravel, debris, splinters."""
    starts = np.random.default_rng(seed).uniform(0, 1, count) ** 1.5
    clicks = (burst(0.03, low, high, seed + index) * (1 - start) for index, start in enumerate(starts))
    return mix(*map(after, starts * seconds, clicks))


# Shaping


def band(signal, low=20, high=RATE / 2):
    """Keeps what lies between two frequencies, falling off by 12 dB an octave."""
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def fade(signal, attack, release):
    clock = times(len(signal))
    return signal * np.minimum(clock / attack, 1) * np.minimum(clock[::-1] / release, 1)


def decay(signal, attack=0.001, steepness=5):
    """Rises at once and dies away over the signal's length."""
    return fade(signal * np.exp(-steepness * np.linspace(0, 1, len(signal))), attack, 0.005)


def swell(signal):
    """Rises and falls smoothly: a whoosh."""
    return signal * np.hanning(len(signal)) ** 2


def drive(signal, amount):
    return np.tanh(signal * amount)


def reverb(signal, seconds, amount=0.25):
    tail = burst(seconds, 150, 3500, seed=99, attack=0.02)
    length = len(signal) + len(tail)
    size = 1 << length.bit_length()
    wet = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(tail / np.linalg.norm(tail), size))
    return mix(signal, amount * wet[:length])


def normalize(signal):
    return signal / max(np.abs(signal).max(), 1e-9)


# Arranging


def after(seconds, signal):
    return np.concatenate([np.zeros(samples(seconds)), signal])


def mix(*signals):
    total = np.zeros(max(len(signal) for signal in signals))
    for signal in signals:
        total[: len(signal)] += signal
    return total


def jingle(notes, step, ring=0.35):
    """Bright notes one after another, such as "C5 E5 G5"."""
    struck = (decay(tone(hertz(note), ring, harmonics=MELLOW), 0.004) for note in notes.split())
    return mix(*(after(index * step, note) for index, note in enumerate(struck)))


class Loop:
    """Bars of four beats. Whatever rings past the end wraps round to the start."""

    def __init__(self, tempo, bars):
        self._beat = 60 / tempo
        self.signal = np.zeros(samples(bars * 4 * self._beat))

    def play(self, instrument, score, steps_per_beat, volume):
        """Repeats a score to the end of the loop.

        A score has a word for each step: a note, a chord ("C4+E4"), "-" to hold or "." to rest; "|" is
        ignored. `instrument(frequency, seconds)` returns one note.
        """
        words = score.replace("|", " ").split()
        step = self._beat / steps_per_beat
        voices = {}
        for start in range(round(len(self.signal) / RATE / step)):
            word, *following = words[start % len(words) :] + ["."]
            if word in (".", "-"):
                continue
            steps = 1 + next(index for index, later in enumerate(following) if later != "-")
            if (word, steps) not in voices:
                voices[word, steps] = mix(*(instrument(hertz(note), steps * step) for note in word.split("+")))
            self._add(samples(start * step), voices[word, steps] * volume)

    def drum(self, hit, pattern, volume):
        """Repeats a pattern of sixteenths, in which "x" strikes and "." rests."""
        self.play(lambda *_: hit, " ".join(pattern).replace("x", "C4"), 4, volume)

    def add_reverb(self, seconds, amount):
        """Puts all that has been played so far in a room."""
        wet = reverb(self.signal, seconds, amount)
        self.signal = np.zeros(len(self.signal))
        self._add(0, wet)

    def _add(self, start, signal):
        fitting = signal[: len(self.signal) - start]
        self.signal[start : start + len(fitting)] += fitting
        if len(fitting) < len(signal):
            self._add(0, signal[len(fitting) :])


def encode(signal):
    """The 16-bit WAV file for a signal, brought to full level."""
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes((normalize(signal) * PEAK * 32767).astype("<i2").tobytes())
    return file.getvalue()


#: Marks a function that returns a signal. It becomes sounds/<function>.wav.
sound = product("sounds/{name}.wav", lambda function: encode(function()))


def variations(count):
    """Marks a function of a seed. It becomes sounds/<function>_1.wav and so on, up to `count`."""

    def decorate(function):
        def make(output):
            for seed in range(1, count + 1):
                output.write(f"sounds/{function.__name__}_{seed}.wav", encode(function(seed)))

        function.make = make
        return function

    return decorate
