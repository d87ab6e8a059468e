"""Reading what a desktop install leaves: menu entries and icons."""

import struct


def read_entry(path):
    """The keys of a .desktop file's [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                group = line
                continue
            key, value = line.split("=", 1)
            if group == "[Desktop Entry]":
                keys[key] = value
    return keys


def png_size(path):
    """A PNG file's width and height."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])
