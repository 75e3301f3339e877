# A virtual X server for real windows without a display, the one way the
# scripts and the soak's windowed run (tests/soak/xserver.py) start it.
#   source scripts/xvfb.sh; start_xvfb WORK_DIR SIZE   (SIZE as WIDTHxHEIGHT)
# Starts Xvfb on a free display, keeps its pid in $xpid (the caller kills it)
# and exports DISPLAY, SDL's drivers and the sanitizer's leak setting for it.
# Exits 1 when it does not start.
#   bash scripts/xvfb.sh SIZE
# Becomes Xvfb itself and writes its display number on standard output.

# Xvfb picks a free display and writes its number to standard output.
run_xvfb() { exec Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp; }

start_xvfb() {
  local work="$1" size="$2"
  (run_xvfb "$size") >"$work/display" 2>"$work/xvfb.log" &
  xpid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  # The system's window libraries (X11, D-Bus, GL) keep small allocations until
  # exit; a sanitizer build would report them as the game's leaks.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then run_xvfb "$1"; fi
