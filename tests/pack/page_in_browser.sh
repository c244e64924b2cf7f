#!/usr/bin/env bash
# Today's pack page as a browser shows it: a real tundrel-pack over a fresh
# SQLite file, a player named with markup, and Debian's Chromium, headless,
# reading the page. The player's name must come out as text in the page's
# DOM, and no script may run.
#   page_in_browser.sh TUNDREL_PACK [SCREENSHOT.png]
set -euo pipefail

pack_server=${1:?usage: $0 TUNDREL_PACK [SCREENSHOT.png]}
screenshot=${2:-}
browser=$(command -v chromium || true)
if [ -z "$browser" ]; then
  echo "page_in_browser.sh: chromium is not installed (scripts/install-deps.sh --tests)" >&2
  exit 1
fi

work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$pack_server" --db "$work/pack.sqlite" --listen 127.0.0.1:0 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do
  grep -q "ready:" "$work/server.log" && break
  sleep 0.1
done
port=$(grep -o "ready: .*:[0-9]*" "$work/server.log" | grep -o "[0-9]*$")

# The name a hostile player might pick: a script, and an attribute break-out.
python3 - "$port" <<'PY'
import json, sys, urllib.request
base = f"http://127.0.0.1:{sys.argv[1]}"
player, secret = "ab" * 16, "cd" * 32
def call(method, path, body, headers={}):
    request = urllib.request.Request(base + path, data=json.dumps(body).encode(), method=method,
                                     headers={"Content-Type": "application/json", **headers})
    urllib.request.urlopen(request).read()
call("PUT", f"/v1/players/{player}", {"name": "<script>f()</script>\"'", "secret": secret})
call("POST", f"/v1/players/{player}/scores", {"report": "ef" * 16, "score": 4242},
     {"Authorization": f"Bearer {secret}"})
PY

flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
       --disable-sync --user-data-dir="$work/profile")
if [ "$(id -u)" -eq 0 ]; then flags+=(--no-sandbox); fi
timeout 60 "$browser" "${flags[@]}" --dump-dom "http://127.0.0.1:$port/" >"$work/dom.html" 2>"$work/browser.log"

expect() {
  if ! grep -qF -- "$1" "$work/dom.html"; then
    echo "page_in_browser.sh: the page in the browser lacks: $1" >&2
    cat "$work/dom.html" >&2
    exit 1
  fi
}
expect "<title>Tundrel: today's pack</title>"
expect "&lt;script&gt;f()&lt;/script&gt;\"'"
expect "<td class=\"score\">4242</td>"
expect "<span id=\"players\">1 wolf</span> ran today"
if grep -q "<script" "$work/dom.html"; then
  echo "page_in_browser.sh: a player's name became a script in the page" >&2
  exit 1
fi
if [ -n "$screenshot" ]; then
  timeout 60 "$browser" "${flags[@]}" --window-size=800,500 --screenshot="$screenshot" "http://127.0.0.1:$port/" \
    2>>"$work/browser.log"
fi
echo "page_in_browser.sh: the page shows the pack, names as text"
