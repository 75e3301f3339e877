#!/bin/sh
# Runs the first script until the line marked "# KILLED HERE" has been
# reached, kills the game with SIGKILL (no pause, no save), then runs the
# second script on the same data folder. Arguments: playtest, content,
# first script, second script, the first run's --now, the second's.
playtest=$1 content=$2 first=$3 second=$4 nowA=$5 nowB=$6
d=$(mktemp -d) || exit 1
out=$d/first.out
: >"$out"
# The answers the first run gives before the kill: one per command line.
need=$(sed -n '/# KILLED HERE/q;p' "$first" | grep -cv '^[[:space:]]*\(#.*\)\?$')
"$playtest" --content "$content" --data-dir "$d/data" --now "$nowA" "$first" >"$out" 2>/dev/null &
pid=$!
i=0
while [ "$(wc -l <"$out")" -lt "$need" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then echo "first run ended early"; cat "$out"; rm -rf "$d"; exit 1; fi
  i=$((i + 1)); [ $i -gt 1200 ] && { echo "first run timed out"; kill -9 "$pid"; rm -rf "$d"; exit 1; }
  sleep 0.1
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
if grep -q '"ok":false' "$out"; then echo "first run failed"; cat "$out"; rm -rf "$d"; exit 1; fi
"$playtest" --content "$content" --data-dir "$d/data" --now "$nowB" "$second"
r=$?
rm -rf "$d"
exit $r
