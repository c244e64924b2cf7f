#!/usr/bin/env bash
# Drives the game's command line as a player or a script would, and checks
# exit codes, the run report and what the game keeps in its data folder.
#   command_line_test.sh PATH_TO_TUNDREL
set -uo pipefail

tundrel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {  # check DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $description"
  fi
}

exits_2_with_a_message() {  # a bad command line: status 2 and one line saying why, at once
  local output status
  output=$(timeout 10 "$tundrel" "$@" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] && [ -n "$output" ] && [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] ||
    { echo "  '$*' exited $status with: $output"; return 1; }
}

for bad in "--headless --frames 0" "--headless --seconds -1" "--headless --seconds 0" "--bogus" \
           "--headless --frames 10 --seconds 1" "--headless --frames ten" "--window 12x" \
           "--headless --scene Nowhere --frames 1" "--lang 123" "--headless --at 2" \
           "--headless --screenshot shot.jpg" "--seed -4" "--scene" "--headless --headless" \
           "--headless --audio-out run.mp3" "--audio-out run.wav" "--headless --audio-out /nonexistent/run.wav" \
           "--headless --seconds 1.6e17" "--headless --fullscreen"; do
  # shellcheck disable=SC2086
  check "'$bad' is refused with status 2" exits_2_with_a_message $bad
done

check "an empty --scene is refused" exits_2_with_a_message --headless --scene ''
check "an empty --data-dir is refused" exits_2_with_a_message --headless --data-dir ''

help_on_standard_output() {
  local output errors
  output=$("$tundrel" --help 2>"$work/help.err") && [ ! -s "$work/help.err" ] &&
    printf '%s\n' "$output" | grep -q -- '--headless'
}
check "--help prints the usage to standard output and exits 0" help_on_standard_output

one_line_failure() {  # one_line_failure COMMAND...: a status other than 0, one line of the launcher's saying why
  local status
  "$@" 2>"$work/failure.err"
  status=$?
  [ "$status" -ne 0 ] && [ "$(grep -c '^tundrel: ' "$work/failure.err")" -eq 1 ] ||
    { echo "  exited $status with: $(grep '^tundrel: ' "$work/failure.err")"; return 1; }
}
report_to_full_disk() { "$tundrel" --headless --frames 5 --data-dir "$work/full" --report - >/dev/full; }
report_to_closed_output() { "$tundrel" --headless --frames 5 --data-dir "$work/full" --report - >&-; }
check "a report to a full disk fails with one line" one_line_failure report_to_full_disk
check "a report to a closed output fails with one line" one_line_failure report_to_closed_output
check "a report file on a full disk fails with one line" \
  one_line_failure "$tundrel" --headless --frames 5 --data-dir "$work/full" --report /dev/full

report_over_the_record() {
  local kept="$work/kept"
  mkdir -p "$kept"
  printf '{"AppData":"{\\"Version\\":3}"}' >"$kept/prefs.json"
  cp "$kept/prefs.json" "$work/kept.before"
  exits_2_with_a_message --headless --frames 5 --data-dir "$kept" --report "$kept/../kept/prefs.json" &&
    cmp -s "$kept/prefs.json" "$work/kept.before"
}
check "a report naming the record's own file is refused and the record stays" report_over_the_record

json_field() {  # json_field FILE KEY: the value of a top-level key of a JSON object
  python3 -c 'import json,sys; v=json.load(open(sys.argv[1]))[sys.argv[2]]; print(json.dumps(v))' "$1" "$2"
}

data="$work/data"
for launch in 1 2; do
  check "headless launch $launch exits 0 with a report" \
    "$tundrel" --headless --frames 120 --report "$work/report$launch.json" --data-dir "$data"
done

stored_record() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["AppData"])' "$data/prefs.json"
}
record_keys_in_order() {
  stored_record | python3 -c '
import json, sys
record = json.loads(sys.stdin.read())
keys = list(record.keys())
expected = ["Version", "Achievement", "Score", "Tuto", "Audio", "Game", "bShouldAskRateUs", "bShouldSignInSocial"]
sys.exit(0 if keys == expected and record["Version"] == 3 and record["Game"]["NbAppStart"] == 2 else 1)'
}
check "prefs.json holds the record with its keys in order, version 3, two launches" record_keys_in_order
check "the report names its frames" test "$(json_field "$work/report2.json" frames)" = 120
check "a clean run logs no error" test "$(json_field "$work/report2.json" log_errors)" = 0

# The sound of a run: the same seed gives the same bytes, and the report says what was mixed.
for take in 1 2; do
  "$tundrel" --headless --scene TimeRun --frames 240 --seed 3 --data-dir "$work/sound$take" \
    --audio-out "$work/sound$take.wav" --report "$work/sound$take.json" 2>/dev/null
done
check "two runs of one seed write the same sound" cmp -s "$work/sound1.wav" "$work/sound2.wav"
check "four seconds of sound are 44.1 kHz stereo 16-bit" \
  python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); sys.exit(0 if (w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()) == (44100, 2, 2, 176400) else 1)' "$work/sound1.wav"
check "the report gives the mix's peak" python3 -c 'import json, sys; v = json.load(open(sys.argv[1]))["audio_peak_dbfs"]; sys.exit(0 if v is not None and -60 < v < -0.3 else 1)' "$work/sound1.json"
check "a run without --audio-out reports no sound figures" test "$(json_field "$work/report2.json" audio_peak_dbfs)" = null

damaged="$work/damaged"
mkdir -p "$damaged"
printf '{"AppData":"{this is not json"}' > "$damaged/prefs.json"
check "a damaged record still lets the game run" \
  "$tundrel" --headless --frames 30 --report "$work/damaged.json" --data-dir "$damaged"
check "the damaged record is reported as an error" \
  test "$(json_field "$work/damaged.json" log_errors)" -ge 1
check "a copy of the damaged record is kept" \
  grep -rqs --include='*corrupt*' 'this is not json' "$damaged"

unreadable="$work/unreadable"
mkdir -p "$unreadable"
printf 'not json at all' > "$unreadable/prefs.json"
check "an unreadable prefs.json still lets the game run" \
  "$tundrel" --headless --frames 30 --data-dir "$unreadable"
check "a copy of the unreadable prefs.json is kept" \
  grep -rqs --include='*corrupt*' 'not json at all' "$unreadable"

# A player who has played once launches the game and presses Return as soon
# as the menu shows: the timed run's pill has the focus and answers.
menu_answers_at_once() {
  local played="$work/played-once"
  mkdir -p "$played"
  printf '%s' '{"AppData":"{\"Version\":3,\"Tuto\":{\"bNeedTuto\":false,\"bShowInGameTuto\":false}}"}' \
    >"$played/prefs.json"
  printf '1.2 key Return\n' >"$work/return.txt"
  "$tundrel" --headless --scene Startup --seconds 2.5 --input "$work/return.txt" --data-dir "$played" \
    --report "$work/return.json" 2>/dev/null &&
    test "$(json_field "$work/return.json" scene)" = '"TimeRun"'
}
check "the menu answers Return 1.2 s after launch with a timed run" menu_answers_at_once

# A player who has played once plays with a controller alone: the d-pad and A
# start a timed run from the menu, A dives and lets fly, Start pauses.
a_controller_alone_plays() {
  local played="$work/played-pad"
  mkdir -p "$played"
  printf '%s' '{"AppData":"{\"Version\":3,\"Tuto\":{\"bNeedTuto\":false,\"bShowInGameTuto\":false}}"}' \
    >"$played/prefs.json"
  python3 - >"$work/pad.txt" <<'PY'
print("3 pad DpadDown down\n3.1 pad DpadDown up\n3.4 pad DpadUp down\n3.5 pad DpadUp up")
print("4 pad A down\n4.1 pad A up\n6 pad A down\n6.1 pad A up")
t = 7.0
while t < 28:
    print(f"{t:.2f} pad A down\n{t + 0.9:.2f} pad A up")
    t += 1.6
print("30 pad Start down\n30.1 pad Start up")
PY
  "$tundrel" --headless --scene Startup --seconds 32 --input "$work/pad.txt" --data-dir "$played" \
    --report "$work/pad.json" 2>/dev/null &&
    python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); sys.exit(0 if r["scene"] == "TimeRun" and r["jumps"] > 0 and r["distance_m"] > 100 and r["ui_state"] == "Paused" else 1)' "$work/pad.json"
}
check "a controller alone starts a timed run from the menu, dives, flies and pauses" a_controller_alone_plays

# A full disk: a 64 KiB tmpfs filled up where it can be mounted (as root),
# else a file size limit of 0, which fails every write the same way.
run_on_a_full_disk() {  # run_on_a_full_disk DATA_DIR: the report on standard output, the log in $work/full.err
  if [ "$(id -u)" -eq 0 ] && mkdir -p "$1" && mount -t tmpfs -o size=64k tmpfs "$1" 2>/dev/null; then
    head -c 1M /dev/zero >"$1/fill" 2>/dev/null
    "$tundrel" --headless --scene TimeRun --autopilot --seconds 400 --data-dir "$1" --report - 2>"$work/full.err"
    local status=$?
    umount "$1"
    return "$status"
  fi
  # The log goes through a pipe, which the limit does not hold back.
  { sh -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' sh "$tundrel" --headless --scene TimeRun --autopilot --seconds 400 \
      --data-dir "$1" --report - 2>&1 1>&3 | cat >"$work/full.err"; } 3>&1
}
a_full_disk_is_told() {
  local report status
  report=$(run_on_a_full_disk "$work/full-disk")
  status=$?
  [ "$status" -eq 1 ] && grep -q '^Run over: .*, not saved (' "$work/full.err" &&
    [ "$(grep -c '^tundrel: your progress is not saved: ' "$work/full.err")" -eq 1 ] &&
    printf '%s' "$report" | python3 -c 'import json, sys; r = json.load(sys.stdin); sys.exit(0 if r["runs_finished"] >= 1 and r["log_errors"] >= 2 else 1)' ||
    { echo "  exited $status; $(grep -c 'not saved' "$work/full.err") lines say not saved"; return 1; }
}
check "a run on a full disk says not saved, counts it as an error and exits 1" a_full_disk_is_told

second_game_is_refused() {
  local shared="$work/shared" output status
  mkdir -p "$shared"
  printf '{"AppData":"{\\"Version\\":3,\\"Score\\":{\\"BestScore\\":12345}}"}' >"$shared/prefs.json"
  cp "$shared/prefs.json" "$work/shared.before"
  # The first game's hold on the folder, as the system keeps it for a game that runs.
  flock -o "$shared/tundrel.lock" sleep 30 >/dev/null 2>&1 &
  local holder=$!
  for _ in $(seq 100); do flock -n "$shared/tundrel.lock" true 2>/dev/null || break; sleep 0.05; done
  output=$("$tundrel" --headless --frames 30 --data-dir "$shared" 2>&1 >/dev/null)
  status=$?
  kill "$holder"
  [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$output" | grep -c '^tundrel: another game')" -eq 1 ] &&
    cmp -s "$shared/prefs.json" "$work/shared.before" ||
    { echo "  exited $status with: $output"; return 1; }
}
check "a second game on a folder in use exits 1 with one line and leaves the record" second_game_is_refused

report_over_what_the_game_keeps() {
  local kept="$work/kept-files"
  mkdir -p "$kept"
  printf 'the copy' >"$kept/prefs.json.AppData.repaired-20270101T000000Z"
  ln -s "$kept/prefs.json" "$work/new-prefs-link.json"
  exits_2_with_a_message --headless --frames 5 --data-dir "$kept" \
    --report "$kept/prefs.json.AppData.repaired-20270101T000000Z" &&
    exits_2_with_a_message --headless --frames 5 --data-dir "$kept" --report "$work/new-prefs-link.json" &&
    [ "$(cat "$kept/prefs.json.AppData.repaired-20270101T000000Z")" = 'the copy' ] && [ ! -e "$kept/prefs.json" ]
}
check "a report onto a kept copy or through a link to a new prefs.json is refused" report_over_what_the_game_keeps

outputs_that_cannot_be_written() {  # refused before the run, or said in one line when the disk is full
  ln -s /dev/full "$work/full.png"
  for flag in --report --screenshot; do
    exits_2_with_a_message --headless --seconds 600 --data-dir "$work/outputs" $flag "$work/missing/out.png" || return 1
  done
  one_line_failure "$tundrel" --headless --frames 5 --data-dir "$work/outputs" --screenshot "$work/full.png"
}
check "a report or a screenshot into a missing folder is refused at once, one onto a full disk fails" \
  outputs_that_cannot_be_written

incomplete_assets_are_listed() {  # status 1, one line, then each file the folder lacks
  local assets="$work/partial-assets" empty="$work/empty-assets"
  mkdir -p "$empty"
  cp -r "$(dirname "$0")/../../assets" "$assets" && rm "$assets/audio/music/first_snow.ogg" "$assets/wolf/Wolf.svg"
  TUNDREL_ASSETS_DIR=$empty one_line_failure "$tundrel" --headless --frames 5 --data-dir "$work/assets-data" &&
    grep -q '^  localization.json$' "$work/failure.err" &&
    TUNDREL_ASSETS_DIR=$assets one_line_failure "$tundrel" --headless --frames 5 --data-dir "$work/assets-data" &&
    [ "$(grep -c '^  ' "$work/failure.err")" -eq 2 ] && grep -q '^  wolf/Wolf.svg$' "$work/failure.err" &&
    [ ! -e "$work/assets-data" ] || { cat "$work/failure.err"; return 1; }
}
check "an empty or partial assets folder exits 1 listing what it lacks" incomplete_assets_are_listed

no_home_names_what_is_missing() {
  env -u HOME -u XDG_DATA_HOME "$tundrel" --headless --frames 5 2>"$work/home.err"
  [ $? -eq 1 ] && [ "$(grep -c '^tundrel: .*HOME' "$work/home.err")" -eq 1 ] || { cat "$work/home.err"; return 1; }
}
check "without HOME the data folder's message names what is missing" no_home_names_what_is_missing

reads_that_never_wait() {  # each ends at once (timeout stops a read that waits) with one line
  local odd="$work/odd-input" output
  mkdir -p "$odd/folder" "$odd/pipe-data"
  mkfifo "$odd/pipe" "$odd/pipe-data/analytics.jsonl"
  for input in /dev/zero "$odd/pipe" "$odd/folder"; do
    exits_2_with_a_message --headless --frames 5 --data-dir "$odd/data" --input "$input" || return 1
  done
  output=$(timeout 10 "$tundrel" --headless --frames 30 --data-dir "$odd/pipe-data" 2>&1 >/dev/null) &&
    [ "$(printf '%s\n' "$output" | grep -c 'analytics.jsonl')" -eq 1 ] || { echo "  said: $output"; return 1; }
}
check "--input /dev/zero, a pipe or a folder, and a pipe for analytics.jsonl each end with one line" reads_that_never_wait

same_report() {
  "$tundrel" --headless --frames 90 --seed 7 --report "$work/a.json" --data-dir "$work/same-a" &&
  "$tundrel" --headless --frames 90 --seed 7 --report "$work/b.json" --data-dir "$work/same-b" &&
  python3 - "$work/a.json" "$work/b.json" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:])
for run in (a, b):
    for timing in ("frame_ms", "peak_rss_kb"):
        run.pop(timing)
sys.exit(0 if a == b else 1)
PY
}
check "the same seed and flags give the same report" same_report

echo "command line: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
