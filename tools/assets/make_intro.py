#!/usr/bin/env python3
"""Draw the start menu's background: data/pictures/intro.png and intro@2x.png.

A quiet pattern on the menu's ground colour RGB(255,224,192): faint envelopes,
stamps and postmarks in staggered rows inside an airmail-striped border. The
menu lays its dark frames and white text panel on top, so every motif stays
within a few shades of the ground.

The picture is 672 x 480 pixels: the menu's controls are centred on 5040 twips
with 960 twips to their left and 360 above, which makes a window of
10080 x 7200 twips, 672 x 480 pixels at 15 twips per pixel.
"""

import math
import os

from canvas import Canvas, rotated

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "pictures")
WIDTH, HEIGHT = 672, 480

GROUND = (255, 224, 192)
LINE = (236, 196, 160)       # motif outlines, a few shades darker than the ground
LIGHT = (255, 236, 214)      # paper of the motifs, a little lighter than the ground
STAMP_INNER = (246, 206, 178)
AIR_RED = (226, 140, 126)
AIR_BLUE = (150, 164, 214)
BORDER = 12


def box(w, h):
    return [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]


def envelope(c, cx, cy, angle):
    w, h = 34, 22
    c.polygon(rotated(box(w + 3, h + 3), cx, cy, angle), LINE)
    c.polygon(rotated(box(w, h), cx, cy, angle), LIGHT)
    flap = [(-w / 2, -h / 2), (0, 3), (w / 2, -h / 2)]
    for (x0, y0), (x1, y1) in zip(flap, flap[1:]):
        (ax, ay), (bx, by) = rotated([(x0, y0), (x1, y1)], cx, cy, angle)
        c.line(ax, ay, bx, by, 1.5, LINE)


def stamp(c, cx, cy, angle):
    w, h = 20, 24
    c.polygon(rotated(box(w, h), cx, cy, angle), LIGHT)
    # perforations: ground-coloured bites all along the edge
    for i in range(5):
        t = -w / 2 + (i + 0.5) * w / 5
        for y in (-h / 2, h / 2):
            c.disc(*rotated([(t, y)], cx, cy, angle)[0], 1.5, GROUND)
    for i in range(6):
        t = -h / 2 + (i + 0.5) * h / 6
        for x in (-w / 2, w / 2):
            c.disc(*rotated([(x, t)], cx, cy, angle)[0], 1.5, GROUND)
    c.polygon(rotated(box(w - 7, h - 7), cx, cy, angle), STAMP_INNER)
    c.disc(*rotated([(0, -1)], cx, cy, angle)[0], 3.5, LIGHT)


def postmark(c, cx, cy, angle):
    c.disc(cx, cy, 10.5, LINE)
    c.disc(cx, cy, 9, GROUND)
    c.disc(cx, cy, 6, LINE)
    c.disc(cx, cy, 4.8, GROUND)
    # cancellation waves to the right of the ring
    for k in (-5, 0, 5):
        pts = [(13 + i * 2, k + 1.6 * math.sin(i * 0.9)) for i in range(12)]
        c.stroke(rotated(pts, cx, cy, angle), [1.4] * len(pts), LINE)


def airmail_border(c):
    """Diagonal red and blue stripes along every edge, like an airmail envelope."""
    period, stripe = 36, 12
    for start in range(-HEIGHT, WIDTH + HEIGHT, period):
        for offset, colour in ((0, AIR_RED), (period // 2, AIR_BLUE)):
            a, b = start + offset, start + offset + stripe
            # the stripe is the band a <= x + y < b, clipped to each edge strip
            c.polygon([(a, 0), (b, 0), (b - BORDER, BORDER), (a - BORDER, BORDER)], colour)
            c.polygon([(a - HEIGHT + BORDER, HEIGHT - BORDER), (b - HEIGHT + BORDER, HEIGHT - BORDER),
                       (b - HEIGHT, HEIGHT), (a - HEIGHT, HEIGHT)], colour)
            c.polygon([(0, a), (BORDER, a - BORDER), (BORDER, b - BORDER), (0, b)], colour)
            c.polygon([(WIDTH - BORDER, a - WIDTH + BORDER), (WIDTH, a - WIDTH),
                       (WIDTH, b - WIDTH), (WIDTH - BORDER, b - WIDTH + BORDER)], colour)
    c.rect(BORDER + 3, BORDER + 3, WIDTH - 2 * BORDER - 6, 1.5, LINE)
    c.rect(BORDER + 3, HEIGHT - BORDER - 4.5, WIDTH - 2 * BORDER - 6, 1.5, LINE)
    c.rect(BORDER + 3, BORDER + 3, 1.5, HEIGHT - 2 * BORDER - 6, LINE)
    c.rect(WIDTH - BORDER - 4.5, BORDER + 3, 1.5, HEIGHT - 2 * BORDER - 6, LINE)


def draw(scale, supersample):
    c = Canvas(WIDTH, HEIGHT, background=GROUND, scale=scale, supersample=supersample)
    motifs = (envelope, stamp, envelope, postmark)
    angles = (-12, 8, -4, 14, -9, 5, 11, -15, 3)
    dx, dy = 84, 60
    for row in range(HEIGHT // dy + 1):
        for col in range(WIDTH // dx + 1):
            cx = 44 + col * dx + (dx // 2 if row % 2 else 0)
            cy = 42 + row * dy
            if cx > WIDTH - 56 or cy > HEIGHT - 34:
                continue
            n = row * 7 + col
            motifs[(col + 3 * row) % len(motifs)](c, cx, cy, angles[n % len(angles)])
    airmail_border(c)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    # Opaque, so stored without alpha: the menu reads it on its way to the screen.
    draw(1, 3).save_png(os.path.join(OUT, "intro.png"), alpha=False)
    draw(2, 3).save_png(os.path.join(OUT, "intro@2x.png"), alpha=False)
    print("wrote intro.png, intro@2x.png")


if __name__ == "__main__":
    main()
