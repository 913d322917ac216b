"""A road wheel, tyre and five-spoke rim: blender -b --factory-startup -P wheel.py -- OUT

Made in the unit box with its axle along y, as the vehicle wheel template turns and sizes it: the tyre is the
model's first material (scene data gives its colour), the rim its second.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as kit  # noqa: E402

kit.reset()
parts = kit.wheel("Wheel", kit.material("Tyre", (0.06, 0.06, 0.06), roughness=0.9),
                  kit.material("Rim", (0.75, 0.76, 0.78), metallic=0.9, roughness=0.25))
for part in parts:
    kit.smooth(part)
kit.join("Wheel", parts)
kit.export()
