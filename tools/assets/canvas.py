"""A tiny vector canvas: filled polygons, rectangles and discs, rasterised with
supersampling (for smooth edges) and mirrored into an SVG document.

Coordinates are in logical pixels; `scale` sets the output size (2 for an @2x
picture; fractions are fine as long as the result is whole) and `supersample` the anti-aliasing quality. Shapes are opaque; draw
back to front.
"""

import math

from pngwrite import write_png


def rotated(points, cx, cy, degrees):
    """Turn points given relative to (cx, cy) by the angle, and place them around (cx, cy)."""
    a = math.radians(degrees)
    return [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))
            for x, y in points]


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


class Canvas:
    def __init__(self, width, height, background=None, scale=1, supersample=4):
        self.width, self.height = width, height
        self.scale, self.ss = scale, supersample
        self.k = scale * supersample  # raster pixels per logical pixel
        self.w, self.h = round(width * self.k), round(height * self.k)
        self.rgb = bytearray(self.w * self.h * 3)
        self.alpha = bytearray(self.w * self.h)  # coverage, 0 or 255 per raster pixel
        self.svg = []
        if background is not None:
            self.rect(0, 0, width, height, background)

    # -- shapes ---------------------------------------------------------------------------

    def polygon(self, points, colour, svg=True):
        """Fill a polygon (even-odd rule) given as [(x, y), ...] in logical pixels."""
        k = self.k
        pts = [(x * k, y * k) for x, y in points]
        ys = [p[1] for p in pts]
        y0, y1 = max(0, int(math.floor(min(ys)))), min(self.h, int(math.ceil(max(ys))))
        edges = list(zip(pts, pts[1:] + pts[:1]))
        pixel = bytes(colour)
        for yy in range(y0, y1):
            cy = yy + 0.5
            xs = []
            for (ax, ay), (bx, by) in edges:
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for xa, xb in zip(xs[0::2], xs[1::2]):
                self._span(yy, int(math.ceil(xa - 0.5)), int(math.ceil(xb - 0.5)), pixel)
        if svg:
            d = " ".join("%.2f,%.2f" % p for p in points)
            self.svg.append('<polygon points="%s" fill="%s"/>' % (d, hex_colour(colour)))

    def rect(self, x, y, w, h, colour):
        self.polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], colour, svg=False)
        self.svg.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                        % (x, y, w, h, hex_colour(colour)))

    def disc(self, cx, cy, r, colour):
        n = max(24, int(r * self.k))
        pts = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
               for i in range(n)]
        self.polygon(pts, colour, svg=False)
        self.svg.append('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy, r, hex_colour(colour)))

    def line(self, x0, y0, x1, y1, width, colour):
        """A straight stroke with square ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)

    def stroke(self, points, widths, colour):
        """A smooth stroke along a polyline whose width may change from point to point."""
        left, right = [], []
        for i, (x, y) in enumerate(points):
            ax, ay = points[max(i - 1, 0)]
            bx, by = points[min(i + 1, len(points) - 1)]
            dx, dy = bx - ax, by - ay
            length = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / length * widths[i] / 2, dx / length * widths[i] / 2
            left.append((x + nx, y + ny))
            right.append((x - nx, y - ny))
        self.polygon(left + right[::-1], colour)

    def _span(self, yy, xa, xb, pixel):
        xa, xb = max(xa, 0), min(xb, self.w)
        if xb <= xa:
            return
        base = yy * self.w
        self.rgb[(base + xa) * 3:(base + xb) * 3] = pixel * (xb - xa)
        self.alpha[base + xa:base + xb] = b"\xff" * (xb - xa)

    # -- output ---------------------------------------------------------------------------

    def pixels(self):
        """Box-filter the supersampled raster down to rows of (r, g, b, a)."""
        s, ow = self.ss, round(self.width * self.scale)
        rows = []
        for oy in range(round(self.height * self.scale)):
            acc = [[0] * ow for _ in range(4)]
            for sy in range(s):
                y = oy * s + sy
                row = self.rgb[y * self.w * 3:(y + 1) * self.w * 3]
                arow = self.alpha[y * self.w:(y + 1) * self.w]
                for sx in range(s):
                    a = arow[sx::s]
                    for c in range(3):
                        # premultiply so uncovered samples do not darken the edges
                        vals = row[3 * sx + c::3 * s]
                        acc[c] = [t + v * al for t, v, al in zip(acc[c], vals, a)]
                    acc[3] = [t + al for t, al in zip(acc[3], a)]
            out = []
            for i in range(ow):
                asum = acc[3][i]
                if asum == 0:
                    out.append((0, 0, 0, 0))
                else:
                    out.append(tuple((acc[c][i] + asum // 2) // asum for c in range(3))
                               + ((asum + s * s // 2) // (s * s),))
            rows.append(out)
        return rows

    def save_png(self, path, alpha=True):
        px = self.pixels()
        write_png(path, len(px[0]), len(px), px, alpha)

    def save_svg(self, path):
        with open(path, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                    % (self.width, self.height, self.width, self.height))
            f.write("\n".join(self.svg))
            f.write("\n</svg>\n")
