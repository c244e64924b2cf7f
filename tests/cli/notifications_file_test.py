#!/usr/bin/env python3
"""The pending-notification file a headless run leaves, read by a decoder of
its own written from the file's layout alone: three reminders, a day, three
days and five days after the launch, with the game's English texts and its
channel. A damaged file left by an earlier launch is said once and replaced.

    notifications_file_test.py PATH_TO_TUNDREL
"""
import datetime
import json
import pathlib
import struct
import subprocess
import sys
import tempfile

TICKS_PER_SECOND = 10_000_000
YEAR_ONE = datetime.datetime(1, 1, 1)


class Cursor:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, size):
        if self.at + size > len(self.data):
            raise ValueError("the file ends early")
        chunk = self.data[self.at:self.at + size]
        self.at += size
        return chunk

    def byte(self):
        return self.take(1)[0]

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def int64(self):
        return struct.unpack("<q", self.take(8))[0]

    def string(self):
        length, shift = 0, 0
        while True:
            group = self.byte()
            length |= (group & 0x7F) << shift
            shift += 7
            if not group & 0x80:
                break
        return self.take(length).decode("utf-8")


def decode(data):
    cursor = Cursor(data)
    version, count = cursor.byte(), cursor.int32()
    records = []
    for _ in range(max(count, 0)):
        record = {"id": cursor.int32() if cursor.byte() else None}
        for field in ("title", "body", "subtitle", "group"):
            record[field] = cursor.string()
        record["badge"] = cursor.int32() if cursor.byte() else None
        ticks = cursor.int64()
        record["delivery"] = YEAR_ONE + datetime.timedelta(microseconds=ticks // 10)
        records.append(record)
    if cursor.at != len(data):
        raise ValueError("bytes after the last record")
    return version, records


def run(tundrel, folder):
    before = datetime.datetime.now()
    result = subprocess.run([tundrel, "--headless", "--seconds", "2", "--data-dir", str(folder), "--report", "-"],
                            capture_output=True, text=True, check=True)
    after = datetime.datetime.now()
    return before, after, json.loads(result.stdout), result.stderr


def main():
    tundrel = sys.argv[1]
    source = pathlib.Path(__file__).resolve().parents[2]
    terms = json.loads((source / "assets" / "localization.json").read_text())["terms"]
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as work:
        folder = pathlib.Path(work) / "fresh"
        before, after, report, _ = run(tundrel, folder)
        version, records = decode((folder / "notifications.bin").read_bytes())
        check(version == 0, f"version {version}")
        check(len(records) == 3, f"{len(records)} records")
        for record, hours in zip(records, (24, 72, 120)):
            due = datetime.timedelta(hours=hours)
            check(before + due - datetime.timedelta(seconds=1) <= record["delivery"] <= after + due,
                  f"the {hours} h reminder is due at {record['delivery']} (launched {before} to {after})")
            check(record["title"] == terms["notifTitle"]["en"], f"title {record['title']!r}")
            check(record["body"] == terms["notifBody"]["en"], f"body {record['body']!r}")
            check(record["group"] == "game_channel_0", f"channel {record['group']!r}")
            check(record["subtitle"] == "", f"subtitle {record['subtitle']!r}")
            check(record["id"] is not None, "a reminder without an id")
        check(report["log_errors"] == 0, f"{report['log_errors']} errors logged on a fresh folder")

        (folder / "notifications.bin").write_bytes(b"\x00\xff\xff\xff\x7fnot a record")
        _, _, report, log = run(tundrel, folder)
        damaged = [line for line in log.splitlines() if "notifications.bin is damaged" in line]
        check(len(damaged) == 1 and report["log_errors"] == 1, f"the damage said {len(damaged)} times: {log}")
        check(len(decode((folder / "notifications.bin").read_bytes())[1]) == 3, "the damaged file was not replaced")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
