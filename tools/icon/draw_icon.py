#!/usr/bin/env python3
"""Draws the application icon: one 32x32 image with 16 colours, written as a Windows icon file
(embedded in the program) and as a PNG file (for the desktop's icon theme).

    python3 tools/icon/draw_icon.py resources/plot.ico resources/plot.png

The picture: a white plot area with black axes on a silver face, red and blue squares rising to the
right, and a green line through them.
"""
import struct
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


def icon_file(image):
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    pixels = b""
    for row in reversed(image):  # bottom-up, two pixels a byte, rows of 16 bytes
        pixels += bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    mask = bytes(4 * SIZE)  # every pixel opaque; rows of 32 bits
    body = header + palette + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(body), 22)
    return directory + body


def png_file(image):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(c for i in row for c in PALETTE[i]) for row in image)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    image = draw()
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file(image))
    with open(sys.argv[2], "wb") as out:
        out.write(png_file(image))
