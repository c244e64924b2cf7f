#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays a short headless
# run of the installed binary from another folder: it must find the assets
# installed beside it, not those of the source tree.
#   tests/cli/installed_game_test.sh BUILD_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u TUNDREL_ASSETS_DIR "$work/prefix/bin/tundrel" --headless --seconds 5 --report "$work/report.json" \
  --data-dir "$work/data" 2>"$work/log"

fail() { echo "FAILED: $*"; cat "$work/log"; exit 1; }
grep -q "Reading the game's assets from $work/prefix/share/tundrel\$" "$work/log" ||
  fail "the installed game did not read the installed assets"
grep -Eq '"log_errors": *0\b' "$work/report.json" || fail "the installed game logged errors: $(cat "$work/report.json")"
for file in share/applications/org.tundrel.Tundrel.desktop share/metainfo/org.tundrel.Tundrel.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.tundrel.Tundrel.svg \
            share/icons/hicolor/16x16/apps/org.tundrel.Tundrel.png \
            share/icons/hicolor/512x512/apps/org.tundrel.Tundrel.png \
            share/tundrel/localization.json; do
  [ -f "$work/prefix/$file" ] || fail "the install has no $file"
done
echo "1 passed, 0 failed"
