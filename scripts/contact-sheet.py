#!/usr/bin/env python3
"""Lays PNG screenshots out as one contact sheet, each scaled down and numbered in its corner.

Usage: contact-sheet.py OUT.png SHOT.png...   (the shots in order; numbered from 1)

Only the standard library: the screenshots are the game's own 8-bit RGB or RGBA PNGs, read and written here with zlib.
"""

import struct
import sys
import zlib

COLUMNS = 6
TILE = (320, 180)
GAP = 8
BACKGROUND = (24, 26, 30)
LABEL = (255, 255, 255)
LABEL_BACK = (0, 0, 0)

# 3 x 5 digits, one string of rows per digit.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s is not a PNG" % path)
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit("%s: only 8-bit RGB or RGBA PNGs without interlacing are read" % path)
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out, shots = sys.argv[1], sys.argv[2:]
    if not shots:
        sys.exit("usage: contact-sheet.py OUT.png SHOT.png...")
    rows = (len(shots) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * TILE[0] + (COLUMNS + 1) * GAP
    height = rows * TILE[1] + (rows + 1) * GAP
    sheet = bytearray(BACKGROUND * (width * height))

    def put(x, y, colour):
        at = (y * width + x) * 3
        sheet[at:at + 3] = bytes(colour)

    for index, shot in enumerate(shots):
        shot_width, shot_height, channels, pixels = read_png(shot)
        left = GAP + (index % COLUMNS) * (TILE[0] + GAP)
        top = GAP + (index // COLUMNS) * (TILE[1] + GAP)
        for y in range(TILE[1]):
            row = pixels[y * shot_height // TILE[1]]
            for x in range(TILE[0]):
                at = (x * shot_width // TILE[0]) * channels
                put(left + x, top + y, row[at:at + 3])
        label = str(index + 1)
        scale = 4
        box = (len(label) * 4 * scale + scale, 7 * scale)
        for y in range(box[1]):
            for x in range(box[0]):
                put(left + x, top + y, LABEL_BACK)
        for n, digit in enumerate(label):
            for bit, on in enumerate(DIGITS[int(digit)]):
                if on != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        put(left + scale + (n * 4 + bit % 3) * scale + dx, top + scale + (bit // 3) * scale + dy, LABEL)
    write_png(out, width, height, sheet)


if __name__ == "__main__":
    main()
