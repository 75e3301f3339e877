# Shared by bench.sh and tests/window/window_click.sh: a virtual X server for
# real windows without a display.
#   start_xvfb WORK_DIR SIZE   (SIZE as WIDTHxHEIGHT)
# Starts Xvfb on a free display, keeps its pid in $xpid (the caller kills it)
# and exports DISPLAY and SDL's drivers for it. Exits 1 when it does not start.
start_xvfb() {
  local work="$1" size="$2"
  # Xvfb picks a free display and writes its number.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xpid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}
