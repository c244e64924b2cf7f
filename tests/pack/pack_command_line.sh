#!/usr/bin/env bash
# tundrel-pack driven as an operator would: refused flags (status 2, one
# line), --help, HTTPS with a certificate of our own making, and a clean stop
# on SIGTERM and on SIGINT.
#   pack_command_line.sh TUNDREL_PACK
set -euo pipefail

pack_server=${1:?usage: $0 TUNDREL_PACK}
work=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "pack_command_line.sh: $*" >&2; exit 1; }

refused() {
  local expected=$1
  shift
  local status=0
  "$pack_server" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "$* ended with $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$* did not say why in one line: $(cat "$work/err")"
  grep -qF -- "$expected" "$work/err" || fail "$* said \"$(cat "$work/err")\", not \"$expected\""
}
refused 'unknown option "--port"' --port 80
refused "--listen needs a port" --listen 127.0.0.1:http
refused "--rate-per-player takes a whole number" --rate-per-player -3
refused "--tls-cert and --tls-key go together" --tls-key key.pem
refused "plain http is for loopback addresses only" --listen 192.0.2.1:8787
refused "cannot read the TLS certificate or key" --db "$work/refused.sqlite" --tls-cert "$work/none.pem" --tls-key "$work/none.pem"
"$pack_server" --help | grep -q "^usage: tundrel-pack" || fail "--help shows no usage"

# Serves until told to stop, then says so and ends with status 0.
serve() {
  : >"$work/server.log"
  "$pack_server" --db "$work/pack.sqlite" --listen 127.0.0.1:0 "$@" 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q "ready:" "$work/server.log" && break
    sleep 0.1
  done
  grep -o "ready: .*" "$work/server.log" || fail "the server never told it was ready: $(cat "$work/server.log")"
}
stop_with() {
  kill "-$1" "$server_pid"
  local status=0
  wait "$server_pid" || status=$?
  server_pid=""
  [ "$status" -eq 0 ] || fail "the server ended with $status on SIG$1"
  grep -q "stopping on SIG$1" "$work/server.log" || fail "no line told the stop on SIG$1"
  grep -q "stopped$" "$work/server.log" || fail "no line told the server stopped"
}

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 1 \
  -subj /CN=127.0.0.1 >/dev/null 2>&1
serve --tls-cert "$work/cert.pem" --tls-key "$work/key.pem"
port=$(grep -o "ready: .*:[0-9]*" "$work/server.log" | grep -o "[0-9]*$")
grep -q "https://127.0.0.1:$port" "$work/server.log" || fail "the server does not tell it serves https"
python3 - "$port" "$work/cert.pem" <<'PY'
import json, ssl, sys, urllib.request
context = ssl.create_default_context(cafile=sys.argv[2])
context.check_hostname = False
answer = urllib.request.urlopen(f"https://127.0.0.1:{sys.argv[1]}/v1/health", context=context)
assert json.load(answer) == {"ok": True}
try:
    urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/v1/health", timeout=5)
    sys.exit("plain http was answered on the https port")
except Exception:
    pass
PY
stop_with TERM
serve
stop_with INT
echo "pack_command_line.sh: flags refused in one line, https served, clean stops"
