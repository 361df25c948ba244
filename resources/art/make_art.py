#!/usr/bin/python3
"""Turns the SVG sources beside it into the module's bitmaps and cursors, and a resource script for them.

usage: make_art.py OUTPUT_FOLDER

The sources are drawn in greys on the pixel grid. A tint says what their black and their white become, so
that one source serves every theme and state. The ids are those of ThemeBitmap.h and Cursor.h.
"""

import io
import struct
import subprocess
import sys
from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageOps

SOURCES = Path(__file__).resolve().parent


class Tint(NamedTuple):
    black: int
    white: int


# For glyphs that are all white, and have a picture for each theme.
ON_BLACK = Tint(0, 220)
ON_SILVER = Tint(0, 40)
# Halfway between the button faces of the two themes.
DISABLED = Tint(0, 140)
# For pictures that both themes share: the light body shows on Black, the dark outline on Silver.
OUTLINED = Tint(24, 232)
OUTLINED_DISABLED = Tint(100, 152)

# Source, mirrored or not, and the tint for each id.
BITMAPS = [
    ("logo", False, {10001: ON_BLACK, 11001: ON_SILVER}),
    ("about", False, {203: ON_BLACK, 10203: ON_SILVER}),
    ("bracketing", False, {202: OUTLINED}),
    ("warning", False, {501: OUTLINED}),
    ("scroll-right", False, {601: ON_BLACK, 10601: ON_SILVER, 611: DISABLED}),
    ("scroll-right", True, {602: ON_BLACK, 10602: ON_SILVER, 612: DISABLED}),
    ("undo", False, {2007: ON_BLACK, 12007: ON_SILVER, 2017: DISABLED, 12017: DISABLED}),
    ("undo", True, {2008: ON_BLACK, 12008: ON_SILVER, 2018: DISABLED, 12018: DISABLED}),
    ("full-window", False, {2004: OUTLINED, 2014: OUTLINED_DISABLED}),
    ("split-horizontally", False, {2005: OUTLINED, 2015: OUTLINED_DISABLED}),
    ("split-vertically", False, {2006: OUTLINED, 2016: OUTLINED_DISABLED}),
    ("pick-color", False, {2101: OUTLINED, 2111: OUTLINED_DISABLED}),
    ("expand-color", False, {2102: OUTLINED, 2112: OUTLINED_DISABLED}),
]

# Id, source, hot spot.
CURSORS = [
    (128, "point", (8, 1)),
    (129, "hand", (11, 11)),
    (130, "grab", (11, 11)),
    (133, "zoom-in", (8, 8)),
    (134, "zoom-out", (8, 8)),
    (137, "size-we", (11, 11)),
    (138, "size-ns", (11, 11)),
    (139, "sample", (1, 20)),
    (140, "sample-alt", (1, 20)),
]


def render(source):
    png = subprocess.run(["rsvg-convert", source], stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def tinted(image, tint):
    gray = image.convert("L").point(lambda level: round(tint.black + (tint.white - tint.black) * level / 255))
    return Image.merge("RGBA", (gray, gray, gray, image.getchannel("A")))


def info_header(width, height):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, 0, 0, 0, 0, 0)


def bottom_up_pixels(image):
    return ImageOps.flip(image).tobytes("raw", "BGRA")


def bitmap_file(image):
    """32 bits with straight alpha."""
    header = info_header(*image.size)
    pixels = bottom_up_pixels(image)
    offset = 14 + len(header)
    return struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) + header + pixels


def cursor_file(image, hot_spot):
    """32 bits, followed by the one-bit mask that displays without alpha use."""
    width, height = image.size
    assert width % 32 == 0, "the rows of the mask are not padded"
    mask = ImageOps.flip(image).getchannel("A").point(lambda alpha: 255 if alpha < 128 else 0, "1")
    picture = info_header(width, 2 * height) + bottom_up_pixels(image) + mask.tobytes()
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, *hot_spot, len(picture), 22)
    return directory + entry + picture


def main(output):
    output.mkdir(parents=True, exist_ok=True)
    script = []

    def add(resource_id, kind, suffix, content):
        name = f"{resource_id}.{suffix}"
        (output / name).write_bytes(content)
        script.append(f'{resource_id} {kind} "{name}"\n')

    for name, mirrored, tints in BITMAPS:
        image = render(SOURCES / "bitmaps" / f"{name}.svg")
        if mirrored:
            image = ImageOps.mirror(image)
        for resource_id, tint in tints.items():
            add(resource_id, "BITMAP", "bmp", bitmap_file(tinted(image, tint)))
    for resource_id, name, hot_spot in CURSORS:
        add(resource_id, "CURSOR", "cur", cursor_file(render(SOURCES / "cursors" / f"{name}.svg"), hot_spot))
    (output / "Art.rc").write_text("".join(script))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
