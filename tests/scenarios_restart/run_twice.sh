#!/usr/bin/env bash
# Runs two scripts one after the other on one fresh data folder, the game
# closed between them; the first run's answers are dropped. Arguments:
#   run_twice.sh PLAYTEST CONTENT FIRST SECOND [FIRST_OPTION...] [-- SECOND_OPTION...]
playtest=$1 content=$2 first=$3 second=$4
shift 4
firstOptions=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  firstOptions+=("$1")
  shift
done
[ $# -gt 0 ] && shift
d=$(mktemp -d) || exit 1
"$playtest" --content "$content" --data-dir "$d" "${firstOptions[@]}" "$first" >/dev/null &&
  "$playtest" --content "$content" --data-dir "$d" "$@" "$second"
r=$?
rm -rf "$d"
exit $r
