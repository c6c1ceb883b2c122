# SPDX-License-Identifier: GPL-3.0-or-later
"""Small fixtures for the tests of the release checks: a project folder holding the real
check scripts and a build of the test's own making, packages and programs made in seconds,
and a lintian that says what the test tells it to."""

import os
import shutil
import subprocess
import tempfile

from checks import check


class Project:
    """A throwaway project folder with the real scripts named, and scripts/<build> replaced
    by a build that runs the shell text given."""

    def __init__(self, source, scripts, build_script, build_text, git=False):
        self.folder = tempfile.mkdtemp(prefix="tallywick-fixture.")
        os.makedirs(os.path.join(self.folder, "scripts"))
        for name in scripts:
            shutil.copy(os.path.join(source, "scripts", name), os.path.join(self.folder, "scripts"))
        with open(os.path.join(self.folder, "scripts", build_script), "w") as build:
            build.write("set -euo pipefail\ncd \"$(dirname \"$0\")/..\"\n" + build_text)
        if git:
            self.git("init", "-q")
            self.git("add", ".")
            self.git("-c", "user.name=t", "-c", "user.email=t@example.org", "commit", "-qm", "f")

    def git(self, *arguments):
        subprocess.run(["git", "-C", self.folder, *arguments], check=True)

    def run(self, script, *arguments, path=None):
        """Runs one of its scripts; returns (exit code, what it said)."""
        env = {**os.environ, "SOURCE_DATE_EPOCH": "1700000000"}
        if path:
            env["PATH"] = path + os.pathsep + env["PATH"]
        done = subprocess.run(["bash", os.path.join(self.folder, "scripts", script), *arguments],
                              env=env, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def remove(self):
        shutil.rmtree(self.folder)


def debian_package(folder, name, files, epoch="1700000000"):
    """A Debian package of Tallywick holding files ({path: bytes or a file to copy}), its
    archive members dated epoch."""
    root = tempfile.mkdtemp(dir=folder)
    os.makedirs(os.path.join(root, "DEBIAN"))
    with open(os.path.join(root, "DEBIAN", "control"), "w") as control:
        control.write("Package: tallywick\nVersion: 1\nArchitecture: all\n"
                      "Maintainer: T <t@example.org>\nDescription: fixture\n")
    for path, content in files.items():
        target = os.path.join(root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if isinstance(content, bytes):
            with open(target, "wb") as written:
                written.write(content)
        else:
            shutil.copy(content, target)
    package = os.path.join(folder, name)
    subprocess.run(["dpkg-deb", "--root-owner-group", "--build", root, package], check=True,
                   capture_output=True, env={**os.environ, "SOURCE_DATE_EPOCH": epoch})
    shutil.rmtree(root)
    return package


PROGRAM = r"""
#include <stdio.h>
#include <string.h>
int main(int argc, char **argv) {
    char copy[16];
    strcpy(copy, argc > 1 ? argv[1] : "");
    puts(copy);
    return 0;
}
"""


def program(folder, hardened):
    """A small C program, built with Debian's hardening flags or with none of them."""
    source = os.path.join(folder, "program.c")
    with open(source, "w") as written:
        written.write(PROGRAM)
    built = os.path.join(folder, "hardened" if hardened else "unprotected")
    if hardened:
        flags = subprocess.run(["dpkg-buildflags", "--get", "CFLAGS"], check=True, text=True,
                               capture_output=True,
                               env={**os.environ, "DEB_BUILD_MAINT_OPTIONS": "hardening=+all"})
        links = subprocess.run(["dpkg-buildflags", "--get", "LDFLAGS"], check=True, text=True,
                               capture_output=True,
                               env={**os.environ, "DEB_BUILD_MAINT_OPTIONS": "hardening=+all"})
        options = ["-D_FORTIFY_SOURCE=2", *flags.stdout.split(), *links.stdout.split()]
    else:
        options = ["-O2", "-fno-stack-protector", "-U_FORTIFY_SOURCE", "-no-pie",
                   "-Wl,-z,norelro", "-Wl,-z,lazy"]
    subprocess.run(["gcc", *options, source, "-o", built], check=True)
    return built


def fake_lintian(folder, report, status=0):
    """A folder holding a lintian that prints report and exits with status, to put first
    on PATH."""
    bin_folder = os.path.join(folder, "fake-bin")
    os.makedirs(bin_folder, exist_ok=True)
    lintian = os.path.join(bin_folder, "lintian")
    with open(lintian, "w") as written:
        written.write("#!/bin/sh\ncat <<'REPORT'\n" + report + f"REPORT\nexit {status}\n")
    os.chmod(lintian, 0o755)
    return bin_folder


def expect(outcome, code, said_part, what):
    """The script ended with code and said said_part."""
    got_code, said = outcome
    check(got_code == code and said_part in said,
          f"{what}: exit {got_code}, not {code}, or no {said_part!r} in what it said:\n{said}")

