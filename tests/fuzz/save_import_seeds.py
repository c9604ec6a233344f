#!/usr/bin/env python3
"""Writes the seed corpus of the save_import fuzz target (tests/fuzz/corpus/save_import/).

The seeds are texts a player could paste into `extruder save import`: a good export of a real
game (made by the build's own `extruder`, after a short play), that text cut at the end and in
the middle, a newer format, a text whose packed data unpacks to far more than any save (a zip
bomb, small while packed), and JSON nested far too deeply, both as a text with a good checksum
and as the bare JSON the target also wraps. Run from the tree:

    tests/fuzz/save_import_seeds.py [build/extruder]
"""
import binascii
import base64
import json
import os
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "tests", "fuzz", "corpus", "save_import")
PREFIX = "extruder-save-v"


def signed(packed, version=1):
    text = PREFIX + str(version) + ":" + base64.b64encode(packed).decode()
    return text + ":" + "%08x" % (binascii.crc32(text.encode()) & 0xFFFFFFFF)


def good_export(extruder):
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "play.txt")
        with open(script, "w") as f:
            f.write("press TapToPlay\nadvance 20\npress Upgrade.Speed\nadvance 5\nquit\n")
        subprocess.run([extruder, "--headless", "--fresh", "--seed", "3", "--script", script, "--data", data],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return subprocess.run([extruder, "save", "export", "--data", data], check=True,
                              capture_output=True, text=True).stdout.strip()


def main():
    extruder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "extruder")
    good = good_export(extruder)
    # Every kind an entry can hold, the edges of each, and keys a tester might write.
    kinds = {"entries": [
        {"key": "coinEXP", "type": "int", "value": 2147483647},
        {"key": "coinM", "type": "float", "value": 3.4028234663852886e38},
        {"key": "DI0", "type": "float", "value": "nan"},
        {"key": "AutoClick0", "type": "float", "value": "-inf"},
        {"key": "mapKey", "type": "int", "value": -2147483648},
        {"key": "appVersionKey", "type": "string", "value": "0.1.0"},
        {"key": "nul\u0000key", "type": "string", "value": "a\u0000b"},
        {"key": "\u00e9t\u00e9", "type": "string", "value": ""},
    ]}
    deep = "{\"entries\":" + "[" * 100000 + "]" * 100000 + "}"
    seeds = {
        "seed-good-export": good,
        "seed-cut-checksum": good[:-3],
        "seed-cut-middle": good[: len(good) // 2],
        "seed-pasted-with-breaks": "\r\n  " + good + "\n\n",
        "seed-newer-version": signed(zlib.compress(b'{"entries":[]}'), version=2),
        "seed-every-kind": signed(zlib.compress(json.dumps(kinds).encode())),
        # 9 MiB of spaces packs into a few kilobytes.
        "seed-zip-bomb": signed(zlib.compress(b" " * (9 << 20), 9)),
        "seed-deep-nesting": signed(zlib.compress(deep.encode(), 9)),
        "seed-deep-nesting.json": "{\"entries\":" + "[" * 64 + "]" * 64 + "}",
        "seed-every-kind.json": json.dumps(kinds),
    }
    os.makedirs(OUT, exist_ok=True)
    for name, text in seeds.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)
    print("wrote %d seeds to %s" % (len(seeds), OUT))


if __name__ == "__main__":
    main()
