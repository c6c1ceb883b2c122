#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/judge-package.sh and scripts/check-package.sh on packages of a few bytes: a
package passes only with a hardened program and a lintian report without errors or
warnings, and check-package passes only a package that is the same from both builds.

    judge_package_test.py SOURCE-FOLDER
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, main  # noqa: E402
from release_fixtures import (Project, debian_package, expect, fake_lintian,  # noqa: E402
                              program)

CLEAN = "I: tallywick: some-information\n"
SCRIPTS = ["check-package.sh", "judge-package.sh", "check-reproducible.sh", "compare-builds.sh",
           "shipped-files.sh", "release-environment.sh", "install-deps.sh"]


def run(source):
    judge = os.path.join(source, "scripts", "judge-package.sh")
    work = tempfile.mkdtemp(prefix="tallywick-judge.")
    try:
        hardened = debian_package(work, "hardened.deb", {"usr/bin/tallywick": program(work, True)})
        unprotected = debian_package(work, "unprotected.deb",
                                     {"usr/bin/tallywick": program(work, False)})
        project = Project(source, [], "judge.sh", f'bash {judge} "$@"')

        def judged(package, report, status=0):
            return project.run("judge.sh", package, path=fake_lintian(work, report, status))

        expect(judged(hardened, CLEAN), 0, "Stack protected: yes", "a hardened, clean package")
        expect(judged(unprotected, CLEAN), 1, "the packaged program lacks a protection",
               "a program built without protections")
        for report in ("W: tallywick: a-warning\n", "E: tallywick: an-error\n"):
            expect(judged(hardened, CLEAN + report), 1, "lintian has errors, warnings",
                   f"a lintian report with {report.strip()}")
        # A lintian that cannot run (as the shell says of a missing one) checked nothing.
        expect(judged(hardened, "lintian: command not found\n", 127), 1,
               "lintian could not check the package", "a lintian that cannot run")
        expect(project.run("judge.sh"), 2, "usage:", "no package given")
        project.remove()

        # check-package passes a package that two builds make the same, and only that.
        build = f"""source scripts/release-environment.sh
mkdir -p build/package
echo tallywick.deb >build/package/shipped-files.txt
root=$(mktemp -d)
mkdir -p "$root/DEBIAN" "$root/usr/bin" "$root/usr/share/doc/tallywick"
printf 'Package: tallywick\\nVersion: 1\\nArchitecture: all\\nMaintainer: T <t@example.org>\\nDescription: f\\n' >"$root/DEBIAN/control"
cp {program(work, True)} "$root/usr/bin/tallywick"
%s >"$root/usr/share/doc/tallywick/where"
dpkg-deb --root-owner-group --build "$root" build/package/tallywick.deb >/dev/null
"""
        for writes, report, code, said in (
                ("echo here", CLEAN, 0, "reproducible, hardened and lintian-clean"),
                ("pwd", CLEAN, 1, "tallywick.deb differs between the two builds"),
                ("echo here", CLEAN + "W: tallywick: a-warning\n", 1, "lintian has errors")):
            project = Project(source, SCRIPTS, "package.sh", build % writes)
            outcome = project.run("check-package.sh", path=fake_lintian(work, report))
            expect(outcome, code, said,
                   f"check-package on a package whose build writes {writes}, lintian saying "
                   f"{report!r}")
            check(code == 0 or "lintian-clean" not in outcome[1],
                  f"check-package called a faulty package clean:\n{outcome[1]}")
            project.remove()
        print("ok - judge-package.sh and check-package.sh fail on a program without "
              "protections, a lintian warning or error, and a package two builds make differently")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main(run, __doc__, {1}))
