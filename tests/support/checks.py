# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that drive the real program from outside check with: a failed check ends
the test with its message, and waiting is polling with a deadline."""

import time


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def wait_for(what, probe, timeout, interval=0.05):
    """Polls probe() until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise CheckFailed(f"timed out waiting for {what}")
        time.sleep(interval)


def main(run, usage, argument_counts):
    """Runs run(*arguments) as a test program: 0 when every check held, 1 with the failed
    check's message, 2 with the usage when the arguments are wrong."""
    import sys
    if len(sys.argv) - 1 not in argument_counts:
        print(usage, file=sys.stderr)
        return 2
    try:
        run(*sys.argv[1:])
    except CheckFailed as failure:
        print(f"not ok - {failure}", file=sys.stderr)
        return 1
    return 0
