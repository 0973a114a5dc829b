# SPDX-License-Identifier: GPL-3.0-or-later
# Run from the repository root: /usr/bin/python3 scripts/gen_artwork.py   (needs python3-pil, fonts-liberation2, fonts-dejavu-core)
"""Regenerates the banner pictures in resources/banners/.

The output is deterministic: the same fonts and Pillow version give byte-identical files.
Shapes are drawn at SS-times the final size and scaled down (smooth edges); text is drawn
afterwards at the final size so that it keeps the font hinting and stays crisp.
The SVG icons in resources/icons/ are hand-written and are not touched by this script.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "banners")
SS = 4  # supersampling factor for shapes

FONT_DIRS = [
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/dejavu",
]
FONT_FILES = {
    "sans": ["LiberationSans-Regular.ttf", "DejaVuSans.ttf"],
    "bold": ["LiberationSans-Bold.ttf", "DejaVuSans-Bold.ttf"],
    "dv": ["DejaVuSans.ttf", "LiberationSans-Regular.ttf"],
    "dvbold": ["DejaVuSans-Bold.ttf", "LiberationSans-Bold.ttf"],
}

# palette
NAVY = (28, 70, 121)
BLUE = (47, 111, 179)
LIGHT = (236, 242, 248)
WHITE = (255, 255, 255)
INK = (33, 41, 52)
GREY = (96, 108, 122)
YELLOW = (249, 210, 104)
YELLOW_DARK = (166, 122, 18)
TICK = (92, 67, 8)
ORANGE = (242, 140, 40)
RED = (200, 55, 62)


def font(kind, size):
    for name in FONT_FILES[kind]:
        for d in FONT_DIRS:
            path = os.path.join(d, name)
            if os.path.exists(path):
                return ImageFont.truetype(path, size)
    sys.exit("gen_artwork: font %s not found (install fonts-liberation2 and fonts-dejavu-core)" % kind)


def fit_font(kind, size, text, max_w, min_size=9):
    """Largest font of the given kind not bigger than size whose text width fits in max_w."""
    while size > min_size:
        f = font(kind, size)
        if text_w(f, text) <= max_w:
            return f
        size -= 1
    return font(kind, min_size)


def text_w(f, text):
    l, t, r, b = f.getbbox(text)
    return r - l


class Canvas:
    """A supersampled drawing surface; coordinates are given in final pixels."""

    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.img = Image.new("RGB", (w * SS, h * SS), bg)
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def _s(v):
        return int(round(v * SS))

    def gradient(self, top, bottom, x0=0, y0=0, x1=None, y1=None, horizontal=False):
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        X0, Y0, X1, Y1 = map(self._s, (x0, y0, x1, y1))
        n = (X1 - X0) if horizontal else (Y1 - Y0)
        for i in range(n):
            t = i / max(1, n - 1)
            c = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            if horizontal:
                self.d.line([(X0 + i, Y0), (X0 + i, Y1 - 1)], fill=c)
            else:
                self.d.line([(X0, Y0 + i), (X1 - 1, Y0 + i)], fill=c)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, r=0):
        box = [self._s(x0), self._s(y0), self._s(x1) - 1, self._s(y1) - 1]
        w = max(1, self._s(width)) if outline else 0
        if r:
            self.d.rounded_rectangle(box, radius=self._s(r), fill=fill, outline=outline, width=w)
        else:
            self.d.rectangle(box, fill=fill, outline=outline, width=w)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=1.0):
        box = [self._s(cx - rx), self._s(cy - ry), self._s(cx + rx) - 1, self._s(cy + ry) - 1]
        self.d.ellipse(box, fill=fill, outline=outline, width=max(1, self._s(width)) if outline else 0)

    def poly(self, pts, fill):
        self.d.polygon([(self._s(x), self._s(y)) for x, y in pts], fill=fill)

    def ruler(self, x0, y0, x1, y1, step, major=5, half=None, body=YELLOW, edge=YELLOW_DARK, ink=TICK):
        """A straight ruler with tick marks hanging from its top edge."""
        self.rect(x0, y0, x1, y1, fill=body, outline=edge, width=1, r=min(3, (y1 - y0) / 4))
        h = y1 - y0
        i = 0
        x = x0 + step
        while x < x1 - step * 0.5:
            i += 1
            if i % major == 0:
                th = h * 0.55
            elif half and i % half == 0:
                th = h * 0.40
            else:
                th = h * 0.25
            self.rect(x - 0.5, y0 + 1, x + 0.5, y0 + 1 + th, fill=ink)
            x += step

    def finish(self):
        img = self.img.resize((self.w, self.h), Image.LANCZOS)
        return img, ImageDraw.Draw(img)


def draw_text(d, xy, text, f, fill, anchor="ls"):
    d.text(xy, text, font=f, fill=fill, anchor=anchor)


def save_png(img, name):
    assert img.mode == "RGB"
    img.save(os.path.join(OUT, name), format="PNG", optimize=False)


def save_bmp(img, name):
    assert img.mode == "RGB"  # Pillow writes RGB as 24 bpp, BI_RGB (uncompressed)
    img.save(os.path.join(OUT, name), format="BMP")


def save_jpg(img, name):
    assert img.mode == "RGB"
    img.save(os.path.join(OUT, name), format="JPEG", quality=93, subsampling=0,
             progressive=False, optimize=False)


# ---------------------------------------------------------------- banners

def banner1():
    """404 x 75, Polish: scale 1:72, 1 m = 13,9 mm (1000 / 72 = 13.89)."""
    w, h = 404, 75
    c = Canvas(w, h, NAVY)
    c.gradient((44, 98, 160), (24, 60, 106))
    # left badge with the scale
    c.rect(10, 10, 104, 65, fill=YELLOW, r=8)
    c.rect(10, 10, 104, 48, fill=WHITE, r=8)
    c.rect(10, 30, 104, 48, fill=WHITE)
    for k in range(1, 12):
        x = 10 + k * 94 / 12
        c.rect(x - 0.5, 48, x + 0.5, 48 + (8 if k % 3 == 0 else 4.5), fill=TICK)
    # right: a 1 m bar and its 13,9 mm model counterpart (drawn to the same ratio)
    full = 270.0
    c.rect(118, 47, 118 + full, 52, fill=(120, 160, 210), r=2.5)
    c.rect(118, 57, 118 + full / 72, 62, fill=ORANGE, r=1)
    img, d = c.finish()
    draw_text(d, (57, 38), "1:72", font("dvbold", 26), NAVY, "ms")
    draw_text(d, (118, 36), "Skala 1:72 — 1 m = 13,9 mm", fit_font("bold", 25, "Skala 1:72 — 1 m = 13,9 mm", w - 128), WHITE)
    draw_text(d, (118 + full, 66), "1 m w rzeczywistości = 13,9 mm w modelu",
              fit_font("sans", 12, "1 m w rzeczywistości = 13,9 mm w modelu", full - 12), (214, 228, 244), "rs")
    return img


def banner2():
    """300 x 47: 1 inch = 25,4 mm. Shown in every language, so it has no words."""
    w, h = 300, 47
    c = Canvas(w, h, LIGHT)
    c.gradient((250, 252, 255), (222, 232, 243))
    c.rect(0, h - 3, w, h, fill=BLUE)
    # an inch ruler, 1 inch split into eighths
    c.ruler(8, 9, 72, 35, step=64 / 8, major=8, half=4)
    img, d = c.finish()
    draw_text(d, (40, 32), "1\u2033", font("dvbold", 12), TICK, "ms")
    text = "1\u2033 = 25,4 mm"
    draw_text(d, (88, 32), text, fit_font("bold", 26, text, w - 98), NAVY)
    return img


def banner3():
    """486 x 60, Polish: 1 cal = 25,4 mm, 1 stopa = 12 cali."""
    w, h = 486, 60
    c = Canvas(w, h, NAVY)
    c.gradient((31, 78, 136), (20, 52, 94), horizontal=True)
    c.rect(0, 0, 6, h, fill=ORANGE)
    # a foot ruler split into 12 inches
    c.ruler(18, 34, 136, 50, step=118 / 12, major=12, half=6)
    img, d = c.finish()
    draw_text(d, (18, 26), "1 stopa", font("bold", 15), YELLOW)
    draw_text(d, (136, 26), "12 cali", font("sans", 13), (214, 228, 244), "rs")
    t1 = "1 cal = 25,4 mm"
    t2 = "1 stopa = 12 cali"
    x = 150
    size = 22
    while text_w(font("bold", size), t1) + text_w(font("bold", size), t2) + 30 > w - x - 10:
        size -= 1
    f = font("bold", size)
    draw_text(d, (x, 38), t1, f, WHITE)
    x += text_w(f, t1) + 12
    d.ellipse([x, 29, x + 6, 35], fill=ORANGE)
    x += 18
    draw_text(d, (x, 38), t2, f, WHITE)
    assert x + text_w(f, t2) < w - 8
    return img


def banner4():
    """468 x 60, Polish: popular scales 1:35, 1:48, 1:72, 1:144."""
    w, h = 468, 60
    c = Canvas(w, h, LIGHT)
    c.gradient((252, 253, 255), (226, 234, 244))
    c.rect(0, 0, w, 4, fill=BLUE)
    chips = ["1:35", "1:48", "1:72", "1:144"]
    colours = [(46, 140, 80), BLUE, (212, 108, 22), RED]
    f = font("dvbold", 16)
    label_font = font("bold", 18)
    label = "Popularne skale:"
    x0 = 14
    x = x0 + text_w(label_font, label) + 12
    boxes = []
    for t, col in zip(chips, colours):
        cw = text_w(f, t) + 18
        boxes.append((x, cw, t, col))
        c.rect(x, 16, x + cw, 46, fill=col, r=8)
        x += cw + 9
    assert x - 9 < w - 8, x
    img, d = c.finish()
    draw_text(d, (x0, 38), label, label_font, INK)
    for x, cw, t, col in boxes:
        draw_text(d, (x + cw / 2, 38), t, f, WHITE, "ms")
    return img


def banner5():
    """486 x 60 (BMP): what 1 m becomes in the common scales.

    1000/35 = 28.57, 1000/48 = 20.83, 1000/72 = 13.89, 1000/144 = 6.94.
    """
    w, h = 486, 60
    c = Canvas(w, h, NAVY)
    c.gradient((36, 86, 146), (22, 56, 100))
    # four bars to scale: 28.6, 20.8, 13.9 and 6.9 mm, 2 px per mm
    bx = 14
    for i, mm in enumerate((28.57, 20.83, 13.89, 6.94)):
        y = 10 + i * 11
        c.rect(bx, y, bx + mm * 2.0, y + 7, fill=(YELLOW, (240, 190, 80), ORANGE, (230, 120, 60))[i], r=2)
    img, d = c.finish()
    t1 = "Common scales: 1:35 · 1:48 · 1:72 · 1:144"
    t2 = "1 m becomes 28.6 / 20.8 / 13.9 / 6.9 mm"
    x = 88
    draw_text(d, (x, 25), t1, fit_font("bold", 19, t1, w - x - 10), WHITE)
    draw_text(d, (x, 48), t2, fit_font("sans", 17, t2, w - x - 10), (255, 221, 140))
    return img


def banner6():
    """469 x 60 (BMP): 1 yard = 3 feet = 36 inches = 914.4 mm."""
    w, h = 469, 60
    c = Canvas(w, h, LIGHT)
    c.gradient((250, 252, 255), (228, 236, 245))
    c.rect(0, 0, 5, h, fill=BLUE)
    # a yard stick in three feet, each of 12 inches
    x0, x1 = 16, 453
    seg = (x1 - x0) / 3
    for i in range(3):
        a = x0 + i * seg
        c.rect(a, 38, a + seg, 54, fill=(YELLOW, (246, 198, 84), YELLOW)[i], outline=YELLOW_DARK, width=1)
        for k in range(1, 12):
            x = a + k * seg / 12
            c.rect(x - 0.5, 38.5, x + 0.5, 38.5 + (6 if k == 6 else 3.5), fill=TICK)
    img, d = c.finish()
    text = "1 yard = 3 feet = 36 inches = 914.4 mm"
    draw_text(d, (w / 2 + 2, 29), text, fit_font("bold", 23, text, w - 30), NAVY, "ms")
    small = font("bold", 10)
    for i in range(3):
        draw_text(d, (x0 + (i + 0.5) * seg, 52), "1 ft = 12 in", small, TICK, "ms")
    return img


def banner7():
    """442 x 95 (JPEG): program title, the units it converts, and a ruler.

    The banner panel is 75 pixels high and shows this picture from its row 8 to its
    row 82 (top = (75 - 95) / 2 + 2 = -8), so everything that matters stays inside
    rows 10..80; the rows above and below only continue the background.
    """
    w, h = 442, 95
    c = Canvas(w, h, NAVY)
    c.gradient((52, 110, 180), (22, 56, 100))
    # measured model: dimension line and a small ship, as in the program icon
    c.rect(14, 12, 16, 24, fill=ORANGE)
    c.rect(94, 12, 96, 24, fill=ORANGE)
    c.rect(18, 17, 92, 19, fill=ORANGE)
    c.poly([(16, 18), (23, 14), (23, 22)], ORANGE)
    c.poly([(94, 18), (87, 14), (87, 22)], ORANGE)
    c.rect(40, 28, 44, 37, fill=ORANGE)
    c.rect(40, 28, 44, 30, fill=(43, 47, 54))
    c.rect(32, 36, 70, 43, fill=WHITE)
    c.rect(52, 31, 68, 36, fill=WHITE)
    c.rect(63, 25, 64.5, 36, fill=WHITE)
    c.poly([(14, 43), (96, 43), (88, 56), (21, 56)], WHITE)
    c.rect(19, 50.5, 90, 53, fill=RED)
    for k in range(5):
        c.ellipse(30 + k * 12, 47, 1.5, 1.5, fill=BLUE)
    # ruler along the bottom of the visible band
    c.ruler(10, 62, 432, 80, step=422 / 60, major=10, half=5)
    img, d = c.finish()
    draw_text(d, (112, 40), "Tarvenix", font("dvbold", 32), WHITE)
    sub = "mm \u00b7 cm \u00b7 m \u00b7 in \u00b7 ft \u00b7 yd"  # shown in every language
    draw_text(d, (114, 57), sub, fit_font("sans", 16, sub, w - 124), (255, 221, 140))
    nf = font("bold", 9)
    for i in range(0, 7):
        x = 10 + i * 422 / 6
        if 0 < i < 6:
            draw_text(d, (x + 2, 78), str(i * 10), nf, TICK, "ls")
    return img


def main():
    os.makedirs(OUT, exist_ok=True)
    save_png(banner1(), "banner1.png")
    save_png(banner2(), "banner2.png")
    save_png(banner3(), "banner3.png")
    save_png(banner4(), "banner4.png")
    save_bmp(banner5(), "banner5.bmp")
    save_bmp(banner6(), "banner6.bmp")
    save_jpg(banner7(), "banner7.jpg")
    sizes = {"banner1.png": (404, 75), "banner2.png": (300, 47), "banner3.png": (486, 60),
             "banner4.png": (468, 60), "banner5.bmp": (486, 60), "banner6.bmp": (469, 60),
             "banner7.jpg": (442, 95)}
    for name, size in sizes.items():
        with Image.open(os.path.join(OUT, name)) as im:
            if im.size != size or im.mode != "RGB":
                sys.exit("gen_artwork: %s came out as %s %s" % (name, im.mode, im.size))
    print("gen_artwork: wrote %d banners to %s" % (len(sizes), OUT))


if __name__ == "__main__":
    main()
