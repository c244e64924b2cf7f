#!/usr/bin/env bash
# Starts or stops a PostgreSQL 15 server of Debian's packages for the pack's
# tests and benchmarks, in a temporary folder, listening on a unix socket
# only (no TCP port, so nothing else on the machine can reach it):
#   postgres_server.sh start STATE_FILE [--durable]
#   postgres_server.sh stop STATE_FILE
# start writes the connection URL to STATE_FILE (and the folder to
# STATE_FILE.dir); stop ends that server and removes its folder, also after a
# failed or interrupted start. The tests run it without --durable: their
# server may skip the disk flushes that only a crash of the machine needs.
# PostgreSQL refuses to run as root, so as root the server runs as the
# unprivileged user "nobody".
set -euo pipefail

action=${1:?usage: $0 start|stop STATE_FILE [--durable]}
state=${2:?usage: $0 start|stop STATE_FILE [--durable]}
durable=${3:-}

bin=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || true)
if [ -z "$bin" ]; then
  echo "postgres_server.sh: PostgreSQL 15 is not installed (scripts/install-deps.sh --tests)" >&2
  exit 1
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

stop() {
  local dir
  dir=$(cat "$state.dir" 2>/dev/null || true)
  if [ -n "$dir" ] && [ -d "$dir" ]; then
    if [ -f "$dir/data/postmaster.pid" ]; then
      as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
  fi
  rm -f "$state" "$state.dir"
}

start() {
  stop
  local dir
  dir=$(mktemp -d /tmp/tundrel-pack-pg.XXXXXX)
  echo "$dir" > "$state.dir"
  chmod 755 "$dir"
  mkdir "$dir/data"
  if [ "$(id -u)" -eq 0 ]; then chown nobody "$dir" "$dir/data"; fi
  as_owner "$bin/initdb" -D "$dir/data" -U pack --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; stop; exit 1; }
  local settings=(-c listen_addresses= -c unix_socket_directories="$dir" -c max_connections=200)
  if [ "$durable" != --durable ]; then settings+=(-c fsync=off -c synchronous_commit=off -c full_page_writes=off); fi
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 -o "${settings[*]}" start >/dev/null ||
    { cat "$dir/server.log" >&2; stop; exit 1; }
  echo "postgresql:///postgres?host=$dir&user=pack" > "$state"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop STATE_FILE [--durable]" >&2; exit 2 ;;
esac
