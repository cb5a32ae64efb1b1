#!/usr/bin/env python3
"""Writes packer.ico: one 32x32 true-colour image of a closed parcel with a padlock.

The icon is committed; run this script again only when the design changes:
    python3 release/make_icon.py release/packer.ico
"""
import struct
import sys

SIZE = 32

CLEAR = (0, 0, 0, 0)
OUTLINE = (0x1F, 0x3A, 0x5F, 0xFF)   # dark blue
BOX = (0x3C, 0x7D, 0xC4, 0xFF)       # blue
LID = (0x5A, 0x9B, 0xE0, 0xFF)       # light blue
TAPE = (0xE8, 0xF1, 0xFA, 0xFF)      # near white
LOCK = (0xF2, 0xB7, 0x05, 0xFF)      # gold
LOCK_EDGE = (0x8A, 0x5A, 0x00, 0xFF) # dark gold
SHACKLE = (0x6B, 0x72, 0x7A, 0xFF)   # grey


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def fill(pixels, left, top, right, bottom, colour):
    """Fills the rectangle with corners (left, top) and (right, bottom), both included."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            pixels[y][x] = colour


def frame(pixels, left, top, right, bottom, colour):
    fill(pixels, left, top, right, top, colour)
    fill(pixels, left, bottom, right, bottom, colour)
    fill(pixels, left, top, left, bottom, colour)
    fill(pixels, right, top, right, bottom, colour)


def draw():
    """Rows top to bottom, each a list of RGBA tuples."""
    p = blank()
    # The parcel: a lighter lid over the body, a band of tape down the middle.
    fill(p, 3, 10, 28, 28, BOX)
    frame(p, 3, 10, 28, 28, OUTLINE)
    fill(p, 2, 5, 29, 10, LID)
    frame(p, 2, 5, 29, 10, OUTLINE)
    fill(p, 14, 6, 17, 27, TAPE)
    # The padlock on the tape: a grey shackle and a gold body with a keyhole.
    fill(p, 12, 12, 19, 18, SHACKLE)
    fill(p, 14, 14, 17, 18, TAPE)
    fill(p, 10, 17, 21, 26, LOCK)
    frame(p, 10, 17, 21, 26, LOCK_EDGE)
    fill(p, 14, 20, 17, 21, LOCK_EDGE)
    fill(p, 15, 22, 16, 24, LOCK_EDGE)
    return p


def ico_bytes(pixels):
    """An ICO file holding one 32-bit DIB image: header, directory entry, BITMAPINFOHEADER,
    the BGRA rows bottom-up and the 1-bit AND mask (all zero: the alpha channel decides)."""
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_row = ((SIZE + 31) // 32) * 4
    mask = bytes(mask_row * SIZE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py <output.ico>")
    with open(sys.argv[1], "wb") as out:
        out.write(ico_bytes(draw()))


if __name__ == "__main__":
    main()
