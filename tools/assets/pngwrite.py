"""Minimal PNG writer (RGBA or RGB, 8 bits per channel) using only the standard library."""

import struct
import zlib


def _chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, pixels, alpha=True):
    """Write pixels (a list of rows, each a list of (r, g, b, a) tuples) as an RGBA PNG.

    With alpha=False the picture must be opaque: it is written with a
    palette when it has no more than 256 colours, else as RGB. Either reads
    much faster than RGBA, and the game has no see-through pixels to check.
    """
    palette = None
    if not alpha:
        if any(p[3] != 255 for row in pixels for p in row):
            raise ValueError("an opaque picture has a see-through pixel")
        colours = sorted({p[:3] for row in pixels for p in row})
        if len(colours) <= 256:
            palette = {c: i for i, c in enumerate(colours)}
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type: none
        for r, g, b, a in row:
            if alpha:
                raw += bytes((r, g, b, a))
            elif palette:
                raw.append(palette[(r, g, b)])
            else:
                raw += bytes((r, g, b))
    kind = 6 if alpha else 3 if palette else 2
    header = struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        if palette:
            f.write(_chunk(b"PLTE", b"".join(bytes(c) for c in palette)))
        f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_chunk(b"IEND", b""))


def scale_nearest(pixels, factor):
    """Blow each pixel up to a factor x factor block (keeps pixel art crisp)."""
    out = []
    for row in pixels:
        wide = [p for p in row for _ in range(factor)]
        out.extend([list(wide) for _ in range(factor)])
    return out
