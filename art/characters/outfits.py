"""The cast. Each outfit becomes models/characters/<name>.glb."""

from figure import wardrobe as wear
from figure.body import NO_SLEEVES, ROLLED_SLEEVES, SHORT_SLEEVES, Outfit
from toolkit.palette import (BLACK, BLUE, CHARCOAL, CREAM, GREEN, HAIR_BLOND, HAIR_DARK, LEATHER, MINT, NAVY, OLIVE,
                             ORANGE, PINK, PURPLE, RED, SAND, SKIN_DARK, SKIN_LIGHT, SKIN_TAN, SKY, SLATE, STEEL, STONE,
                             TEAL, WHITE, YELLOW, shade)

OUTFITS = {
    "hero": Outfit(
        top=ORANGE, yoke=CHARCOAL, trim=CHARCOAL, shirt=CREAM, sleeves=ROLLED_SLEEVES, trousers=NAVY, boots=True,
        gloves=CHARCOAL, blend_shapes=True, physique={"Muscular": 0.15},
        wears=(wear.tousled_hair, wear.collar(ORANGE), wear.chevrons(CREAM), wear.belt_pouch(LEATHER),
               wear.thigh_pockets)),
    "gunman": Outfit(
        top=RED, trim=BLACK, trousers=CHARCOAL, belt=BLACK, shoes=BLACK, boots=True, gloves=BLACK, skin=SKIN_LIGHT,
        hair=HAIR_DARK,
        wears=(wear.helmet(CHARCOAL, RED), wear.face_mask(BLACK), wear.vest(CHARCOAL, SLATE), wear.knee_pads(SLATE))),
    "brawler": Outfit(
        top=PURPLE, sleeves=NO_SLEEVES, trousers=OLIVE, belt=BLACK, shoes=BLACK, boots=True, gloves=RED, hair=RED,
        physique={"Muscular": 1.1, "Heavy": 0.2},
        wears=(wear.mohawk, wear.beard, wear.arm_bands(BLACK, at=0.66, radius=0.038), wear.thigh_pockets)),
    "friend": Outfit(
        top=TEAL, yoke=WHITE, trim=WHITE, shirt=CHARCOAL, trousers=SLATE, boots=True, skin=SKIN_LIGHT,
        hair=HAIR_BLOND, physique={"Feminine": 1}, blend_shapes=True,
        wears=(wear.ponytail, wear.collar(TEAL), wear.backpack(YELLOW))),
    # The second friend: the same teal jacket, so that the two read as one side, told apart by her dark bob, her
    # darker skin and her olive pack.
    "friend_second": Outfit(
        top=TEAL, yoke=WHITE, trim=WHITE, shirt=CHARCOAL, trousers=NAVY, boots=True, skin=SKIN_TAN,
        hair=HAIR_DARK, physique={"Feminine": 1}, blend_shapes=True,
        wears=(wear.bobbed_hair, wear.collar(TEAL), wear.backpack(OLIVE))),
    "civilian_casual": Outfit(
        top=GREEN, sleeves=SHORT_SLEEVES, trousers=BLUE, shoes=WHITE, soles=STONE, skin=SKIN_DARK, hair=HAIR_DARK,
        physique={"Slim": 0.6}, wears=(wear.short_hair, wear.cap(WHITE))),
    "civilian_office": Outfit(
        top=SLATE, shirt=WHITE, trousers=shade(SLATE, 0.85), belt=BLACK, shoes=BLACK, skin=SKIN_LIGHT, hair=HAIR_DARK,
        physique={"Slim": 0.3}, wears=(wear.short_hair, wear.collar(WHITE), wear.necktie(BLUE), wear.dark_glasses)),
    "civilian_shopper": Outfit(
        top=PINK, shirt=WHITE, trim=WHITE, sleeves=ROLLED_SLEEVES, trousers=CREAM, shoes=MINT, soles=WHITE,
        hair=HAIR_DARK, physique={"Feminine": 1}, wears=(wear.bobbed_hair,)),
    "civilian_worker": Outfit(
        top=SKY, sleeves=ROLLED_SLEEVES, trousers=NAVY, boots=True, skin=SKIN_LIGHT, physique={"Heavy": 0.8},
        wears=(wear.short_hair, wear.beard, wear.cap(YELLOW), wear.vest(YELLOW))),
    # The Training Ground's sparring partner with a blade: padded whites, a dark mesh mask and a steel helmet.
    "fencer": Outfit(
        top=WHITE, trim=SLATE, trousers=WHITE, belt=SLATE, shoes=CHARCOAL, boots=True, gloves=SLATE, skin=SKIN_TAN,
        hair=HAIR_DARK, wears=(wear.helmet(STEEL, SLATE), wear.face_mask(CHARCOAL), wear.collar(WHITE),
                               wear.knee_pads(SLATE))),
    # A raider who fights with a blade and a shield: the brawlers' purple under a leather jerkin, a steel helmet and
    # bare forearms, so that he reads apart from both the brawler and the gunman.
    "blade_raider": Outfit(
        top=PURPLE, sleeves=ROLLED_SLEEVES, trousers=CHARCOAL, belt=BLACK, shoes=BLACK, boots=True, gloves=LEATHER,
        skin=SKIN_LIGHT, hair=HAIR_DARK, physique={"Muscular": 0.6},
        wears=(wear.helmet(STEEL, CHARCOAL), wear.beard, wear.vest(LEATHER), wear.arm_bands(LEATHER, at=0.66,
                                                                                           radius=0.038))),
    "dummy": Outfit(
        top=SAND, trousers=SAND, skin=SAND, belt=CHARCOAL, shoes=CHARCOAL, sleeves=NO_SLEEVES, gloves=CHARCOAL,
        face=False,
        wears=(wear.targets(RED, WHITE), wear.knee_pads(CHARCOAL), wear.arm_bands(CHARCOAL, at=0.445, radius=0.047))),
}


def build(output):
    for name, outfit in OUTFITS.items():
        output.write(f"models/characters/{name}.glb", outfit.encode())
