#!/usr/bin/env python3
"""Draws Vorpek's program icon and writes it as a 32 x 32, 16-colour .ico file.

The picture is a small board: the dark blue ground, a white grid of 3 x 3 cells, a blue disc in the
top-left cell and a magenta triangle joining the centres of three cells at the bottom right; the
three pixels at each corner are transparent.

Usage: draw_vorpek_icon.py [output.ico]   (default: shell/resources/vorpek.ico)
"""
import struct
import sys

SIZE = 32
# Colour table, (red, green, blue); index 0 also serves the transparent pixels.
PALETTE = [
    (0, 0, 0), (0, 0, 100), (255, 255, 255), (0, 0, 230), (200, 0, 200), (128, 0, 0), (0, 128, 0),
    (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192), (128, 128, 128),
    (255, 0, 0), (0, 255, 0), (255, 255, 0),
]
BLACK, GROUND, WHITE, BLUE, MAGENTA = range(5)
GRID_LINES = (3, 11, 19, 27)


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d = (side(a, b), side(b, c), side(c, a))
    return all(v >= 0 for v in d) or all(v <= 0 for v in d)


def transparent(x, y):
    far_x, far_y = SIZE - 1 - x, SIZE - 1 - y
    return min(x, far_x) + min(y, far_y) < 2


def colour_at(x, y):
    if transparent(x, y):
        return BLACK
    if (x - 7) ** 2 + (y - 7) ** 2 <= 10:
        return BLUE
    if inside_triangle(x, y, (23, 15), (23, 23), (15, 23)):
        return MAGENTA
    if x in GRID_LINES and 3 <= y <= 27 or y in GRID_LINES and 3 <= x <= 27:
        return WHITE
    return GROUND


def icon_bytes():
    # Both bitmaps are stored bottom-up; the high nibble is the left pixel, the mask is MSB-first.
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):
        xor_rows.append(bytes((colour_at(x, y) << 4) | colour_at(x + 1, y) for x in range(0, SIZE, 2)))
        mask = 0
        for x in range(SIZE):
            mask = (mask << 1) | transparent(x, y)
        and_rows.append(mask.to_bytes(4, "big"))
    xor_bitmap, and_bitmap = b"".join(xor_rows), b"".join(and_rows)
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor_bitmap) + len(and_bitmap),
                         0, 0, 0, 0)
    image = header + colour_table + xor_bitmap + and_bitmap
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "shell/resources/vorpek.ico"
    data = icon_bytes()
    assert len(data) == 766
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
