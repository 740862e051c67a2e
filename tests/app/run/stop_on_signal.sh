#!/usr/bin/env bash
# stop_on_signal.sh GAME SIGNAL DATA: starts a headless run with no frame count, waits until it
# has reached the opening window, sends the signal and checks that the run ended as a quit does.
set -uo pipefail
game=$1 signal=$2 data=$3
rm -rf "$data" && mkdir -p "$data"
log="$data/stderr.txt"
"$game" --headless --data "$data/save" 2>"$log" >/dev/null &
pid=$!
for _ in $(seq 600); do
  grep -q "OnStartupWindowFinished" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "OnStartupWindowFinished" "$log" || { echo "never reached the opening window"; cat "$log"; kill -KILL "$pid"; exit 1; }
kill "-$signal" "$pid"
wait "$pid"
status=$?
fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
notices=$(grep -c "No display: running headless at real-time pace until the game quits. Stop it with Ctrl+C (SIGINT) or SIGTERM; --frames N stops after N frames; for a window, run it under xvfb-run (xvfb-run -a bash scripts/run-game.sh)." "$log")
[ "$notices" -eq 1 ] || { echo "headless notice printed $notices times"; fail=1; }
grep -Eq "Stopping on signal (2|15): saving and quitting." "$log" || { echo "no word of the stop"; fail=1; }
[ -f "$data/save/playerprefs.json" ] || { echo "preferences not saved"; fail=1; }
[ "$fail" -eq 0 ] || tail -20 "$log"
exit "$fail"
