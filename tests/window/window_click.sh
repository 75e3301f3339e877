#!/usr/bin/env bash
# A real window on a virtual X server takes a mouse click as a touch: starts
# Xvfb, opens window_check and clicks its button with xdotool.
#   window_click.sh WINDOW_CHECK CONTENT_DIR
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
check="$1" content="$2"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
  echo "Xvfb or xdotool is missing"
  exit 77
}
work=$(mktemp -d)
xpid="" gpid=""
cleanup() {
  [[ -n $gpid ]] && kill "$gpid" 2>/dev/null
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1024x1024

"$check" "$content" >"$work/out" 2>"$work/err" &
gpid=$!
# Slow under the sanitizers and a busy machine: up to 30 s.
for _ in $(seq 300); do
  grep -q '^click ' "$work/out" && break
  kill -0 "$gpid" 2>/dev/null || break
  sleep 0.1
done
read -r _ x y < <(grep '^click ' "$work/out") || { echo "no window"; cat "$work/err"; exit 1; }
window=$(xdotool search --sync --name "Casebook window check" | head -n1)
xdotool mousemove --window "$window" "$x" "$y" click 1
wait "$gpid"
code=$?
gpid=""
if [[ $code -eq 2 ]]; then
  echo "the click did not reach the button"
elif [[ $code -ne 0 ]]; then
  echo "window_check failed (exit $code)"
  cat "$work/err"
fi
exit "$code"
