#!/usr/bin/env python3
"""The pack online end to end: the real pack server on 127.0.0.1 (a free
port, a SQLite file in a temporary folder) and headless games, each with a
data folder of its own, playing autopilot runs.

- Two games sign in, finish runs, and see each other in today's pack: the
  server's leaderboard holds both, and each game's rank line, on its next
  launch (signed in by itself), is the server's rank put in the rule's words.
- A third game's server goes away as the game reports its run's score: the
  run finishes, the score waits in the data folder, and once the server is
  back on the same database the next launch delivers it, exactly once (and
  so its best score of the day).

Every program runs bounded in time, and the test stops what it started.

    pack_online_test.py PATH_TO_TUNDREL PATH_TO_TUNDREL_PACK
"""
import json
import pathlib
import queue
import re
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

# Seconds any one program may take: a headless run of six minutes of play
# takes under one (some tens in a sanitized debugging build), and its end
# waits at most three for the server.
PROGRAM_BOUND = 120
# Long enough for the bot to play the coached run, sign in on the menu and
# finish a timed run whose score goes to the pack (at about 340 s), with room.
RUN_SECONDS = "480"
READY = re.compile(r"ready: serving today's pack on (http://127\.0\.0\.1:(\d+))")


def fail(why):
    print("pack_online_test: " + why, file=sys.stderr)
    sys.exit(1)


class PackServer:
    """tundrel-pack on a free loopback port, until stop()."""

    def __init__(self, binary, database):
        # The games here run back to back, faster than any player launches
        # a game; the rate limits are the server's tests' concern.
        self.process = subprocess.Popen(
            [binary, "--db", str(database), "--listen", "127.0.0.1:0", "--rate-per-player", "1000"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.url, self.port = self._wait_ready()

    def _wait_ready(self):
        # Its log is read on a thread of its own to the end, so that the
        # server never blocks on a full pipe and the wait stays bounded.
        lines = queue.Queue()
        threading.Thread(target=lambda: [lines.put(line) for line in self.process.stdout] + [lines.put(None)],
                         daemon=True).start()
        deadline = time.monotonic() + PROGRAM_BOUND
        seen = []
        while (left := deadline - time.monotonic()) > 0:
            try:
                line = lines.get(timeout=left)
            except queue.Empty:
                break
            if line is None:
                break
            seen.append(line)
            if ready := READY.search(line):
                return ready.group(1), int(ready.group(2))
        self.stop()
        fail("the pack server did not get ready: " + "".join(seen))

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=PROGRAM_BOUND)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class VanishingServer:
    """A loopback relay in front of the pack server that stops the server
    the moment a game sends it a score, and is gone itself from then on: the
    server goes away mid-run, just before the run's score would reach it."""

    SCORE_CALL = re.compile(rb"POST /v1/players/[0-9a-f]+/scores HTTP/")

    def __init__(self, server):
        self.server = server
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.url = "http://127.0.0.1:%d" % self.listener.getsockname()[1]
        self.vanished = threading.Event()
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while not self.vanished.is_set():
            try:
                game, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self._relay, args=(game,), daemon=True).start()

    def _relay(self, game):
        try:
            with game, socket.create_connection(("127.0.0.1", self.server.port)) as server:
                threading.Thread(target=self._pump, args=(server, game), daemon=True).start()
                while data := game.recv(65536):
                    if self.SCORE_CALL.search(data):
                        break
                    server.sendall(data)
                else:
                    return
                # The score never reaches the server: the game's connection
                # drops, and the server and this relay are gone.
                game.shutdown(socket.SHUT_RDWR)
                server.shutdown(socket.SHUT_RDWR)
                self._vanish()
        except OSError:
            pass

    @staticmethod
    def _pump(source, destination):
        try:
            while data := source.recv(65536):
                destination.sendall(data)
        except OSError:
            pass

    def _vanish(self):
        self.vanished.set()
        self.server.stop()
        self.listener.close()

    def close(self):
        if not self.vanished.is_set():
            self.listener.close()


def play(tundrel, folder, server_url, *more):
    command = [tundrel, "--headless", "--data-dir", str(folder), "--pack-server", server_url, "--report", "-", *more]
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=PROGRAM_BOUND)
    except subprocess.TimeoutExpired:
        fail("a game did not end within %d s: %s" % (PROGRAM_BOUND, " ".join(command[1:])))
    if result.returncode != 0:
        fail("a game ended with status %d: %s\n%s" % (result.returncode, " ".join(command[1:]), result.stderr))
    return json.loads(result.stdout), result.stderr


def autopilot_run(tundrel, folder, server_url, seed):
    return play(tundrel, folder, server_url, "--autopilot", "--seed", str(seed), "--seconds", RUN_SECONDS)


def menu_launch(tundrel, folder, server_url):
    return play(tundrel, folder, server_url, "--scene", "Menu", "--seconds", "1")


def identity(folder):
    return json.loads((folder / "pack.json").read_text())


def leaderboard(server_url, player):
    with urllib.request.urlopen("%s/v1/leaderboard/today?player=%s&limit=10" % (server_url, player), timeout=10) as answer:
        return json.load(answer)


def rank_text(board):
    """The rank line's words for the server's answer: the rank as a share of
    the pack, rounded to the nearest (a half to the even one), 1 to 100."""
    entry = board["player"]
    if board["total"] == 0 or entry is None or entry["rank"] <= 0:
        return "Hello young cub, how far can you run today?"
    percent = min(100, max(1, round(entry["rank"] / board["total"] * 100)))
    return "Today: top %d%% of the pack with %d points." % (percent, entry["score"])


def waiting_scores(folder):
    queue = folder / "pack-queue.json"
    reports = json.loads(queue.read_text())["reports"] if queue.exists() else []
    return [report for report in reports if "score" in report]


def expect(condition, why):
    if not condition:
        fail(why)


def check_two_games_see_each_other(tundrel, url, folders):
    for seed, folder in enumerate(folders, start=1):
        report, log = autopilot_run(tundrel, folder, url, seed)
        expect(report["signed_in"], "a game did not sign in:\n" + log)
        expect("Score reported: True" in log, "a game's run never reached the pack:\n" + log)
        expect(re.fullmatch(r"Today: top \d+% of the pack with \d+ points\.", report["rank_text"] or ""),
               "a run's end tells no rank: %r" % report["rank_text"])
    players = [identity(folder) for folder in folders]
    for folder, me in zip(folders, players):
        board = leaderboard(url, me["player"])
        expect(board["total"] == len(folders), "today's pack holds %d players, not %d" % (board["total"], len(folders)))
        expect({line["player"] for line in board["top"]} == {player["player"] for player in players},
               "a game does not see the other in today's pack: %s" % board["top"])
        expect({line["name"] for line in board["top"]} == {player["name"] for player in players},
               "today's pack has other names than the games chose: %s" % board["top"])
        report, log = menu_launch(tundrel, folder, url)
        expect("[Social] Auto signin" in log and report["signed_in"], "a later launch did not sign in by itself:\n" + log)
        expect(report["rank_text"] == rank_text(board),
               "the rank line says %r where the server's rank says %r" % (report["rank_text"], rank_text(board)))


def check_a_score_sent_while_the_server_is_away_arrives_once(tundrel, pack, database, folder, server):
    relay = VanishingServer(server)
    report, log = autopilot_run(tundrel, folder, relay.url, 1)
    relay.close()
    expect(relay.vanished.is_set(), "the run's score never went to the server:\n" + log)
    waiting = waiting_scores(folder)
    expect(waiting, "the data folder keeps no score for the server:\n" + log)
    best = max(report["score"] for report in waiting)
    me = identity(folder)["player"]

    server = PackServer(pack, database)
    try:
        for launch in range(2):
            report, log = menu_launch(tundrel, folder, server.url)
            expect(report["signed_in"], "the game did not sign in again once the server was back:\n" + log)
            expect(not waiting_scores(folder), "the score still waits after launch %d:\n%s" % (launch + 1, log))
            board = leaderboard(server.url, me)
            expect(board["player"] and board["player"]["score"] == best,
                   "today's pack has %s for the game, not its best score %d" % (board["player"], best))
            expect(report["rank_text"] == rank_text(board),
                   "the rank line says %r where the server's rank says %r" % (report["rank_text"], rank_text(board)))
    finally:
        server.stop()

    with sqlite3.connect(database) as db:
        stored = db.execute("SELECT report, score FROM reports WHERE player = ?", (me,)).fetchall()
        reports = db.execute("SELECT COUNT(*) FROM reports").fetchone()[0]
        runs = db.execute("SELECT SUM(runs) FROM day_runs").fetchone()[0]
    expect(sorted(stored) == sorted((report["report"], report["score"]) for report in waiting),
           "the server stored %s for the game, not each of its waiting reports once" % stored)
    expect(runs == reports, "today counts %d runs for %d reports stored" % (runs, reports))


def main():
    tundrel, pack = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="tundrel-pack-online-") as temporary:
        root = pathlib.Path(temporary)
        database = root / "pack.sqlite"
        server = PackServer(pack, database)
        try:
            check_two_games_see_each_other(tundrel, server.url, [root / "first", root / "second"])
            check_a_score_sent_while_the_server_is_away_arrives_once(tundrel, pack, database, root / "third", server)
        finally:
            server.stop()
    print("pack_online_test: two games saw each other in today's pack; a score sent while the server was away arrived once")


if __name__ == "__main__":
    main()
