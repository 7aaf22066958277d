#!/usr/bin/env python3
"""Draw Carl, the postal employee, as pixel art: data/pictures/carl-east.png and carl-west.png.

The drawing is 25 x 27 logical pixels, saved at 4x (100 x 108) with each logical
pixel a solid 4 x 4 block, so nearest-neighbour scaling keeps him crisp. The
west picture is the east one mirrored. An SVG of each (one rectangle per pixel)
is written beside them.
"""

import os

from pngwrite import scale_nearest, write_png

SCALE = 4
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "pictures")

PALETTE = {
    ".": None,                 # transparent
    "K": (38, 28, 40),         # outline
    "B": (44, 74, 158),        # cap
    "b": (26, 44, 104),        # cap band and visor
    "Y": (242, 196, 48),       # cap badge
    "H": (112, 66, 34),        # hair
    "S": (246, 204, 164),      # skin
    "s": (214, 156, 118),      # skin shade
    "E": (20, 20, 30),         # eye
    "U": (126, 164, 222),      # shirt
    "u": (92, 126, 192),       # shirt shade
    "R": (204, 44, 44),        # red trim of the uniform
    "N": (40, 50, 96),         # trousers
    "n": (28, 34, 70),         # trouser shade
    "M": (168, 106, 52),       # mail bag
    "m": (118, 72, 34),        # bag shade and strap
    "L": (252, 250, 238),      # letter
    "l": (200, 200, 190),      # letter shade
    "O": (54, 38, 28),         # shoes
}

# Carl facing east: cap with visor to the front, mail bag on his back hip.
CARL_EAST = [
    ".........KKKKKKK.........",
    "........KBBBBBBBK........",
    ".......KBBBBBBBYYK.......",
    ".......KBBBBBBBYYBK......",
    ".......KbbbbbbbbbbbbbK...",
    ".......KHHSSSSKKKKKKKK...",
    ".......KHHSSSSSSSSK......",
    ".......KHHSSSSSSESK......",
    ".......KHsSSSSSSSSSK.....",
    "........KsSSSSSSSSK......",
    "........KsSSSSSsSSK......",
    ".........KKsSSSSKK.......",
    "........KURUsssURUK......",
    ".......KUUUUUUUmUUUK.....",
    "...KKK.KUUUUUUmuUUUUK....",
    "..KLLlKKuUUUUmUuUUUUK....",
    ".KKLLlKKuUUUmUUuUUUK.....",
    ".KMMMMMMKUUmUUUuSSSK.....",
    ".KMMMMMMmKmUUUUKSSSK.....",
    ".KMMYMMMMmKRRRRKKKK......",
    ".KMMMMMMMMKNNNNNK........",
    ".KmMMMMMMmKNNnNNK........",
    "..KmmmmmmKNNNKNNNK.......",
    "...KKKKKKNNNK.KNNNK......",
    ".........KNNK..KNNK......",
    "........KOOOK..KOOOOK....",
    "........KKKKK..KKKKKK....",
]


def check(art):
    widths = {len(row) for row in art}
    assert widths == {25} and len(art) == 27, (widths, len(art))
    unknown = {c for row in art for c in row} - set(PALETTE)
    assert not unknown, unknown


def to_pixels(art):
    return [[PALETTE[c] + (255,) if PALETTE[c] else (0, 0, 0, 0) for c in row] for row in art]


def to_svg(art):
    w, h = len(art[0]), len(art)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * SCALE}" height="{h * SCALE}" '
             f'viewBox="0 0 {w * SCALE} {h * SCALE}" shape-rendering="crispEdges">']
    for y, row in enumerate(art):
        x = 0
        while x < w:  # one rectangle per run of equal pixels
            c = row[x]
            run = 1
            while x + run < w and row[x + run] == c:
                run += 1
            if PALETTE[c]:
                r, g, b = PALETTE[c]
                parts.append(f'<rect x="{x * SCALE}" y="{y * SCALE}" width="{run * SCALE}" height="{SCALE}" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x += run
    parts.append("</svg>\n")
    return "\n".join(parts)


def main():
    check(CARL_EAST)
    os.makedirs(OUT, exist_ok=True)
    for name, art in (("carl-east", CARL_EAST), ("carl-west", [row[::-1] for row in CARL_EAST])):
        pixels = scale_nearest(to_pixels(art), SCALE)
        write_png(os.path.join(OUT, name + ".png"), len(pixels[0]), len(pixels), pixels)
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(to_svg(art))
        print("wrote", name + ".png", name + ".svg")


if __name__ == "__main__":
    main()
