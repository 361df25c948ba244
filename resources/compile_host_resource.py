#!/usr/bin/python3
"""Usage: compile_host_resource.py PIPL|AETE SOURCE.toml OUTPUT

Writes one of the two binary resources that the host reads. Numbers are little-endian, and so are
four-character codes: the first character is stored last.
"""

import struct
import sys
import tomllib
from pathlib import Path

MODES = ["bitmap", "gray", "indexed", "rgb", "cmyk", "hsl", "hsb", "multichannel", "duotone", "lab"]
CASES = [
    "flat",
    "flat_with_selection",
    "floating_selection",
    "editable_transparency",
    "editable_transparency_with_selection",
    "protected_transparency",
    "protected_transparency_with_selection",
]
HANDLING = {"none": 1, "white matte": 4}
CASE_FLAGS = {"blank data": 2, "layer masks": 4, "outside selection": 8}
TERMINOLOGY_PROPERTY_SIZE = 56


def word(number):
    return struct.pack("<H", number)


def dword(number):
    return struct.pack("<I", number)


def code(text):
    if len(text) != 4:
        raise ValueError(f"not a four-character code: {text!r}")
    return text.encode("ascii")[::-1]


def counted_string(text):
    return bytes([len(text)]) + text.encode("ascii")


def c_string(text):
    return text.encode("ascii") + b"\0"


def counted_list(items):
    return word(len(items)) + b"".join(items)


def mode_bits(modes):
    """Mode 0 is the top bit of the first byte."""
    return struct.pack(">I", sum(1 << (31 - MODES.index(mode)) for mode in modes))


def terminology_link(link):
    data = dword(0) + code(link["class"]) + code(link["event"]) + word(link["resource_id"])
    return (data + c_string(link["scope"])).ljust(TERMINOLOGY_PROPERTY_SIZE, b"\0")


def case_info(cases):
    handling = [HANDLING[cases["input"]], HANDLING[cases["output"]]]
    flags = [sum(CASE_FLAGS[flag] for flag in cases["flags"][case]) for case in CASES]
    return b"".join(bytes(handling + [flag, 0]) for flag in flags)


def property_list(source):
    properties = {
        "kind": code(source["kind"]),
        "name": counted_string(source["name"]),
        "catg": counted_string(source["category"]),
        "vers": dword(source["interface_version"]),
        "8664": c_string(source["entry_point"]),
        "mode": mode_bits(source["modes"]),
        "hstm": terminology_link(source["terminology"]),
        "enbl": c_string(source["enable"]),
        "flly": dword(source["layer_support"]),
        "fici": case_info(source["cases"]),
    }
    result = word(1) + dword(0) + dword(len(properties))
    for key, data in properties.items():
        data += bytes(-len(data) % 4)
        result += code("8BIM") + code(key) + dword(0) + dword(len(data)) + data
    return result


def typed(type_code, description, flags):
    return code(type_code) + counted_string(description) + word(flags)


def event(source):
    parameters = [counted_string(name) + code(key) + typed(*rest) for name, key, *rest in source["parameters"]]
    return (
        counted_string(source["name"])
        + counted_string(source["description"])
        + code(source["class"])
        + code(source["id"])
        + typed(source["reply"]["type"], "", source["reply"]["flags"])
        + typed(source["direct_parameter"]["type"], "", source["direct_parameter"]["flags"])
        + counted_list(parameters)
    )


def enumeration(type_code, items):
    if isinstance(items, int):
        items = [(f"Unused {type_code[2:]} {n}", f"{type_code[2:]}{n:02}") for n in range(1, items + 1)]
    entries = [counted_string(name) + code(item) + counted_string(name) for name, item in items]
    return code(type_code) + counted_list(entries)


def terminology(source):
    level = version = word(1)
    classes = comparisons = counted_list([])
    suite = (
        counted_string(source["suite"]["name"])
        + counted_string(source["suite"]["description"])
        + code(source["suite"]["id"])
        + level
        + version
        + counted_list([event(source["event"])])
        + classes
        + comparisons
        + counted_list([enumeration(*entry) for entry in source["enumerations"].items()])
    )
    format_version = bytes([1, 0])
    language = script = word(0)
    return word(1) + format_version + language + script + counted_list([suite])


def main(kind, source, output):
    compile_resource = {"PIPL": property_list, "AETE": terminology}[kind]
    Path(output).write_bytes(compile_resource(tomllib.loads(Path(source).read_text(encoding="utf-8"))))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
