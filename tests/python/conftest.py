# SPDX-License-Identifier: MIT
"""The command the module agrees with, run as a user runs it, and the shipped files."""

import json
import os
import subprocess
from pathlib import Path

import pytest

SOURCE = Path(os.environ.get("VELKORA_SOURCE_DIR", Path(__file__).resolve().parents[2]))
LOOKUP = os.environ.get("VELKORA_LOOKUP", str(SOURCE / "build/src/app/velkora-lookup"))
EDITIONS = SOURCE / "data" / "editions"
PREFIX = "velkora-lookup: "


class Run:
    def __init__(self, done: subprocess.CompletedProcess):
        self.status = done.returncode
        self.out = done.stdout
        self.messages = [line[len(PREFIX):] for line in done.stderr.splitlines()
                         if line.startswith(PREFIX)]

    def json(self):
        return json.loads(self.out)


def lookup(*arguments: str) -> Run:
    done = subprocess.run([LOOKUP, *arguments], capture_output=True, text=True,
                          env={**os.environ, "NO_COLOR": "1"}, check=False)
    return Run(done)


# The files of the 2016 edition as shipped, as the command takes them.
EDITION_2016 = ["--table", str(EDITIONS / "mass16.txt"), "--rct1", str(EDITIONS / "rct1-16.txt"),
                "--rct2", str(EDITIONS / "rct2-16.txt"), "--nubase", str(EDITIONS / "nubase2016.txt")]


@pytest.fixture(scope="session")
def damaged():
    return SOURCE / "tests" / "data" / "damaged"
