#!/usr/bin/env python3
"""Draw the application icon: an envelope caught in a red and blue whirl.

Writes data/pictures/sortwhirl.png (256 x 256), sortwhirl-48.png (48 x 48) and
sortwhirl.svg, all from the same shapes.
"""

import math
import os

from canvas import Canvas, rotated

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "pictures")
SIZE = 256
CENTRE = (128.0, 128.0)

INK = (70, 40, 30)
PAPER = (255, 246, 226)
PAPER_SHADE = (240, 222, 190)
RED = (208, 52, 48)
BLUE = (44, 86, 184)
STAMP = (234, 150, 40)
SHADOW = (150, 110, 90)


def rotate(points, degrees):
    """Turn points given in icon coordinates about the icon's centre."""
    cx, cy = CENTRE
    return rotated([(x - cx, y - cy) for x, y in points], cx, cy, degrees)


def swirl_arm(canvas, start_angle, colour):
    """One arm of the whirl: a spiral that widens as it winds outwards."""
    points, widths = [], []
    steps = 90
    for i in range(steps + 1):
        t = i / steps
        angle = start_angle + t * 1.35 * 2 * math.pi
        radius = 34 + t * 84
        points.append((CENTRE[0] + radius * math.cos(angle), CENTRE[1] + radius * math.sin(angle)))
        widths.append(2 + 22 * math.sin(math.pi * t ** 0.8) ** 0.7)  # thin at both tips
    canvas.stroke(points, widths, colour)


def envelope(canvas, tilt):
    left, top, right, bottom = 46, 80, 210, 184
    box = lambda l, t, r, b: rotate([(l, t), (r, t), (r, b), (l, b)], tilt)
    canvas.polygon(box(left - 1, top + 5, right + 5, bottom + 6), SHADOW)
    canvas.polygon(box(left - 6, top - 6, right + 6, bottom + 6), INK)
    canvas.polygon(box(left, top, right, bottom), PAPER)
    # the lower folds, then the closed flap on top of them
    mid_y = top + (bottom - top) * 0.58
    canvas.polygon(rotate([(left, bottom), ((left + right) / 2, mid_y - 6), (right, bottom)], tilt), PAPER_SHADE)
    for x0, y0, x1, y1 in ((left, bottom, (left + right) / 2 - 8, mid_y - 2),
                           (right, bottom, (left + right) / 2 + 8, mid_y - 2)):
        canvas.line(*rotate([(x0, y0)], tilt)[0], *rotate([(x1, y1)], tilt)[0], 5, INK)
    canvas.polygon(rotate([(left, top), (right, top), ((left + right) / 2, mid_y + 6)], tilt), INK)
    canvas.polygon(rotate([(left + 8, top), (right - 8, top), ((left + right) / 2, mid_y - 3)], tilt), PAPER)
    # a stamp in the corner
    sl, st = right - 40, top + 10
    canvas.polygon(box(sl - 3, st - 3, sl + 31, st + 35), INK)
    canvas.polygon(box(sl, st, sl + 28, st + 32), STAMP)
    canvas.polygon(box(sl + 6, st + 6, sl + 22, st + 26), PAPER)
    canvas.disc(*rotate([(sl + 14, st + 16)], tilt)[0], 5, RED)


def draw(scale, supersample):
    canvas = Canvas(SIZE, SIZE, scale=scale, supersample=supersample)
    swirl_arm(canvas, math.radians(200), BLUE)
    swirl_arm(canvas, math.radians(20), RED)
    envelope(canvas, -10)
    return canvas


def main():
    os.makedirs(OUT, exist_ok=True)
    big = draw(1, 4)
    big.save_png(os.path.join(OUT, "sortwhirl.png"))
    big.save_svg(os.path.join(OUT, "sortwhirl.svg"))
    draw(48 / SIZE, 8).save_png(os.path.join(OUT, "sortwhirl-48.png"))
    print("wrote sortwhirl.png, sortwhirl-48.png, sortwhirl.svg")


if __name__ == "__main__":
    main()
