#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the protections Windows applies to the built Tallywick.exe from its header, and
checks the program carries its own stack protector:

    check_exe_protections.py OBJDUMP TALLYWICK.EXE

- ASLR with high entropy (DYNAMIC_BASE, HIGH_ENTROPY_VA) and DEP (NX_COMPAT);
- the stack protector's check linked into the program (GCC's libssp: its message is in
  the program, and no libssp DLL is needed beside it).
"""

import re
import subprocess
import sys

DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT = 0x0040, 0x0020, 0x0100


def fail(message):
    print(f"not ok - {message}", file=sys.stderr)
    sys.exit(1)


def main():
    objdump, exe = sys.argv[1:3]
    header = subprocess.run([objdump, "--private-headers", exe], check=True,
                            capture_output=True, text=True).stdout
    flags = int(re.search(r"^DllCharacteristics\s+([0-9a-fA-F]+)", header, re.M).group(1), 16)
    for flag, name in ((DYNAMIC_BASE, "ASLR (DYNAMIC_BASE)"),
                       (HIGH_ENTROPY_VA, "high-entropy ASLR (HIGH_ENTROPY_VA)"),
                       (NX_COMPAT, "DEP (NX_COMPAT)")):
        if not flags & flag:
            fail(f"{exe} lacks {name}: DllCharacteristics {flags:#06x}")

    dlls = re.findall(r"^\s*DLL Name: (\S+)", header, re.M)
    if any(dll.lower().startswith("libssp") for dll in dlls):
        fail(f"{exe} needs a libssp DLL beside it: {dlls}")
    if b"*** stack smashing detected ***" not in open(exe, "rb").read():
        fail(f"{exe} has no stack protector linked in")
    print(f"ok - {exe}: ASLR with high entropy, DEP, stack protector; imports {dlls}")


main()
