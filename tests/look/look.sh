#!/usr/bin/env bash
# Runs a look walk in one language on a fresh data folder:
#   look.sh PLAYTEST CONTENT_DIR SIZE LANGUAGE SCRIPT [NOW] [debug]
# LANGUAGE is en or es; it is set as the language preference the settings write.
# NOW ("2027-02-10 10:00:00") sets the clock, for a walk inside an event (""
# for the real time); "debug" runs the game as a debug build.
set -euo pipefail
playtest="$1" content="$2" size="$3" language="$4" script="$5" now="${6:-}" debug="${7:-}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
case "$language" in
  en) code=10 ;;
  es) code=34 ;;
  *) echo "unknown language $language"; exit 2 ;;
esac
printf '{"PrefKey_ActiveLanguage": %s}\n' "$code" >"$data/preferences.json"
clock=()
[ -n "$now" ] && clock=(--now "$now")
[ "$debug" = debug ] && clock+=(--debug)
"$playtest" --content "$content" --data-dir "$data" --size "$size" "${clock[@]}" "$script" >"$data/answers.txt" || {
  # Show the commands that failed and what they found.
  grep -n '"ok":false' "$data/answers.txt"
  exit 1
}
