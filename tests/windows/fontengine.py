#!/usr/bin/env python3
"""resizer.exe opens its window and ends normally with each of the windows platform's
font databases: GDI (the default), DirectWrite and FreeType, as Qt lets any user or
program choose through -platform or QT_QPA_PLATFORM."""

import argparse
import subprocess
import sys
import time

CHOICES = ["windows", "windows:fontengine=directwrite", "windows:fontengine=freetype"]


def xdotool(*arguments):
    result = subprocess.run(["xdotool", *arguments], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, timeout=30)
    return result.stdout.split() if result.returncode == 0 else []


def window_of(program, seconds):
    """The program's window once it shows; None when the program ends first."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and program.poll() is None:
        windows = xdotool("search", "--onlyvisible", "--name", "^Pexura")
        if windows:
            return windows[0]
        time.sleep(0.5)
    return None


def open_and_close(wine, exe, platform):
    program = subprocess.Popen([wine, exe, "-platform", platform],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        window = window_of(program, 90)
        if window is None:
            code = program.poll()
            return f"no window (ended with {code}: {program.stderr.read().strip()[-300:]})"
        xdotool("key", "--window", window, "Escape")
        code = program.wait(timeout=60)
        return None if code == 0 else f"ended with {code} after Escape"
    except subprocess.TimeoutExpired:
        return "still running after Escape"
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", required=True)
    parser.add_argument("--exe", required=True)
    args = parser.parse_args()
    failures = []
    for platform in CHOICES:
        problem = open_and_close(args.wine, args.exe, platform)
        print(f"-platform {platform}: {problem or 'window shown, closed by Escape'}")
        if problem:
            failures.append(platform)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
