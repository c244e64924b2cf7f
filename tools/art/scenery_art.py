#!/usr/bin/env python3
"""Draws the scenery's pictures behind the hills as SVG into assets/scenery/.

Everything is drawn in greys: the background tints each picture with the
colour of the territory (a picture's grey is how much of that colour it
shows). Pictures that tile repeat every shape with the picture's own width,
and the ridge pieces meet their neighbours at the same height on both
edges, so that any two side by side join without a seam. The drawing is
seeded: running this again gives the same files.

    python3 tools/art/scenery_art.py [OUTPUT_FOLDER]
"""

import math
import os
import random
import sys

# Every pixel counts as drawn (1/255 opacity), so that the edges of these pale
# shapes keep their colour when the picture is loaded.
VEIL = '<rect width="{w}" height="{h}" fill="#ffffff" fill-opacity="0.004"/>'


def svg(width, height, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n  '
            + VEIL.format(w=width, h=height) + '\n' + body + '</svg>\n')


def path(points, fill, extra=''):
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in points) + ' Z'
    return f'  <path d="{d}" fill="{fill}"{extra}/>\n'


def smooth_path(points, fill):
    """A closed outline through the points, its corners softened."""
    d = f'M{points[0][0]:.1f},{points[0][1]:.1f}'
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d += f' Q{x0:.1f},{y0:.1f} {(x0 + x1) / 2:.1f},{(y0 + y1) / 2:.1f}'
    d += f' L{points[-1][0]:.1f},{points[-1][1]:.1f} Z'
    return f'  <path d="{d}" fill="{fill}"/>\n'


# --- Mountains, in the low-poly way: a lit face and a shaded face -----------

class Mountain:
    """A summit at (x, y) over a base from x - left to x + right at the foot."""

    def __init__(self, x, y, left, right, foot):
        self.x, self.y, self.left, self.right, self.foot = x, y, left, right, foot

    def height_at(self, x):
        """The top of the mountain at x, as a picture y (None beside it)."""
        if x <= self.x - self.left or x >= self.x + self.right:
            return None
        if x <= self.x:
            return self.y + (self.foot - self.y) * (self.x - x) / self.left
        return self.y + (self.foot - self.y) * (x - self.x) / self.right

    def draw(self, rng, lit, shade, snow, snow_depth):
        split = self.x + rng.uniform(-0.15, 0.35) * self.right
        out = path([(self.x, self.y), (self.x - self.left, self.foot), (split, self.foot)], lit)
        out += path([(self.x, self.y), (split, self.foot), (self.x + self.right, self.foot)], shade)
        # The snow cap: down both flanks to the depth, with a ragged hem.
        depth = snow_depth * (self.foot - self.y)
        ratio = depth / (self.foot - self.y)
        left = (self.x - self.left * ratio, self.y + depth)
        right = (self.x + self.right * ratio, self.y + depth)
        cap = [(self.x, self.y), right]
        teeth = 5
        for k in range(1, teeth):
            u = 1 - k / teeth
            x = left[0] + (right[0] - left[0]) * u
            cap.append((x, self.y + depth * (0.55 if k % 2 else 1.15)))
        cap.append(left)
        return out + path(cap, snow)


# --- The far range and the mountain ridge, in pieces that join in any order ---

def joining_range(rng, width, height, edge, count, summits, colours, snow_depth):
    """Mountains over a solid foot, nothing above the edge line at either side."""
    lit, shade, snow, foot = colours
    out = path([(0, edge), (width, edge), (width, height), (0, height)], foot)
    mountains = []
    while len(mountains) < count:
        x = rng.uniform(0, width)
        y = rng.uniform(*summits) * height
        slope = rng.uniform(0.9, 1.6)
        m = Mountain(x, y, (height - y) * slope, (height - y) * slope * rng.uniform(0.8, 1.2), height)
        if all((m.height_at(e) or height) >= edge for e in (0.5, width - 0.5)):
            mountains.append(m)
    for mountain in sorted(mountains, key=lambda m: m.y):
        out += mountain.draw(rng, lit, shade, snow, rng.uniform(*snow_depth))
    return out


FAR_RANGE_EDGE = 0.72  # the far range's pieces meet this far down from the top
RIDGE_EDGE = 0.6  # and the ridge's


def far_range(rng, width, height):
    """The farthest mountains: big summits, pale, much snow."""
    return joining_range(rng, width, height, FAR_RANGE_EDGE * height, 6, (0.02, 0.35),
                         ('#d9d9d9', '#c8c8c8', '#f5f5f5', '#d4d4d4'), (0.2, 0.3))


def ridge(rng, width, height):
    """The ridge in front of them: lower, darker, sharper."""
    return joining_range(rng, width, height, RIDGE_EDGE * height, 9, (0.05, 0.45),
                         ('#c4c4c4', '#b1b1b1', '#dedede', '#bdbdbd'), (0.12, 0.2))


# --- The far forest, a strip that tiles ---------------------------------------

def pine(cx, foot, tall, fill, shade, half_width):
    """A conifer in tiers, lit from the left."""
    out = ''
    tiers = 4
    for t in range(tiers):
        top = foot - tall + t * tall * 0.2
        bottom = foot - tall * (0.55 - 0.15 * t) if t < tiers - 1 else foot
        w = half_width * (0.45 + 0.55 * (t + 1) / tiers)
        out += path([(cx, top), (cx + w, bottom), (cx - w, bottom)], fill)
        out += path([(cx, top), (cx + w, bottom), (cx, bottom)], shade)
    return out


def forest(rng, width, height):
    fill, shade = '#c9c9c9', '#bbbbbb'
    ground = 0.5 * height
    out = path([(0, ground), (width, ground), (width, height), (0, height)], fill)
    trees = []
    x = 0
    while x < width:
        x += rng.uniform(18, 46)
        tall = rng.uniform(0.25, 0.5) * height
        trees.append((x, tall, tall * rng.uniform(0.16, 0.24)))
    for cx, tall, half in sorted(trees, key=lambda tree: -tree[1]):
        foot = ground + rng.uniform(2, 10)
        # Drawn at its place and a width to either side, so the strip tiles.
        for shift in (-width, 0, width):
            if -half <= cx + shift <= width + half:
                out += pine(cx + shift, foot, tall, fill, shade, half)
    return out


# --- Snow banks, a strip that tiles -------------------------------------------

def banks(rng, width, height):
    out = ('  <defs><linearGradient id="drift" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dde3ec"/>'
           '</linearGradient></defs>\n')
    out += path([(0, 0.85 * height), (width, 0.85 * height), (width, height), (0, height)], '#dde3ec')
    mounds = []
    x = 0
    while x < width:
        x += rng.uniform(70, 160)
        mounds.append((x, rng.uniform(80, 190), rng.uniform(0.25, 0.65) * height))
    for cx, half, rise in sorted(mounds, key=lambda mound: mound[2]):
        for shift in (-width, 0, width):
            c = cx + shift
            if c + half < 0 or c - half > width:
                continue
            steps = 16
            hill = [(c - half, height)]
            for k in range(steps + 1):
                u = k / steps
                hill.append((c - half + 2 * half * u, height - rise * math.sin(math.pi * u) ** 0.8))
            hill.append((c + half, height))
            out += smooth_path(hill, 'url(#drift)')
    return out


# --- The moon -----------------------------------------------------------------

def moon(size):
    r = size / 2 - 4
    c = size / 2
    out = (f'  <defs><radialGradient id="face" cx="0.42" cy="0.4" r="0.65">'
           f'<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e9edf5"/>'
           f'</radialGradient></defs>\n'
           f'  <circle cx="{c}" cy="{c}" r="{r}" fill="url(#face)"/>\n')
    for dx, dy, cr, shade in ((-0.3, -0.22, 0.16, '#dfe4ee'), (0.25, 0.1, 0.12, '#e3e7f0'),
                              (-0.05, 0.38, 0.09, '#dde2ec'), (0.38, -0.35, 0.07, '#e1e5ee'),
                              (-0.45, 0.2, 0.06, '#e0e4ed')):
        out += (f'  <circle cx="{c + dx * r:.1f}" cy="{c + dy * r:.1f}" r="{cr * r:.1f}" fill="{shade}"/>\n')
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'scenery')
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20240611)
    pictures = {
        'Moon.svg': svg(256, 256, 'The moon, full: the moon shades its own night side.', moon(256)),
    }
    for i in range(1, 4):
        pictures[f'FarRange{i}.svg'] = svg(
            1024, 224, f'A piece of the far range, in greys the sky tints; both its edges meet the next piece '
            f'{FAR_RANGE_EDGE:.0%} down from the top, so the pieces join in any order.', far_range(rng, 1024, 224))
    for i in range(1, 4):
        pictures[f'Ridge{i}.svg'] = svg(
            1024, 256, f'A piece of the mountain ridge; both its edges meet the next piece {RIDGE_EDGE:.0%} '
            'down from the top, so the pieces join in any order.', ridge(rng, 1024, 256))
    pictures['Forest.svg'] = svg(1536, 256, 'The far forest on its ground, a strip that tiles with itself.',
                                 forest(rng, 1536, 256))
    pictures['SnowBanks.svg'] = svg(1536, 128, 'Snow banks, a strip that tiles with itself.', banks(rng, 1536, 128))
    for name, text in pictures.items():
        with open(os.path.join(folder, name), 'w') as out:
            out.write(text)


if __name__ == '__main__':
    main()
