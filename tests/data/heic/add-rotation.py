#!/usr/bin/env python3
"""Gives the primary image of a HEIF file made by heif-enc an 'irot' or 'imir' property.

heif-enc keeps the pixels as they come and writes no rotation or mirror of its own,
so the box is added here: a new property in ipco, associated (essential) with
the primary item in ipma after those it has, so that it applies after them. Every box around it grows by the added bytes, and
the item locations of iloc, which count from the start of the file, move on
by as much.

Usage: add-rotation.py FILE QUARTERS  (quarter turns anticlockwise, 0 to 3)
       add-rotation.py FILE --mirror MODE  (as the amended standard, libheif and
                                            phones read it: 0 swaps top and bottom,
                                            1 swaps left and right)
"""
import struct
import sys


def boxes(data, start, end):
    while start < end:
        size, kind = struct.unpack_from(">I4s", data, start)
        yield kind.decode("latin-1"), start, size
        start += size


def child(data, parent, kind, header=8):
    _, start, size = parent
    for found in boxes(data, start + header, start + size):
        if found[0] == kind:
            return found
    raise SystemExit(f"no {kind} box")


def grow(data, box, by):
    struct.pack_into(">I", data, box[1], box[2] + by)


def primary_item(data, meta):
    _, start, _ = child(data, meta, "pitm", 12)
    return struct.unpack_from(">H", data, start + 12)[0]


def shift_locations(data, iloc, by):
    _, at, _ = iloc
    version = data[at + 8]
    sizes = struct.unpack_from(">H", data, at + 12)[0]
    offset_size, length_size = sizes >> 12, (sizes >> 8) & 15
    base_size, index_size = (sizes >> 4) & 15, sizes & 15
    if version == 2 or base_size not in (0, 4, 8) or offset_size not in (0, 4, 8):
        raise SystemExit("unexpected iloc layout")
    pos = at + 14
    count = struct.unpack_from(">H", data, pos)[0]
    pos += 2
    for _ in range(count):
        pos += 2 + (2 if version == 1 else 0) + 2
        pos = shift(data, pos, base_size, by)
        extents = struct.unpack_from(">H", data, pos)[0]
        pos += 2
        for _ in range(extents):
            pos += index_size if version == 1 else 0
            pos = shift(data, pos, offset_size, by if base_size == 0 else 0)
            pos += length_size


def shift(data, pos, size, by):
    if size:
        fmt = ">I" if size == 4 else ">Q"
        value = struct.unpack_from(fmt, data, pos)[0]
        struct.pack_into(fmt, data, pos, value + by if value else 0)
    return pos + size


def main():
    path = sys.argv[1]
    if sys.argv[2] == "--mirror":
        kind, value = b"imir", int(sys.argv[3]) & 1
    else:
        kind, value = b"irot", int(sys.argv[2]) & 3
    data = bytearray(open(path, "rb").read())
    meta = next(b for b in boxes(data, 0, len(data)) if b[0] == "meta")
    iprp = child(data, meta, "iprp", 12)
    ipco = child(data, iprp, "ipco")
    ipma = child(data, iprp, "ipma")
    if data[ipma[1] + 8] != 0 or data[ipma[1] + 11] & 1:
        raise SystemExit("unexpected ipma layout")
    index = sum(1 for _ in boxes(data, ipco[1] + 8, ipco[1] + ipco[2])) + 1
    item = primary_item(data, meta)

    # The association first: it lies after ipco, so ipco's growth moves it.
    pos = ipma[1] + 16
    for _ in range(struct.unpack_from(">I", data, ipma[1] + 12)[0]):
        entry_item, count = struct.unpack_from(">HB", data, pos)
        if entry_item == item:
            data[pos + 2] = count + 1
            data[pos + 3 + count:pos + 3 + count] = bytes([0x80 | index])
            grow(data, ipma, 1)
            break
        pos += 3 + count
    else:
        raise SystemExit("primary item has no properties")
    prop = struct.pack(">I4sB", 9, kind, value)
    end = ipco[1] + ipco[2]
    data[end:end] = prop
    for box, by in ((ipco, 9), (iprp, 10), (meta, 10)):
        grow(data, box, by)
    shift_locations(data, child(data, meta, "iloc", 12), 10)
    open(path, "wb").write(data)


main()
