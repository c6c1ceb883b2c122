#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/compare-builds.sh, which judges two builds for the reproducibility check, on
builds of a few bytes: it passes only when every shipped file is the same in both, and
names what differs, inside an archive too.

    compare_builds_test.py SOURCE-FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, main  # noqa: E402
from release_fixtures import debian_package, expect  # noqa: E402

SHIPPED = ["tallywick_1_all.deb", "Tallywick-portable.zip", "Tallywick.exe"]


def build(folder, where, epoch="1700000000"):
    """A build folder shipping a package, a zip and a program; `where` goes into one file
    inside each archive, and into the program; the archives' members are dated epoch."""
    os.makedirs(folder)
    with open(os.path.join(folder, "shipped-files.txt"), "w") as listed:
        listed.write("\n".join(SHIPPED) + "\n")
    debian_package(folder, SHIPPED[0], {"usr/share/doc/tallywick/where": where.encode(),
                                        "usr/share/doc/tallywick/same": b"same"}, epoch)
    zipped = os.path.join(folder, "zip")
    os.makedirs(os.path.join(zipped, "Tallywick"))
    for name, content in (("where.txt", where), ("same.txt", "same")):
        with open(os.path.join(zipped, "Tallywick", name), "w") as written:
            written.write(content)
    subprocess.run(["cmake", "-E", "tar", "cf", os.path.join(folder, SHIPPED[1]), "--format=zip",
                    "Tallywick/same.txt", "Tallywick/where.txt"], cwd=zipped, check=True,
                   env={**os.environ, "SOURCE_DATE_EPOCH": epoch, "TZ": "UTC"})
    shutil.rmtree(zipped)
    with open(os.path.join(folder, SHIPPED[2]), "w") as written:
        written.write(where)


def run(source):
    compare = os.path.join(source, "scripts", "compare-builds.sh")
    work = tempfile.mkdtemp(prefix="tallywick-compare.")
    try:
        here, same, other, later = (os.path.join(work, name)
                                    for name in ("here", "same", "other", "later"))
        build(here, "here")
        build(same, "here")
        build(other, "there")
        build(later, "here", epoch="1800000000")

        def compared(*folders):
            done = subprocess.run(["bash", compare, *folders], capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

        expect(compared(here, same), 0, "the same in both builds: " + here + "/Tallywick.exe",
               "two builds alike")
        differ = compared(here, other)
        for part in (here + "/tallywick_1_all.deb differs", "usr/share/doc/tallywick/where ",
                     "Tallywick-portable.zip differs", "Tallywick/where.txt ",
                     here + "/Tallywick.exe differs"):
            expect(differ, 1, part, "two builds that differ in one file of each")
        check("same.txt" not in differ[1] and "tallywick/same " not in differ[1]
              and "the files inside are the same" not in differ[1],
              f"a file alike in both builds named as differing, or archives whose files "
              f"differ called alike inside:\n{differ[1]}")
        # Archives that hold the same files, dated otherwise: the archive itself differs.
        dated = compared(here, later)
        for part in ("tallywick_1_all.deb differs", "Tallywick-portable.zip differs"):
            expect(dated, 1, part, "archives of the same files, dated otherwise")
        check(dated[1].count("the files inside are the same") == 2,
              f"archives of the same files not said to hold the same files:\n{dated[1]}")

        os.remove(os.path.join(same, "Tallywick.exe"))
        expect(compared(here, same), 1, "Tallywick.exe is missing",
               "a file the other build lacks, all else alike")
        expect(compared(here), 2, "usage:", "one build folder given")
        open(os.path.join(here, "shipped-files.txt"), "w").close()
        expect(compared(here, other), 1, "ships nothing to compare", "nothing to compare")
        print("ok - compare-builds.sh passes alike builds and names what differs")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main(run, __doc__, {1}))
