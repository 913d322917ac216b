"""Level props: blender -b --factory-startup -P props.py -- OUT KIND

Each prop is made in metres at the size its level template gives it and normalised into the unit box, so the
template's scale sizes it; its first material is the one scene data recolours (a cone or a wall hit turns red).
Walls and kerbs are stretched to any length along z by their levels, so their detail lies in the cross-section.
Large matt surfaces (facades, walls, kerbs, leaves) are fully rough: the renderer then skips the glossy highlight
for every pixel they cover, which buildings filling half the view would otherwise pay for.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

def cone():
    """A traffic cone on its square rubber foot, two white reflective bands: 0.45 x 0.75 x 0.45 m."""
    orange = kit.material("Cone", (1.0, 0.42, 0.04), roughness=0.45)
    white = kit.material("Band", (0.95, 0.95, 0.95), roughness=0.35)
    foot = kit.material("Foot", (0.08, 0.08, 0.08), roughness=0.9)
    parts = [kit.box("Foot", foot, (-0.225, 0.0, -0.225), (0.225, 0.04, 0.225), bevel=0.015)]
    # The body as stacked rings between heights, each its own colour, narrowing from 0.17 m to 0.03 m.
    bands = [(0.04, 0.28, orange), (0.28, 0.38, white), (0.38, 0.5, orange), (0.5, 0.58, white), (0.58, 0.75, orange)]
    radius = lambda y: 0.17 - (y - 0.04) * (0.14 / 0.71)  # noqa: E731
    for low, high, mat in bands:
        ring = kit.frustum_round("Ring", mat, low, high, radius(low), radius(high), vertices=24)
        parts.append(ring)
    return parts, (0.45, 0.75, 0.45)


def pedestrian():
    """A person in a jacket, arms at the sides, without legs: they are `pedestrian-leg`, swung by the walk. The
    box is the whole person's, 0.6 x 1.8 x 0.6 m, hips at its middle."""
    clothes = kit.material("Clothes", (0.8, 0.7, 0.2), roughness=0.8)
    skin = kit.material("Skin", (0.86, 0.68, 0.55), roughness=0.7)
    hair = kit.material("Hair", (0.18, 0.12, 0.08), roughness=0.9)
    parts = [kit.box("Torso", clothes, (-0.19, 0.86, -0.11), (0.19, 1.45, 0.11), bevel=0.06, segments=3)]
    for side in (-1, 1):
        parts.append(kit.box("Arm", clothes, (side * 0.245 - 0.055, 0.9, -0.06), (side * 0.245 + 0.055, 1.43, 0.06),
                             bevel=0.04))
        parts.append(kit.box("Hand", skin, (side * 0.245 - 0.045, 0.78, -0.045), (side * 0.245 + 0.045, 0.9, 0.045),
                             bevel=0.03))
    parts.append(kit.cylinder("Neck", skin, (0.0, 1.49, 0.0), 0.05, 0.1, axis="y", vertices=12))
    parts.append(kit.sphere("Head", skin, (0.0, 1.62, 0.0), 0.11))
    parts.append(kit.sphere("Hair", hair, (0.0, 1.66, -0.015), 0.112, top_only=True))
    return parts, (0.6, 1.8, 0.6)


def pedestrian_leg():
    """One leg from the hip (its top) to the shoe, toes forward: 0.16 x 0.9 x 0.26 m around (0, 0.45, 0.03)."""
    trousers = kit.material("Trousers", (0.15, 0.18, 0.3), roughness=0.85)
    shoes = kit.material("Shoes", (0.06, 0.05, 0.05), roughness=0.6)
    parts = [kit.box("Leg", trousers, (-0.075, 0.08, -0.08), (0.075, 0.9, 0.08), bevel=0.04),
             kit.box("Shoe", shoes, (-0.08, 0.0, -0.1), (0.08, 0.1, 0.16), bevel=0.03)]
    return parts, (0.16, 0.9, 0.26), (0.0, 0.45, 0.03)


def tree():
    """A broadleaf tree, a trunk under three overlapping crowns: 4 x 7 x 4 m."""
    leaves = kit.material("Leaves", (0.2, 0.42, 0.14), roughness=1.0)
    bark = kit.material("Bark", (0.32, 0.22, 0.14), roughness=1.0)
    parts = [kit.frustum_round("Trunk", bark, 0.0, 3.2, 0.22, 0.14, vertices=12)]
    for x, y, z, r in ((0.0, 4.6, 0.0, 1.8), (0.6, 3.9, 0.4, 1.35), (-0.5, 4.0, -0.45, 1.3), (0.1, 5.7, -0.1, 1.2)):
        parts.append(kit.sphere("Crown", leaves, (x, y, z), r))
    return parts, (4.0, 7.0, 4.0)


def wall():
    """A cast concrete wall on a footing, a yellow warning band low down and a coping on top: 0.4 x 1.2 m in
    section, 1 m long."""
    concrete = kit.material("Concrete", (0.62, 0.6, 0.56), roughness=1.0)
    coping = kit.material("Coping", (0.78, 0.77, 0.74), roughness=1.0)
    band = kit.material("Band", (0.95, 0.72, 0.08), roughness=1.0)
    footing = [(-0.2, 0.0), (0.2, 0.0), (0.2, 0.1), (0.15, 0.14), (-0.15, 0.14), (-0.2, 0.1)]
    body = [(-0.15, 0.14), (0.15, 0.14), (0.15, 1.1), (-0.15, 1.1)]
    top = [(-0.2, 1.1), (0.2, 1.1), (0.2, 1.16), (0.17, 1.2), (-0.17, 1.2), (-0.2, 1.16)]
    stripe = [(-0.155, 0.2), (0.155, 0.2), (0.155, 0.38), (-0.155, 0.38)]
    parts = [kit.extrusion("Body", concrete, body, -0.5, 0.5), kit.extrusion("Footing", concrete, footing, -0.5, 0.5),
             kit.extrusion("Coping", coping, top, -0.5, 0.5), kit.extrusion("Band", band, stripe, -0.5, 0.5)]
    return parts, (0.4, 1.2, 1.0)


def kerb():
    """A kerb stone with a chamfered face on the road side and a rounded back: 0.45 x 0.25 m in section, 1 m long."""
    stone = kit.material("Kerb", (0.9, 0.9, 0.88), roughness=1.0)
    paint = kit.material("Paint", (0.85, 0.12, 0.08), roughness=1.0)
    section = [(-0.225, 0.0), (0.225, 0.0), (0.225, 0.2), (0.2, 0.25), (-0.1, 0.25), (-0.225, 0.12)]
    stripe = [(-0.105, 0.25), (0.195, 0.25), (0.195, 0.256), (-0.105, 0.256)]
    return [kit.extrusion("Kerb", stone, section, -0.5, 0.5),
            kit.extrusion("Stripe", paint, stripe, -0.5, 0.5)], (0.45, 0.256, 1.0)


def barrier_post():
    """The barrier's housing: a cabinet on a plinth, a drum at the top where the arm turns, a warning plate:
    0.5 x 1.2 x 0.5 m."""
    housing = kit.material("Post", (0.25, 0.25, 0.28), roughness=0.5, metallic=0.3)
    trim = kit.material("Trim", (0.08, 0.08, 0.09), roughness=0.7)
    sign = kit.material("Warning", (0.95, 0.72, 0.08), roughness=0.5)
    parts = [kit.box("Plinth", trim, (-0.25, 0.0, -0.25), (0.25, 0.06, 0.25), bevel=0.01),
             kit.box("Cabinet", housing, (-0.2, 0.06, -0.2), (0.2, 0.98, 0.2), bevel=0.03, segments=3),
             kit.box("Cap", trim, (-0.22, 0.98, -0.22), (0.22, 1.02, 0.22), bevel=0.01),
             kit.cylinder("Drum", housing, (0.0, 1.1, 0.0), 0.095, 0.42, axis="z", vertices=20, bevel=0.01)]
    for face in (-1, 1):
        parts.append(kit.box("Plate", sign, (-0.12, 0.55, face * 0.2 - 0.006), (0.12, 0.8, face * 0.2 + 0.006)))
    return parts, (0.5, 1.2, 0.5)


def barrier_arm():
    """The pole that lifts, red and white in 0.9 m lengths, a rubber tip at the far end: 7.2 x 0.18 x 0.18 m."""
    red = kit.material("Arm", (0.95, 0.2, 0.15), roughness=0.4)
    white = kit.material("White", (0.95, 0.95, 0.93), roughness=0.4)
    tip = kit.material("Tip", (0.08, 0.08, 0.08), roughness=0.9)
    parts = []
    lengths = 8
    for n in range(lengths):
        x = -3.6 + (n + 0.5) * 7.0 / lengths
        parts.append(kit.cylinder("Length", red if n % 2 == 0 else white, (x, 0.0, 0.0), 0.07, 7.0 / lengths,
                                  axis="x", vertices=16))
    parts.append(kit.cylinder("Tip", tip, (3.5, 0.0, 0.0), 0.09, 0.2, axis="x", vertices=16, bevel=0.02))
    return parts, (7.2, 0.18, 0.18), (0.0, 0.0, 0.0)


def bollard():
    """A steel bollard with a domed top and two reflective bands: 0.25 x 0.9 x 0.25 m."""
    steel = kit.material("Bollard", (0.2, 0.2, 0.22), metallic=0.6, roughness=0.4)
    band = kit.material("Band", (0.95, 0.95, 0.9), roughness=0.3)
    parts = [kit.frustum_round("Post", steel, 0.0, 0.8, 0.1, 0.1, vertices=20),
             kit.sphere("Dome", steel, (0.0, 0.8, 0.0), 0.1, top_only=True),
             kit.frustum_round("Band", band, 0.6, 0.68, 0.103, 0.103, vertices=20),
             kit.frustum_round("Band", band, 0.48, 0.53, 0.103, 0.103, vertices=20),
             kit.frustum_round("Base", steel, 0.0, 0.04, 0.125, 0.125, vertices=20)]
    return parts, (0.25, 0.9, 0.25)


def lamp_post():
    """A street lamp on a tapering pole, an arm to each side ending in a lamp head that glows underneath:
    2.4 x 6.4 x 0.5 m."""
    metal = kit.material("Metal", (0.3, 0.3, 0.32), metallic=0.7, roughness=0.4)
    glow = kit.material("Lamp", (1.0, 0.95, 0.8), roughness=0.2, emissive=(1.0, 0.9, 0.7))
    parts = [kit.frustum_round("Pole", metal, 0.0, 6.1, 0.1, 0.06, vertices=16),
             kit.frustum_round("Foot", metal, 0.0, 0.35, 0.16, 0.12, vertices=16),
             kit.box("Arms", metal, (-1.0, 6.0, -0.04), (1.0, 6.08, 0.04), bevel=0.02)]
    for side in (-1, 1):
        parts.append(kit.box("Head", metal, (side * 1.0 - 0.2, 6.0, -0.15), (side * 1.0 + 0.2, 6.18, 0.15),
                             bevel=0.04, segments=3))
        parts.append(kit.box("Glass", glow, (side * 1.0 - 0.17, 5.98, -0.12), (side * 1.0 + 0.17, 6.0, 0.12)))
    parts.append(kit.sphere("Finial", metal, (0.0, 6.1, 0.0), 0.07))
    return parts, (2.4, 6.4, 0.5)


def signal_head():
    """A traffic light's housing, three dark lenses under visors on the side facing -z (where the lit lamps sit in
    front of them), on a backing board: 0.4 x 1.0 x 0.35 m around its middle."""
    # Two parts only (housing and the dark glass of the unlit lenses): a part is a draw call, and every junction
    # of the city has its lights.
    housing = kit.material("Housing", (0.1, 0.1, 0.1), roughness=0.6)
    lens = kit.material("Lens", (0.12, 0.1, 0.08), roughness=0.15)
    parts = [kit.box("Body", housing, (-0.15, -0.45, -0.06), (0.15, 0.45, 0.15), bevel=0.03, segments=3),
             kit.box("Board", housing, (-0.2, -0.5, 0.15), (0.2, 0.5, 0.175), bevel=0.01)]
    for y in (0.28, 0.0, -0.28):
        parts.append(kit.cylinder("Lens", lens, (0.0, y, -0.065), 0.105, 0.012, axis="z", vertices=20))
        parts.append(kit.box("Visor", housing, (-0.13, y + 0.11, -0.175), (0.13, y + 0.13, -0.06)))
        for side in (-1, 1):
            parts.append(kit.box("Visor", housing, (side * 0.13 - 0.01, y - 0.02, -0.14), (side * 0.13 + 0.01,
                                                                                              y + 0.13, -0.06)))
    return parts, (0.4, 1.0, 0.35), (0.0, 0.0, 0.0)


def sign_plate():
    """The plate a road sign's picture is on: a white rim round the picture's place, a grey back, clamps on a
    rail: 1.0 x 1.0 x 0.06 m, the picture side facing -z."""
    rim = kit.material("Rim", (0.92, 0.92, 0.9), roughness=0.5)
    back = kit.material("Back", (0.55, 0.56, 0.58), metallic=0.5, roughness=0.5)
    return [kit.box("Rim", rim, (-0.5, -0.5, -0.03), (0.5, 0.5, 0.0), bevel=0.02),
            kit.box("Back", back, (-0.48, -0.48, 0.0), (0.48, 0.48, 0.02)),
            kit.box("Rail", back, (-0.05, -0.45, 0.02), (0.05, 0.45, 0.03))], (1.0, 1.0, 0.06), (0.0, 0.0, 0.0)


def sign_post():
    """A galvanised post with a cap: 0.12 x 1 x 0.12 m, stretched to the sign's height."""
    steel = kit.material("Metal", (0.3, 0.3, 0.32), metallic=0.8, roughness=0.35)
    return [kit.frustum_round("Post", steel, 0.0, 0.98, 0.045, 0.045, vertices=12),
            kit.frustum_round("Cap", steel, 0.98, 1.0, 0.055, 0.03, vertices=12),
            kit.frustum_round("Foot", steel, 0.0, 0.03, 0.06, 0.06, vertices=12)], (0.12, 1.0, 0.12)


def building(floors, across, along):
    """A block of `floors` storeys: windows with sills in rows on every face (`across` on the front and back, `along`
    on the sides), a band between the storeys, a parapet round the roof, a door in the middle of the front (-z).
    Made at 4 m a window and 3.2 m a storey; levels stretch it to their plots, keeping the rows as many."""
    # The panes and frames come first: drawn before the facade behind them, they spare its hidden pixels. Three
    # parts in all (the roof is facade), since every part of every building model is a draw call of its own.
    glass = kit.material("Glass", (0.16, 0.22, 0.3), metallic=0.3, roughness=0.1)
    frame = kit.material("Frame", (0.88, 0.88, 0.86), roughness=1.0)
    facade = kit.material("Facade", (0.75, 0.72, 0.68), roughness=1.0)
    storey, width, depth = 3.2, 4.0 * across, 4.0 * along
    height = storey * floors
    hx, hz = width / 2 - 0.1, depth / 2 - 0.1  # the facade stands inside the parapet and the sills
    parts = [kit.box("Walls", facade, (-hx, 0.0, -hz), (hx, height, hz)),
             kit.box("Roof", facade, (-hx, height, -hz), (hx, height + 0.05, hz))]
    for x0, z0, x1, z1 in ((-hx - 0.1, -hz - 0.1, -hx + 0.15, hz + 0.1), (hx - 0.15, -hz - 0.1, hx + 0.1, hz + 0.1),
                           (-hx, -hz - 0.1, hx, -hz + 0.15), (-hx, hz - 0.15, hx, hz + 0.1)):
        parts.append(kit.box("Parapet", frame, (x0, height - 0.3, z0), (x1, height + 0.4, z1)))
    for floor in range(floors):
        base = floor * storey
        if floor > 0:
            parts.append(kit.box("Band", frame, (-hx - 0.05, base - 0.1, -hz - 0.05), (hx + 0.05, base + 0.1, hz + 0.05)))
        for face in range(4):
            count, span = (across, hx) if face < 2 else (along, hz)
            for n in range(count):
                middle = -span + (n + 0.5) * 2 * span / count
                door = face == 0 and floor == 0 and n == count // 2
                parts += window(glass, frame, face, middle, base, door, hx, hz)
    return parts, (width, height + 0.4, depth)


def window(glass, frame, face, middle, base, door, hx, hz):
    """A pane just proud of face `face` (0 front -z, 1 back +z, 2 left -x, 3 right +x) with a sill under it, as
    the faces a passer-by sees (a window is on every storey of every face, so it must be cheap); the front's middle
    window of the ground floor is the door, down to the ground."""
    low, high, half = (base, base + 2.5, 0.7) if door else (base + 0.9, base + 2.5, 1.1)
    out = -1 if face in (0, 2) else 1
    wall = (hz if face < 2 else hx) * out
    facing = (0, 0, out) if face < 2 else (out, 0, 0)

    def at(along, y, depth):  # a point `along` the face, `depth` out of it
        off = wall + depth * out
        return (along, y, off) if face < 2 else (off, y, along)

    def upright(name, mat, a0, a1, y0, y1, depth):
        return kit.quad(name, mat, [at(a0, y0, depth), at(a1, y0, depth), at(a1, y1, depth), at(a0, y1, depth)],
                        facing)

    pieces = [upright("Pane", frame if door else glass, middle - half, middle + half, low, high, 0.03)]
    if not door:
        s0, s1 = middle - half - 0.1, middle + half + 0.1
        pieces.append(upright("Sill", frame, s0, s1, low - 0.12, low, 0.1))
        pieces.append(kit.quad("SillTop", frame, [at(s0, low, 0.0), at(s1, low, 0.0), at(s1, low, 0.1),
                                                  at(s0, low, 0.1)], (0, 1, 0)))
    return pieces


def garage():
    """A workshop with a ribbed roller door and a side door on its front (-z), a roof over a fascia, a light over
    the door: 10 x 5 x 14 m."""
    walls = kit.material("Wall", (0.6, 0.62, 0.66), roughness=1.0)
    door = kit.material("Door", (0.78, 0.8, 0.82), metallic=0.5, roughness=0.45)
    trim = kit.material("Trim", (0.2, 0.21, 0.24), roughness=0.7)
    lamp = kit.material("Lamp", (1.0, 0.95, 0.8), roughness=0.2, emissive=(0.9, 0.8, 0.6))
    parts = [kit.box("Walls", walls, (-4.9, 0.0, -6.9), (4.9, 4.6, 6.9)),
             kit.box("Roof", trim, (-5.0, 4.6, -7.0), (5.0, 5.0, 7.0), bevel=0.05),
             kit.box("Frame", trim, (-3.25, 0.0, -6.96), (3.25, 3.85, -6.9)),
             kit.box("SideDoor", door, (3.6, 0.0, -6.98), (4.5, 2.1, -6.9)),
             kit.box("Lamp", lamp, (-0.4, 4.0, -7.0), (0.4, 4.15, -6.9))]
    for n in range(12):
        low = n * 0.3
        parts.append(kit.box("Slat", door, (-3.0, low + 0.02, -7.0), (3.0, low + 0.28, -6.95), bevel=0.02))
    return parts, (10.0, 5.0, 14.0)


def truck_cab():
    """The garbage truck's cab, a flat-fronted box with a deep windscreen, side windows, a grille, lamps and a
    bumper: 2.4 x 2.2 x 2.2 m around its middle, its front at +z."""
    paint = kit.material("Paint", (0.2, 0.5, 0.25), roughness=0.35, metallic=0.4)
    glass = kit.material("Glass", (0.1, 0.15, 0.2), roughness=0.05)
    trim = kit.material("Trim", (0.05, 0.05, 0.05), roughness=0.7)
    lamp = kit.material("HeadLamp", (0.95, 0.95, 0.9), roughness=0.1, emissive=(0.6, 0.6, 0.5))
    parts = [kit.box("Cab", paint, (-1.15, -0.8, -1.1), (1.15, 1.1, 1.0), bevel=0.08, segments=3),
             kit.box("Screen", glass, (-1.0, 0.1, 0.99), (1.0, 0.95, 1.04)),
             kit.box("Bumper", trim, (-1.2, -1.1, 0.8), (1.2, -0.75, 1.1), bevel=0.04),
             kit.box("Grille", trim, (-0.6, -0.6, 0.99), (0.6, -0.05, 1.03))]
    for side in (-1, 1):
        parts.append(kit.box("Window", glass, (side * 1.15 - 0.03, 0.1, -0.1), (side * 1.15 + 0.03, 0.9, 0.85)))
        parts.append(kit.box("Lamp", lamp, (side * 0.85 - 0.2, -0.55, 0.99), (side * 0.85 + 0.2, -0.3, 1.04)))
        parts.append(kit.box("Step", trim, (side * 1.15 - 0.05, -1.05, 0.1), (side * 1.15 + 0.05, -0.9, 0.8)))
    return parts, (2.4, 2.2, 2.2), (0.0, 0.0, 0.0)


def truck_hopper():
    """The body behind the cab that takes the rubbish: a rounded box with ribs along its sides, a hazard-striped
    tailgate at the back (-z): 2.4 x 2.5 x 4.6 m around its middle."""
    paint = kit.material("Paint", (0.2, 0.5, 0.25), roughness=0.35, metallic=0.4)
    rib = kit.material("Rib", (0.15, 0.38, 0.2), roughness=0.5)
    dark = kit.material("Opening", (0.05, 0.05, 0.05), roughness=0.9)
    stripe = kit.material("Stripe", (0.95, 0.72, 0.08), roughness=0.5)
    parts = [kit.box("Body", paint, (-1.12, -1.25, -2.2), (1.12, 1.2, 2.3), bevel=0.15, segments=3),
             kit.box("Tailgate", dark, (-1.0, -1.1, -2.3), (1.0, 1.0, -2.2)),
             kit.box("Sill", stripe, (-1.2, -1.25, -2.3), (1.2, -1.0, -2.15))]
    for n in range(5):
        z = -1.8 + n * 0.9
        parts.append(kit.box("Rib", rib, (-1.2, -1.1, z - 0.08), (1.2, 1.25, z + 0.08), bevel=0.03))
    return parts, (2.4, 2.5, 4.6), (0.0, 0.0, 0.0)


def lift_arm():
    """The arm at the truck's back that swings the can over the hopper: two yellow beams from the pivot (its top)
    down to a cross bar with the clamp that holds the can: 1.95 x 2.6 x 0.3 m around its middle."""
    yellow = kit.material("Arm", (0.8, 0.8, 0.2), roughness=0.5, metallic=0.3)
    steel = kit.material("Steel", (0.25, 0.25, 0.27), metallic=0.8, roughness=0.4)
    parts = [kit.cylinder("Pivot", steel, (0.0, 1.22, 0.0), 0.08, 1.95, axis="x", vertices=16)]
    for side in (-1, 1):
        parts.append(kit.box("Beam", yellow, (side * 0.9 - 0.075, -1.2, -0.075), (side * 0.9 + 0.075, 1.3, 0.075),
                             bevel=0.02))
    parts.append(kit.box("Bar", yellow, (-0.9, -1.3, -0.1), (0.9, -1.1, 0.1), bevel=0.02))
    parts.append(kit.box("Clamp", steel, (-0.45, -1.25, -0.15), (0.45, -1.05, 0.15), bevel=0.02))
    return parts, (1.95, 2.6, 0.3), (0.0, 0.0, 0.0)


def trash_can():
    """A wheelie bin: a body widening to the top, a lid with a handle, two wheels at the back: 0.8 x 1.2 x 0.8 m."""
    body = kit.material("Bin", (0.15, 0.45, 0.2), roughness=0.6)
    lid = kit.material("Lid", (0.1, 0.3, 0.12), roughness=0.6)
    wheel = kit.material("Wheel", (0.05, 0.05, 0.05), roughness=0.9)
    parts = [kit.frustum("Body", body, [(-0.3, 0.05, 0.3), (0.3, 0.05, 0.3), (0.3, 0.05, -0.28), (-0.3, 0.05, -0.28)],
                         [(-0.37, 1.08, 0.37), (0.37, 1.08, 0.37), (0.37, 1.08, -0.35), (-0.37, 1.08, -0.35)]),
             kit.box("Lid", lid, (-0.4, 1.08, -0.4), (0.4, 1.16, 0.4), bevel=0.02),
             kit.box("Handle", lid, (-0.3, 1.1, -0.4), (0.3, 1.2, -0.34), bevel=0.02),
             kit.cylinder("Axle", wheel, (0.0, 0.1, -0.3), 0.02, 0.72, axis="x", vertices=8)]
    for side in (-1, 1):
        parts.append(kit.cylinder("Wheel", wheel, (side * 0.33, 0.1, -0.3), 0.1, 0.08, axis="x", vertices=16))
    return parts, (0.8, 1.2, 0.8)


KINDS = {"cone": cone, "pedestrian": pedestrian, "pedestrian-leg": pedestrian_leg, "tree": tree, "wall": wall,
         "kerb": kerb, "barrier-post": barrier_post, "barrier-arm": barrier_arm, "bollard": bollard,
         "lamp-post": lamp_post, "garage": garage, "signal-head": signal_head, "sign-plate": sign_plate, "sign-post": sign_post,
         "truck-cab": truck_cab, "truck-hopper": truck_hopper, "lift-arm": lift_arm, "trash-can": trash_can}
# Buildings by storeys: square (5 windows a face), long (4 across, 12 along the sides: plots over twice as deep as
# wide) and wide (the other way round); the level generators pick the nearest (scripts/gen-road-levels).
for storeys in (1, 2, 4, 6, 8, 12):
    KINDS["building-%d" % storeys] = lambda storeys=storeys: building(storeys, 5, 5)
    KINDS["building-%d-long" % storeys] = lambda storeys=storeys: building(storeys, 4, 12)
    KINDS["building-%d-wide" % storeys] = lambda storeys=storeys: building(storeys, 12, 4)

kit.reset()
made = KINDS[kit.argument(1)]()
parts, size = made[0], made[1]
centre = made[2] if len(made) > 2 else (0.0, size[1] / 2, 0.0)  # standing on the ground unless it says otherwise
for part in parts:
    kit.smooth(part)
kit.join("Prop", parts)
kit.normalise(size, centre=centre)
kit.export()
