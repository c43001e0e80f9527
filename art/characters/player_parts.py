"""The player's body in parts, for the wardrobe: models/characters/player.glb.

Every part is a skinned mesh under the node `Body`, on the humanoid skeleton, with the blend shapes of the build
and the face. The base is the hero's own outfit cut into Base Head, Base Torso, Base Hands, Base Legs and Base Feet; pieces of armour and
clothes each cover one of those, and hair and beards are accessories worn on the head. The customization manager
shows a part while it is worn and hides the base part that it replaces; glasses, a scarf and a backpack are
accessories too, which the wardrobe puts on (`player/features/07_wardrobe.yaml`).
"""

from figure import wardrobe as wear
from figure.body import LONG_SLEEVES, both_sides, on_leg
from figure.loft import loft
from figure.physique import SHAPES
from figure.skeleton import HUMANOID
from toolkit.palette import CHARCOAL, CREAM, HAIR_BROWN, LEATHER, OLIVE, ORANGE, RED, SLATE, STEEL, YELLOW, shade
from toolkit.gltf import encode
from toolkit.skinning import blended, encode_model, join_skins

from characters.outfits import OUTFITS

HERO = OUTFITS["hero"]
IRON = shade(STEEL, 0.9)


def _skins(outfit, *wears):
    return outfit.shaped(join_skins(skin for worn in wears for skin in worn(outfit)))


def _base():
    """Named "Base Head" and so on: a part named Head would be found in place of the bone of that name."""
    parts = HERO.parts()
    parts["Torso"] = join_skins([parts["Torso"], _skins(HERO, wear.collar(ORANGE), wear.chevrons(CREAM))])
    parts["Legs"] = join_skins([parts["Legs"], _skins(HERO, wear.belt_pouch(LEATHER), wear.thigh_pockets)])
    return {f"Base {name}": skin for name, skin in parts.items()}


def _shin_guards(color):
    def worn(outfit):
        guard = loft([(0.14, 0.05, 0.068, -0.05, color), (0.3, 0.058, 0.074, -0.056), (0.45, 0.056, 0.08, -0.04)],
                     sides=8, boxiness=0.3)
        yield both_sides(on_leg(guard))

    return worn


def _armour():
    """Iron pieces, worn over the clothes, except the gauntlets and boots, which take the place of hands and feet."""
    return {
        "Iron Helmet": _skins(HERO, wear.helmet(IRON, shade(IRON, 0.7))),
        "Iron Chestplate": _skins(HERO, wear.vest(IRON, SLATE)),
        "Iron Greaves": _skins(HERO, wear.knee_pads(shade(IRON, 1.1)), _shin_guards(IRON)),
        "Iron Gauntlets": HERO.but(gloves=IRON).parts()["Hands"],
        "Iron Boots": HERO.but(shoes=IRON, soles=CHARCOAL).parts()["Feet"],
    }


def _clothes():
    coat = HERO.but(top=LEATHER, yoke=shade(LEATHER, 0.8), trim=shade(LEATHER, 0.7), shirt=CREAM,
                    sleeves=LONG_SLEEVES)
    trousers = HERO.but(trousers=OLIVE, belt=CHARCOAL)
    return {
        "Leather Coat": join_skins([coat.parts()["Torso"], _skins(coat, wear.collar(shade(LEATHER, 0.8)))]),
        "Work Trousers": join_skins([trousers.parts()["Legs"], _skins(trousers, wear.thigh_pockets)]),
        "Wool Cap": _skins(HERO, wear.cap(RED)),
    }


def _scarf(color):
    def worn(outfit):
        wrap = loft([(1.45, 0.085, 0.082, -0.085, color), (1.5, 0.078, 0.075, -0.08), (1.56, 0.062, 0.062, -0.07)],
                    sides=12, caps=False)
        tail = loft([(1.2, 0.035, 0.118, 0.1, shade(color, 0.85)), (1.47, 0.04, 0.112, 0.094)], sides=4).at(x=0.04)
        yield blended(wrap + tail, "y", [(1.3, "Chest"), (1.48, "Chest"), (1.56, "Neck")])

    return worn


def _accessories():
    dark = HERO.but(hair=shade(HAIR_BROWN, 0.6))
    return {
        "Tousled Hair": _skins(HERO, wear.tousled_hair),
        "Short Hair": _skins(dark, wear.short_hair),
        "Ponytail": _skins(dark, wear.ponytail),
        "Beard": _skins(dark, wear.beard),
        "Dark Glasses": _skins(HERO, wear.dark_glasses),
        "Scarf": _skins(HERO, _scarf(RED)),
        "Backpack": _skins(HERO, wear.backpack(YELLOW)),
    }


def build(output):
    parts = {**_base(), **_armour(), **_clothes(), **_accessories()}
    output.write("models/characters/player.glb", encode_model(HUMANOID, parts, SHAPES, group="Body"))
    write_pickups(output)


# What a piece looks like lying on the ground: its mesh, at rest on y = 0, about the origin.
PICKUP_MODELS = {
    "Iron Helmet": "iron_helmet", "Iron Chestplate": "iron_chestplate", "Iron Greaves": "iron_greaves",
    "Iron Gauntlets": "iron_gauntlets", "Iron Boots": "iron_boots", "Leather Coat": "leather_coat",
    "Work Trousers": "work_trousers", "Wool Cap": "wool_cap",
}


def pickup_models(pieces):
    for name, file in PICKUP_MODELS.items():
        mesh = pieces[name].mesh
        middle = (mesh.positions.max(axis=0) + mesh.positions.min(axis=0)) / 2
        yield f"models/inventory/{file}.glb", encode(mesh.at(-middle[0], 0, -middle[2]).grounded())


def write_pickups(output):
    for path, data in pickup_models({**_armour(), **_clothes()}):
        output.write(path, data)
