"""Level props: blender -b --factory-startup -P props.py -- OUT KIND

Each prop is made in metres at the size its level template gives it and normalised into the unit box, so the
template's scale sizes it; its first material is the one scene data recolours (a cone hit turns red).
"""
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
    """A person in a jacket, trousers and shoes, arms at the sides: 0.6 x 1.8 x 0.6 m."""
    clothes = kit.material("Clothes", (0.8, 0.7, 0.2), roughness=0.8)
    skin = kit.material("Skin", (0.86, 0.68, 0.55), roughness=0.7)
    trousers = kit.material("Trousers", (0.15, 0.18, 0.3), roughness=0.85)
    shoes = kit.material("Shoes", (0.06, 0.05, 0.05), roughness=0.6)
    hair = kit.material("Hair", (0.18, 0.12, 0.08), roughness=0.9)
    parts = [kit.box("Torso", clothes, (-0.19, 0.86, -0.11), (0.19, 1.45, 0.11), bevel=0.06, segments=3)]
    for side in (-1, 1):
        parts.append(kit.box("Leg", trousers, (side * 0.11 - 0.075, 0.08, -0.08), (side * 0.11 + 0.075, 0.9, 0.08),
                             bevel=0.04))
        parts.append(kit.box("Shoe", shoes, (side * 0.11 - 0.075, 0.0, -0.09), (side * 0.11 + 0.075, 0.09, 0.15),
                             bevel=0.03))
        parts.append(kit.box("Arm", clothes, (side * 0.245 - 0.055, 0.9, -0.06), (side * 0.245 + 0.055, 1.43, 0.06),
                             bevel=0.04))
        parts.append(kit.box("Hand", skin, (side * 0.245 - 0.045, 0.78, -0.045), (side * 0.245 + 0.045, 0.9, 0.045),
                             bevel=0.03))
    parts.append(kit.cylinder("Neck", skin, (0.0, 1.49, 0.0), 0.05, 0.1, axis="y", vertices=12))
    parts.append(kit.sphere("Head", skin, (0.0, 1.62, 0.0), 0.11))
    parts.append(kit.sphere("Hair", hair, (0.0, 1.66, -0.015), 0.112, top_only=True))
    return parts, (0.6, 1.8, 0.6)


def tree():
    """A broadleaf tree, a trunk under three overlapping crowns: 4 x 7 x 4 m."""
    leaves = kit.material("Leaves", (0.2, 0.42, 0.14), roughness=0.9)
    bark = kit.material("Bark", (0.32, 0.22, 0.14), roughness=0.95)
    parts = [kit.frustum_round("Trunk", bark, 0.0, 3.2, 0.22, 0.14, vertices=12)]
    for x, y, z, r in ((0.0, 4.6, 0.0, 1.8), (0.6, 3.9, 0.4, 1.35), (-0.5, 4.0, -0.45, 1.3), (0.1, 5.7, -0.1, 1.2)):
        parts.append(kit.sphere("Crown", leaves, (x, y, z), r))
    return parts, (4.0, 7.0, 4.0)


KINDS = {"cone": cone, "pedestrian": pedestrian, "tree": tree}

kit.reset()
parts, size = KINDS[kit.argument(1)]()
for part in parts:
    kit.smooth(part)
kit.join("Prop", parts)
kit.normalise(size, centre=(0.0, size[1] / 2, 0.0))
kit.export()
