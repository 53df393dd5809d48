#!/usr/bin/env python3
"""Writes the icon files that the icon's window test reads and the icon fuzz target starts from
(tests/startup/icons, and a copy in fuzz/corpus/icon):

    python3 tools/icon/make_test_icons.py tests/startup/icons

Every picture follows a formula, so a decoded pixel can be checked against it. sizes.ico holds an
entry of each kind an icon file may hold: bitmaps of 4, 8, 24 and 32 bits (with and without
alpha), PNG with a palette, RGB and RGBA, some of them at one size, and a 16-bit and an
interlaced PNG; interlaced.ico holds only the interlaced entry.
"""
import os
import struct
import sys
import zlib


def argb(x, y, v, alpha):
    r = (x * 7 + v * 31) & 255
    g = (y * 11 + v * 17) & 255
    b = ((x ^ y) * 5 + v) & 255
    a = ((x + 2 * y) * 9 + v) & 255 if alpha else 255
    return a, r, g, b


def palette_colour(i):
    return i & 255, (255 - i) & 255, (i * 7) & 255


def palette_alpha(i):
    return (i * 2) & 255


# Bitmap entries: header, palette, colour rows bottom-up, mask rows bottom-up.
def bitmap(w, h, bits, v, mask_of):
    colours = (1 << bits) if bits <= 8 else 0
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bits, 0, 0, 0, 0, colours, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in (palette_colour(i * (256 // colours)) for i in range(colours))) if colours else b""
    rows = b""
    for y in reversed(range(h)):
        row = bytearray()
        if bits <= 8:
            acc, n = 0, 0
            for x in range(w):
                index = (x * 3 + y + v) % colours
                acc = (acc << bits) | index
                n += bits
                if n == 8:
                    row.append(acc)
                    acc, n = 0, 0
            if n:
                row.append(acc << (8 - n))
        else:
            for x in range(w):
                a, r, g, b = argb(x, y, v, bits == 32 and v != 7)
                row += bytes((b, g, r)) + (bytes((a if v != 7 else 0,)) if bits == 32 else b"")
        while len(row) % 4:
            row.append(0)
        rows += bytes(row)
    mask = b""
    for y in reversed(range(h)):
        row = bytearray((w + 31) // 32 * 4)
        for x in range(w):
            if mask_of(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(row)
    return header + palette + rows + mask


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def filtered(raw_rows, bpp):
    out = b""
    previous = bytes(len(raw_rows[0]))
    for y, row in enumerate(raw_rows):
        kind = y % 5
        f = bytearray()
        for i, value in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 0:
                p = 0
            elif kind == 1:
                p = a
            elif kind == 2:
                p = b
            elif kind == 3:
                p = (a + b) // 2
            else:
                q = a + b - c
                pa, pb, pc = abs(q - a), abs(q - b), abs(q - c)
                p = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            f.append((value - p) & 255)
        out += bytes((kind,)) + bytes(f)
        previous = row
    return out


def png(w, h, colour_type, v, compress, interlace=0, depth=8, split=1):
    bpp = {2: 3, 3: 1, 6: 4}[colour_type]
    raw = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            if colour_type == 3:
                row.append((x * 3 + y + v) & 255)
            else:
                a, r, g, b = argb(x, y, v, colour_type == 6)
                row += bytes((r, g, b)) + (bytes((a,)) if colour_type == 6 else b"")
        raw.append(bytes(row))
    data = compress(filtered(raw, bpp))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, colour_type, 0, 0, interlace))
    out += chunk(b"tEXt", b"Comment\0an ancillary chunk the decoder skips")
    if colour_type == 3:
        out += chunk(b"PLTE", b"".join(bytes(palette_colour(i)) for i in range(256)))
        out += chunk(b"tRNS", bytes(palette_alpha(i) for i in range(128)))
    step = (len(data) + split - 1) // split
    for i in range(0, len(data), step):
        out += chunk(b"IDAT", data[i:i + step])
    return out + chunk(b"IEND", b"")


def stored(data):
    return zlib.compress(data, 0)


def fixed(data):
    c = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_FIXED)
    return c.compress(data) + c.flush()


def dynamic(data):
    return zlib.compress(data, 9)


def icon(entries):
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for w, h, bits, data in entries:
        directory += struct.pack("<BBBBHHII", w & 255, h & 255, 0, 0, 1, bits, len(data), offset + len(body))
        body += data
    return directory + body


if __name__ == "__main__":
    folder = sys.argv[1]
    sizes = [
        (16, 16, 4, bitmap(16, 16, 4, 0, lambda x, y: x == y)),
        (16, 16, 32, png(16, 16, 3, 1, stored, split=3)),
        (24, 24, 32, png(24, 24, 2, 2, fixed)),
        (32, 32, 8, bitmap(32, 32, 8, 3, lambda x, y: False)),
        (32, 32, 32, bitmap(32, 32, 32, 4, lambda x, y: True)),  # its alpha counts, not the mask
        (48, 48, 32, png(48, 48, 6, 5, dynamic)),
        (48, 48, 24, bitmap(48, 48, 24, 6, lambda x, y: False)),
        (20, 20, 32, bitmap(20, 20, 32, 7, lambda x, y: (x + y) % 3 == 0)),
        (64, 64, 32, png(64, 64, 6, 8, dynamic, interlace=1)),
        (40, 40, 32, png(40, 40, 6, 9, dynamic, depth=16)),
    ]
    with open(os.path.join(folder, "sizes.ico"), "wb") as out:
        out.write(icon(sizes))
    with open(os.path.join(folder, "interlaced.ico"), "wb") as out:
        out.write(icon([sizes[8]]))
