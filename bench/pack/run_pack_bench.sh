#!/usr/bin/env bash
# The pack server's benchmark on both back ends, over loopback only: a fresh
# SQLite file, then a fresh PostgreSQL 15 (durable: every commit flushed)
# started for it in a temporary folder and stopped after it.
#   bench/pack/run_pack_bench.sh BUILD_DIR [extra tundrel-pack-bench flags]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: $0 BUILD_DIR [flags]}
shift
bench="$build/bench/tundrel-pack-bench"
work=$(mktemp -d)
cleanup() {
  "$here/../../tests/pack/postgres_server.sh" stop "$work/postgres.url" || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== SQLite"
"$bench" --db "$work/pack.sqlite" "$@"
echo "== PostgreSQL"
"$here/../../tests/pack/postgres_server.sh" start "$work/postgres.url" --durable
"$bench" --db "$(cat "$work/postgres.url")" "$@"
