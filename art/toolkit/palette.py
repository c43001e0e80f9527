"""The game's colours, as sRGB triples in 0..1: warm, chalky surfaces with a few strong accents."""


def rgb(code):
    """The colour of a code such as "#f2a541"."""
    return tuple(int(code[start : start + 2], 16) / 255 for start in (1, 3, 5))


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def shade(color, factor):
    """The colour made darker (factor below 1) or lighter (above 1)."""
    return tuple(min(1.0, channel * factor) for channel in color)


# Neutrals
WHITE = rgb("#f6f4ee")
CREAM = rgb("#f0e2c4")
STONE = rgb("#d6cfc0")
CONCRETE = rgb("#b9b7b0")
STEEL = rgb("#98a3ad")
SLATE = rgb("#66717f")
ASPHALT = rgb("#62666f")
CHARCOAL = rgb("#363b46")
BLACK = rgb("#1f2229")

# Accents
RED = rgb("#d9483b")
ORANGE = rgb("#f08434")
YELLOW = rgb("#f6c445")
GREEN = rgb("#4c9f5a")
TEAL = rgb("#23a0a0")
BLUE = rgb("#3578c9")
NAVY = rgb("#2a4066")
PURPLE = rgb("#7d5cb8")
PINK = rgb("#ee8fa6")

# Walls
BRICK = rgb("#b9604a")
TERRACOTTA = rgb("#dd8a62")
SAND = rgb("#ebc98b")
MINT = rgb("#9fd0b6")
SKY = rgb("#97c1e0")
ROSE = rgb("#e8b0a2")

# Nature and materials
GRASS = rgb("#84b857")
LEAF = rgb("#5fa548")
LIME = rgb("#9cc84e")
PINE = rgb("#37795a")
OLIVE = rgb("#6d7a4a")
SOIL = rgb("#6e5240")
BARK = rgb("#7c5a40")
WOOD = rgb("#cb9a5e")
DARK_WOOD = rgb("#94643c")
LEATHER = rgb("#6b4530")
WATER = rgb("#4fb4d8")
GLASS = rgb("#6fa9cf")
DARK_GLASS = rgb("#35577a")
LAMPLIGHT = rgb("#fff0bf")

# People
SKIN_LIGHT = rgb("#f2c8a4")
SKIN_TAN = rgb("#d49c6e")
SKIN_DARK = rgb("#8d5a3b")
HAIR_DARK = rgb("#33261f")
HAIR_BROWN = rgb("#6a4326")
HAIR_BLOND = rgb("#d9b160")
