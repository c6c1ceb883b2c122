#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/check-reproducible.sh on a project whose build takes a moment: it builds twice,
the second time from a copy in another folder, in another time zone, locale and umask, and
passes only when the two builds ship the same bytes.

    check_reproducible_test.py SOURCE-FOLDER
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import main  # noqa: E402
from release_fixtures import Project, expect  # noqa: E402

SCRIPTS = ["check-reproducible.sh", "compare-builds.sh", "shipped-files.sh",
           "release-environment.sh"]
# A package build writing what the test gives it into the one file it ships.
BUILD = """mkdir -p build/package
echo tallywick.bin >build/package/shipped-files.txt
{ %s; } >build/package/tallywick.bin
"""


def checked(source, writes, git=False, before=None):
    project = Project(source, SCRIPTS, "package.sh", BUILD % writes, git=git)
    try:
        if before:
            before(project)
        return project.run("check-reproducible.sh", "deb")
    finally:
        project.remove()


def run(source):
    expect(checked(source, "echo the same wherever"), 0,
           "the same in both builds: build/package/tallywick.bin", "a build alike everywhere")
    # The second build must really be another one: in another folder...
    expect(checked(source, "pwd"), 1, "build/package/tallywick.bin differs between the two builds",
           "a build that writes its folder")
    # ...and in another time zone, locale and umask than the first.
    for what, writes in (("time zone", 'echo "${TZ:-}"'), ("locale", 'echo "${LC_ALL:-}"'),
                         ("umask", "umask")):
        expect(checked(source, writes), 1, "differs between the two builds",
               f"a build that writes its {what}")

    # A build that fails, here or only in the other folder, fails the check: nothing was
    # compared.
    for where, writes in (("here", "false"),
                          ("in the other folder", "case $PWD in *another-folder*) false;; esac")):
        expect(checked(source, writes), 1, "failed; its log:", f"a build that fails {where}")

    # A file deleted but not yet committed is not copied: the build here lacks it too.
    def with_deleted_file(project):
        deleted = os.path.join(project.folder, "notes.txt")
        with open(deleted, "w"):
            pass
        project.git("add", ".")
        project.git("-c", "user.name=t", "-c", "user.email=t@example.org", "commit", "-qm", "g")
        os.remove(deleted)
    if shutil.which("git"):
        expect(checked(source, "echo the same wherever", git=True, before=with_deleted_file), 0,
               "the same in both builds", "a git checkout with a file deleted and not committed")
    else:
        print("# no git here (a source archive): the git checkout's case is left out")
    print("ok - check-reproducible.sh passes a reproducible build and fails one that depends "
          "on its folder, time zone, locale or umask, or that fails")


if __name__ == "__main__":
    sys.exit(main(run, __doc__, {1}))
