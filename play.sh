#!/usr/bin/env bash
# Builds the game and starts it in a window. The first run installs the Debian
# packages deps.txt lists that are missing, then configures and builds the
# optimised "default" preset into build/; later runs rebuild only what changed.
# Arguments go to the game; --help and --version answer at once, unbuilt.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"

version() { sed -n 's/^project(Casebook VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"; }

for arg in "$@"; do
  case "$arg" in
    -h | --help)
      cat <<EOF
Usage: ./play.sh [OPTIONS]
Builds Casebook (build/casebook; the first run installs the packages it needs)
and starts it in a portrait window. Close the window, or press Escape on the
home screen and choose Leave, to quit; your progress is kept.

Options (passed to the game):
  -h,--help          This help
  --version          The game's version
  --data-dir DIR     Data folder (default: \$XDG_DATA_HOME/casebook)
  --content DIR      Content folder (default: found beside the program)
  --size WxH         Window size in pixels, such as 540x960
  --debug            Developer tools: the options panel on F1 and the cheat keys
  --liveops-samples  With --debug: the live-ops samples, on their own data folder
EOF
      exit 0
      ;;
    --version)
      echo "casebook $(version)"
      exit 0
      ;;
  esac
done

# Without a display there is nowhere to open the window: say so before building.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${SDL_VIDEODRIVER:-}" ]]; then
  echo "play.sh: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi

source "$ROOT/scripts/common.sh"
install_missing
build_preset default
exec "$ROOT/build/casebook" "$@"
