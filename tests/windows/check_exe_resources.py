#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the resources back from the built Tallywick.exe, as Windows and Explorer read them:

    check_exe_resources.py TALLYWICK.EXE TALLYWICK.ICO

- icon group 1 with fourteen images, in the designed order and sizes, stored as icon
  resources 30001 to 30014, each the very image of the ICO file;
- one version resource in language 2052 with code page 1200 (block 080404B0), file and
  product version 1.0.0.5 and the strings Explorer shows: "1.00.0005", Tallywick,
  Tallywick.exe, the description, the maker and the copyright line;
- the application manifest: Windows 10 and 11, Common Controls 6, per-monitor DPI awareness,
  run as the user who starts it.
"""

import re
import struct
import subprocess
import sys

# (width, bits per pixel) of the fourteen images, in resource order 30001 to 30014.
DESIGNED_ICONS = [(48, 4), (32, 4), (24, 4), (16, 4), (256, 32), (48, 8), (32, 8), (24, 8),
                  (16, 8), (64, 32), (48, 32), (32, 32), (24, 32), (16, 32)]


def fail(message):
    print(f"not ok - {message}", file=sys.stderr)
    sys.exit(1)


def wrestool(*args):
    return subprocess.run(["wrestool", *args], check=True, capture_output=True).stdout


def ico_images(path):
    data = open(path, "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for index in range(count):
        _, _, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        images.append(data[offset:offset + size])
    return images


def check_icons(exe, ico):
    listing = wrestool("-l", exe).decode()
    icons = re.findall(r"--type=3 --name=(\d+) --language=(\d+)", listing)
    if [int(name) for name, _ in icons] != list(range(30001, 30015)):
        fail(f"icon resources are {[name for name, _ in icons]}, not 30001 to 30014")
    if not re.search(r"--type=14 --name=1 ", listing):
        fail("no icon group 1")

    group = wrestool("-x", "--type=14", "--name=1", "--raw", exe)
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    if (reserved, kind, count) != (0, 1, 14):
        fail(f"icon group 1 holds {count} images, not 14")
    expected_images = ico_images(ico)
    for index, (size, bits) in enumerate(DESIGNED_ICONS):
        width, height, _, _, _, bit_count, length, resource = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * index)
        width, height = width or 256, height or 256
        if (width, height, bit_count, resource) != (size, size, bits, 30001 + index):
            fail(f"image {index + 1} of the group is {width}x{height}, {bit_count} bits, "
                 f"resource {resource}; designed {size}x{size}, {bits} bits, {30001 + index}")
        image = wrestool("-x", "--type=3", f"--name={resource}", "--raw", exe)
        if image != expected_images[index] or len(image) != length:
            fail(f"icon resource {resource} is not image {index + 1} of the ICO file")
    print("ok 1 - icon group 1: fourteen images as resources 30001 to 30014, as designed")


def check_version(exe):
    listing = wrestool("-l", exe).decode()
    versions = re.findall(r"--type=16 --name=(\d+) --language=(\d+)", listing)
    if versions != [("1", "2052")]:
        fail(f"version resources {versions}, expected one, name 1, language 2052")
    block = wrestool("-x", "--type=16", "--name=1", "--raw", exe)
    fixed = block.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        fail("the version resource has no fixed file information")
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", block, fixed + 8)
    if (file_ms, file_ls, product_ms, product_ls) != (0x10000, 5, 0x10000, 5):
        fail("file or product version is not 1.0.0.5")
    text = block.decode("utf-16-le", errors="replace")
    for expected in ["080404B0", "FileVersion", "1.00.0005", "ProductVersion", "ProductName",
                     "InternalName", "Tallywick", "OriginalFilename", "Tallywick.exe",
                     "CompanyName", "Snowdrift Softworks", "FileDescription",
                     "Tallywick 算术练习", "LegalCopyright",
                     "Copyright © 2009-2026 Snowdrift Softworks. GPL-3.0-or-later",
                     "Translation"]:
        if expected not in text:
            fail(f"the version resource lacks {expected!r}")
    if struct.pack("<HH", 0x804, 1200) not in block:
        fail("the version resource does not name language 0x804 with code page 1200")
    if "example" in text:
        fail("the version resource still says example")
    print("ok 2 - version resource: language 2052, code page 1200, 1.0.0.5, \"1.00.0005\", "
          "the maker and the copyright")


def check_manifest(exe):
    manifest = wrestool("-x", "--type=24", "--name=1", "--raw", exe).decode("utf-8")
    for expected in ['<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>',
                     'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"',
                     ">PerMonitorV2</dpiAwareness>", 'level="asInvoker"']:
        if expected not in manifest:
            fail(f"the manifest lacks {expected!r}")
    print("ok 3 - manifest: Windows 10 and 11, Common Controls 6, per-monitor DPI aware, "
          "as invoker")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    exe, ico = sys.argv[1:]
    check_icons(exe, ico)
    check_version(exe)
    check_manifest(exe)
    return 0


if __name__ == "__main__":
    sys.exit(main())
