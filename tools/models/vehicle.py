"""The vehicles, one model per kind of the catalogue: blender -b --factory-startup -P vehicle.py -- OUT KIND [parked]

Each kind is a side profile (bonnet, belt and boot heights; where the windscreen and the rear window start and
end) over the size, wheelbase, track and wheel radius of its data sheet (assets/scenes/gameplay/vehicles/*.json,
the vehicle whose body names the model), so that the model and the physics never disagree. A player's wheels are a model of their own, turned and steered by the game;
a parked car (`parked`) has its wheels in the model, which then reaches down to the ground.
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def sheets():
    """The sizes every vehicle file gives, by the kind its body's model names: the body's scale is the size
    (width, height, length with mirrors and bumpers), the data sheet has the wheels."""
    found = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "gameplay", "vehicles", "*.json"))):
        with open(path) as file:
            vehicle = json.load(file)["objects"][0]
        body = next(child for child in vehicle["children"] if child["name"] == "Body")
        model = next(c["model"] for c in body["components"] if c["type"] == "MeshRenderer")
        sheet = vehicle["set"]["VehicleController"]["dataSheet"]
        found[model.split("/")[-1]] = dict(size=tuple(body["scale"]), wheel=sheet["wheelRadius"],
                                           wheelbase=sheet["wheelbase"], track=sheet["track"])
    return found


# Fractions: heights of the body's height (0 at its bottom), lengths of its length (-0.5 rear, 0.5 front).
#   hood, belt, deck: top of the bonnet, of the doors, of the boot; screen/roof/back: where the windscreen starts
#   and the roof begins, where the roof ends and the rear window comes down; roof: the cabin's height; cargo: the
#   front of a box body reaching the roof (vans and trucks); extras: bed, spoiler, open.
KINDS = {
    "hatchback": dict(hood=0.50, belt=0.55, deck=0.56, screen=0.22, roof_front=-0.02, roof_back=-0.42, back=-0.49),
    "saloon": dict(hood=0.48, belt=0.53, deck=0.55, screen=0.19, roof_front=0.02, roof_back=-0.22, back=-0.34),
    "coupe": dict(hood=0.50, belt=0.56, deck=0.57, screen=0.17, roof_front=-0.06, roof_back=-0.18, back=-0.38),
    "crossover": dict(hood=0.55, belt=0.58, deck=0.60, screen=0.25, roof_front=0.05, roof_back=-0.42, back=-0.48),
    "pickup": dict(hood=0.56, belt=0.58, deck=0.58, screen=0.27, roof_front=0.14, roof_back=-0.07, back=-0.09,
                   bed=True),
    "van": dict(hood=0.42, belt=0.47, deck=0.47, screen=0.44, roof_front=0.30, roof_back=0.16, back=0.16,
                cargo=0.18),
    "roadster": dict(hood=0.55, belt=0.62, deck=0.62, screen=0.06, roof_front=-0.03, roof_back=-0.04, back=-0.05,
                     roof=0.86, open=True),
    "limousine": dict(hood=0.48, belt=0.52, deck=0.55, screen=0.24, roof_front=0.11, roof_back=-0.25, back=-0.33),
    "rally": dict(hood=0.50, belt=0.55, deck=0.57, screen=0.21, roof_front=-0.02, roof_back=-0.38, back=-0.47,
                  spoiler=True),
    "truck": dict(hood=0.42, belt=0.46, deck=0.46, screen=0.49, roof_front=0.45, roof_back=0.21, back=0.21,
                  roof=0.82, cargo=0.19),
}

MIRROR_REACH = 0.08  # m each side beyond the body: the data sheet's width includes the mirrors
BUMPER_REACH = 0.06  # m front and back beyond the body: and its length the bumpers


def materials():
    # Created in this order, which is the order of the model's parts: scene data overrides them by index
    # (0 the paint, 1 the glass, 2 the trim), and the lamps follow in the order the game lights them.
    return dict(
        paint=kit.material("Paint", (0.8, 0.1, 0.1), metallic=0.6, roughness=0.3),
        glass=kit.material("Glass", (0.1, 0.14, 0.19), metallic=0.0, roughness=0.05),
        trim=kit.material("Trim", (0.05, 0.05, 0.055), roughness=0.7),
        head=kit.material("HeadLamp", (0.95, 0.95, 0.9), roughness=0.1, emissive=(0.9, 0.9, 0.8)),
        tail=kit.material("TailLamp", (0.75, 0.04, 0.04), roughness=0.2, emissive=(0.25, 0.01, 0.01)),
        reverse=kit.material("ReverseLamp", (0.85, 0.85, 0.85), roughness=0.2),
        left=kit.material("IndicatorLeft", (0.9, 0.45, 0.05), roughness=0.2, emissive=(0.12, 0.05, 0.0)),
        right=kit.material("IndicatorRight", (0.9, 0.45, 0.05), roughness=0.2, emissive=(0.12, 0.05, 0.0)),
        plate=kit.material("Plate", (0.92, 0.92, 0.88), roughness=0.6),
        tyre=kit.material("Tyre", (0.06, 0.06, 0.06), roughness=0.9),
        rim=kit.material("Rim", (0.75, 0.76, 0.78), metallic=0.9, roughness=0.25),
    )


def wheels(spec):
    """The four wheels where the data sheet puts them, resting on the ground 0.9 of a radius below the body."""
    radius, parts = spec["wheel"], []
    for side in (-1, 1):
        for along in (-1, 1):
            for part in kit.wheel("Wheel", kit.material("Tyre", ()), kit.material("Rim", ())):
                kit.apply_modifiers(part)
                part.data.transform(part.matrix_world)
                part.matrix_world = kit.Matrix.Identity(4)
                part.data.transform(kit.Matrix.Diagonal((2 * radius, 2 * radius, 0.25, 1.0)))
                part.data.transform(kit.Matrix.Rotation(1.5707963, 4, "Y"))
                part.data.transform(kit.Matrix.Translation(
                    kit.to_blender(side * spec["track"] / 2, radius * 0.1, along * spec["wheelbase"] / 2)))
                parts.append(part)
    return parts


def build(kind, parked):
    spec, shape = sheets()[kind], KINDS[kind]
    width, height, length = spec["size"]
    m = materials()
    W, H, L = width - 2 * MIRROR_REACH, height, length - 2 * BUMPER_REACH
    half = W / 2
    z = lambda f: f * L  # noqa: E731
    y = lambda f: f * H  # noqa: E731
    roof = shape.get("roof", 1.0)

    # The side profile, from the bottom of the tail round over the top to the nose. A rear window or windscreen
    # that comes down to the very end of the body (hatchbacks, vans, trucks) needs no boot or bonnet corner.
    profile = [(z(-0.5), y(0.1)), (z(-0.5), y(shape["deck"] * 0.9))]
    if shape["back"] > -0.46:
        profile.append((z(-0.48), y(shape["deck"])))
    profile += [(z(shape["back"]), y(shape["belt"])), (z(shape["screen"]), y(shape["belt"]))]
    if shape["screen"] < 0.45:
        profile.append((z(0.46), y(shape["hood"])))
    profile += [(z(0.5), y(shape["hood"] * 0.82)), (z(0.5), y(0.1)), (z(0.47), 0.0), (z(-0.47), 0.0)]
    body = kit.prism("Body", m["paint"], profile, -half, half, bevel=0.06, segments=3)
    parts = [body]
    if "cargo" in shape:
        parts.append(kit.box("Cargo", m["paint"], (-half, 0.0, z(-0.5)), (half, y(1.0), z(shape["cargo"])),
                             bevel=0.05))

    # Wheel arches where the data sheet puts the wheels: the body's bottom sits at 0.9 of the wheel radius.
    radius = spec["wheel"]
    for part in parts:
        for along in (1, -1):
            arch = kit.cylinder("Arch", m["paint"], (0.0, radius * 0.1, along * spec["wheelbase"] / 2),
                                radius * 1.12, width * 2, axis="x", vertices=32)
            kit.cut(part, arch)

    # The glass house, narrower at the roof, under a painted roof panel.
    inset, top_half = 0.05, half * 0.8
    belt, top = y(shape["belt"]), y(roof) - 0.03
    glass = kit.frustum("Glass", m["glass"],
                        [(-half + inset, belt, z(shape["screen"])), (half - inset, belt, z(shape["screen"])),
                         (half - inset, belt, z(shape["back"])), (-half + inset, belt, z(shape["back"]))],
                        [(-top_half, top, z(shape["roof_front"])), (top_half, top, z(shape["roof_front"])),
                         (top_half, top, z(shape["roof_back"])), (-top_half, top, z(shape["roof_back"]))])
    parts.append(glass)
    if not shape.get("open"):
        parts.append(kit.box("Roof", m["paint"], (-top_half - 0.02, top - 0.01, z(shape["roof_back"]) - 0.03),
                             (top_half + 0.02, y(roof), z(shape["roof_front"]) + 0.03), bevel=0.02))
        pillar = (z(shape["roof_front"]) + z(shape["roof_back"])) / 2
        parts.append(kit.box("Pillars", m["trim"], (-half + inset * 0.6, belt, pillar - 0.05),
                             (half - inset * 0.6, top, pillar + 0.05)))
    else:
        parts.append(kit.box("Cockpit", m["trim"], (-half + 0.12, belt - 0.02, z(-0.28)),
                             (half - 0.12, belt + 0.02, z(shape["screen"]) - 0.05)))
        for side in (-1, 1):
            parts.append(kit.box("Seat", m["trim"], (side * 0.42 - 0.22, belt, z(-0.18)),
                                 (side * 0.42 + 0.22, belt + 0.45, z(-0.12)), bevel=0.04))
    if shape.get("bed"):
        parts.append(kit.box("Bed", m["trim"], (-half + 0.07, y(shape["deck"]) - 0.25, z(-0.49)),
                             (half - 0.07, y(shape["deck"]) + 0.01, z(shape["back"]) - 0.05)))
    if shape.get("spoiler"):
        parts.append(kit.box("Spoiler", m["paint"], (-top_half, y(roof) - 0.05, z(shape["roof_back"]) - 0.12),
                             (top_half, y(roof), z(shape["roof_back"]) + 0.05), bevel=0.015))

    # Bumpers, grille and mirrors in dark trim.
    front, rear = z(0.5), z(-0.5)
    for face, out in ((front, 1), (rear, -1)):
        reach = face + out * BUMPER_REACH
        parts.append(kit.box("Bumper", m["trim"], (-half - 0.01, y(0.04), min(face - out * 0.1, reach)),
                             (half + 0.01, y(0.04) + 0.2, max(face - out * 0.1, reach)), bevel=0.03))
    parts.append(kit.box("Grille", m["trim"], (-half * 0.45, y(0.04) + 0.22, front - 0.01),
                         (half * 0.45, y(shape["hood"] * 0.78), front + 0.012)))
    mirror_z = z(shape["screen"]) - 0.12
    for side in (-1, 1):
        inner, outer = side * (half - 0.05), side * (half + MIRROR_REACH)
        parts.append(kit.box("Mirror", m["trim"], (min(inner, outer), belt + 0.04, mirror_z - 0.1),
                             (max(inner, outer), belt + 0.17, mirror_z), bevel=0.015))

    # Lamps just proud of the faces: head and front indicators at the front; tail, reverse and rear indicators
    # at the back; number plates on the bumpers.
    lamp_top_front, lamp_top_rear = y(shape["hood"] * 0.78), y(shape["deck"] * 0.86)
    for side in (-1, 1):
        outer, inner = side * (half - 0.07), side * (half - 0.36)
        lo, hi = min(outer, inner), max(outer, inner)
        indicator = m["left"] if side < 0 else m["right"]
        parts.append(kit.box("HeadLamp", m["head"], (lo, lamp_top_front - 0.13, front - 0.01),
                             (hi, lamp_top_front, front + 0.015), bevel=0.02))
        parts.append(kit.box("Indicator", indicator, (lo, lamp_top_front - 0.2, front - 0.01),
                             (side * (half - 0.2) if side < 0 else hi, lamp_top_front - 0.15, front + 0.015)))
        parts.append(kit.box("TailLamp", m["tail"], (lo, lamp_top_rear - 0.17, rear - 0.015),
                             (hi, lamp_top_rear, rear + 0.01), bevel=0.015))
        rev_lo, rev_hi = sorted((side * (half - 0.36), side * (half - 0.48)))
        parts.append(kit.box("ReverseLamp", m["reverse"], (rev_lo, lamp_top_rear - 0.12, rear - 0.015),
                             (rev_hi, lamp_top_rear - 0.02, rear + 0.01)))
        parts.append(kit.box("Indicator", indicator, (lo, lamp_top_rear - 0.24, rear - 0.015),
                             (hi, lamp_top_rear - 0.18, rear + 0.01)))
    for face, out in ((front, 1), (rear, -1)):
        plate_z = face + out * (BUMPER_REACH - 0.01)
        parts.append(kit.box("Plate", m["plate"], (-0.26, y(0.04) + 0.04, min(plate_z, plate_z + out * 0.008)),
                             (0.26, y(0.04) + 0.16, max(plate_z, plate_z + out * 0.008))))

    if parked:
        parts += wheels(spec)
    for part in parts:
        kit.smooth(part)
    kit.join("Body", parts)
    if parked:
        ground = -0.9 * spec["wheel"]
        kit.normalise((width, height - ground, length), centre=(0.0, (height + ground) / 2, 0.0))
    else:
        kit.normalise((width, height, length), centre=(0.0, height / 2, 0.0))


kit.reset()
build(kit.argument(1), kit.argument(2) == "parked")
kit.export()
