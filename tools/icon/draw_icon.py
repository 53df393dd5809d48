#!/usr/bin/env python3
"""Draws the application icon: a 32x32 picture with 16 colours, written as a PNG file (for the
desktop's icon theme) and, with the scalable icon rendered at the other sizes Windows asks for,
as a Windows icon file (embedded in the program): 16, 20, 24, 32, 40, 48, 64 and 256 pixels in
32 bits with alpha (the sizes Windows shows at 100 to 200 % scaling, and Explorer's largest), and
the 32x32 picture also in its 16 colours for displays of few colours. The images of 32 pixels and
more are RGBA PNGs (Windows Vista and later read PNG entries), which keeps plot.exe small; the
smaller ones and the 16-colour one are bitmaps.

    python3 tools/icon/draw_icon.py resources/plot.ico resources/plot.png resources/plot.svg

The sizes other than 32 come from rsvg-convert (librsvg2-bin), their pixels from ImageMagick's
convert.

The picture: a white plot area with black axes on a silver face, red and blue squares rising to the
right, and a green line through them.
"""
import struct
import subprocess
import sys
import zlib

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREEN, SILVER, GRAY, RED, BLUE, WHITE = 0, 2, 7, 8, 9, 12, 15
SIZE = 32


def draw():
    image = [[SILVER] * SIZE for _ in range(SIZE)]
    for y in range(2, 30):
        for x in range(2, 30):
            image[y][x] = WHITE
    for i in range(2, 30):  # a gray frame around the plot area
        image[1][i] = image[30][i] = image[i][1] = image[i][30] = GRAY
    for y in range(4, 27):  # left axis
        image[y][5] = BLACK
    for x in range(5, 28):  # bottom axis
        image[26][x] = BLACK
    for y in range(27, 29):  # ticks under the bottom axis
        for x in (10, 16, 22):
            image[y][x] = BLACK
    points = [(8, 22, RED), (15, 18, BLUE), (21, 12, RED), (27, 6, BLUE)]
    for (ax, ay, _), (bx, by, _) in zip(points, points[1:]):  # the green line joining them
        steps = max(abs(bx - ax), abs(by - ay))
        for s in range(steps + 1):
            image[round(ay + (by - ay) * s / steps)][round(ax + (bx - ax) * s / steps)] = GREEN
    for cx, cy, colour in points:  # 5x5 squares with a black rim
        for y in range(cy - 2, cy + 3):
            for x in range(cx - 2, cx + 3):
                rim = abs(x - cx) == 2 or abs(y - cy) == 2
                image[y][x] = BLACK if rim else colour
    return image


def four_bit_entry(image):
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    pixels = b""
    for row in reversed(image):  # bottom-up, two pixels a byte, rows of 16 bytes
        pixels += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    mask = bytes(4 * SIZE)  # every pixel opaque; rows of 32 bits
    return (SIZE, 16, 4, header + palette + pixels + mask)


def argb_entry(side, rgba):
    """A 32-bit image with alpha from side x side RGBA bytes, top row first."""
    header = struct.pack("<IiiHHIIiiII", 40, side, side * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = [rgba[y * side * 4:(y + 1) * side * 4] for y in range(side)]
    pixels = b"".join(bytes(b for i in range(0, len(row), 4) for b in (row[i + 2], row[i + 1], row[i], row[i + 3]))
                      for row in reversed(rows))
    mask_row = ((side + 31) // 32) * 4
    return (side, 0, 32, header + pixels + bytes(mask_row * side))


def icon_file(entries):
    """entries: (side, colours, bits, body); a side of 256 is written as 0."""
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for side, colours, bits, body in entries:
        directory += struct.pack("<BBBBHHII", side % 256, side % 256, colours, 0, 1, bits, len(body), offset)
        offset += len(body)
    return directory + b"".join(body for *_, body in entries)


def rendered(svg, side):
    """The scalable icon at side x side: its PNG file and its RGBA bytes."""
    png = subprocess.run(["rsvg-convert", "-w", str(side), "-h", str(side), svg], check=True,
                         capture_output=True).stdout
    rgba = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png, check=True,
                          capture_output=True).stdout
    assert len(rgba) == side * side * 4
    return png, rgba


def png_bytes(side, colour_type, rows):
    """A PNG of 8-bit samples: colour type 2 (RGB) or 6 (RGBA), rows top first."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    data = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", side, side, 8, colour_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


def png_file(image):
    return png_bytes(SIZE, 2, [bytes(c for i in row for c in PALETTE[i]) for row in image])


def rgba_png_entry(side, rgba):
    """A PNG entry of 32 bits a pixel, as its directory entry says (rsvg-convert writes an opaque
    picture as RGB, 24 bits, so the PNG is written from the RGBA bytes)."""
    rows = [rgba[y * side * 4:(y + 1) * side * 4] for y in range(side)]
    return (side, 0, 32, png_bytes(side, 6, rows))


if __name__ == "__main__":
    image = draw()
    svg = sys.argv[3]
    exact = b"".join(bytes(PALETTE[i]) + b"\xff" for row in image for i in row)  # the 32x32 as drawn
    entries = [argb_entry(side, rendered(svg, side)[1]) for side in (16, 20, 24)]
    entries += [rgba_png_entry(SIZE, exact), four_bit_entry(image)]
    entries += [rgba_png_entry(side, rendered(svg, side)[1]) for side in (40, 48, 64)]
    entries.append(rgba_png_entry(256, rendered(svg, 256)[1]))
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file(entries))
    with open(sys.argv[2], "wb") as out:
        out.write(png_file(image))
