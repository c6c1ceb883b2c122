#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/windows.sh refuses to run with a publisher's signing variables set, before it
builds anything: its signing round leaves the files unsigned, so a release made that way
would look signed and not be.

    windows_command_test.py SOURCE-FOLDER
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import main  # noqa: E402
from release_fixtures import Project, expect  # noqa: E402


def run(source):
    # Its builds replaced by ones that only say they ran.
    project = Project(source, ["windows.sh"], "build-windows.sh", "echo built\n")
    try:
        for variable in ("TALLYWICK_SIGN_PKCS12", "TALLYWICK_SIGN_PKCS11_MODULE"):
            os.environ[variable] = "/a/certificate"
            try:
                outcome = project.run("windows.sh")
            finally:
                del os.environ[variable]
            expect(outcome, 2, "build-windows.sh --no-tests", f"windows.sh with {variable} set")
            expect(outcome, 2, "leaves the files unsigned", f"windows.sh with {variable} set")
            if "built" in outcome[1]:
                raise SystemExit(f"not ok - windows.sh built with {variable} set")
    finally:
        project.remove()
    print("ok - windows.sh refuses a publisher's signing variables before building anything")


if __name__ == "__main__":
    sys.exit(main(run, __doc__, {1}))
