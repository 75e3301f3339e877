#!/usr/bin/env bash
# Measures the optimised game against its speed goals, one line a figure,
# and writes the figures to build/bench.json. Run by hand: the figures depend
# on the machine, so no test checks them.
#
# Most goals are set against a floor measured in the same run: build/bench/floor
# (bench/floor.cpp), a bare SDL program that opens the same window, loads the
# same fonts and draws twenty cards every frame. Each figure's line names its
# goal, and the floor's own figures come first.
#
# Windows are 540x960 under a virtual X server, drawn by SDL's software
# renderer. The real game gives the start-up time, the CPU figures and the
# memory on the home screen; the playtest driver, in a window where a figure
# needs drawing, gives the rest.
#   ./bench.sh              every figure
#   ./bench.sh --quick      leaves out the 200-level run, which draws every
#                           frame in a window and takes about an hour
#   ./bench.sh --draw       only the floor and the memory and drawing of a 4x5 board
source "$(dirname "$0")/scripts/common.sh"
source "$ROOT/scripts/xvfb.sh"
quick=0 draw_only=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    --draw) draw_only=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
install_missing
build_preset default >/dev/null

game="$ROOT/build/casebook"
playtest="$ROOT/build/playtest"
content="$ROOT/content"
json="$ROOT/build/bench.json"
work=$(mktemp -d)
xpid="" gpid=""
cleanup() {
  [[ -n $gpid ]] && kill "$gpid" 2>/dev/null && wait "$gpid" 2>/dev/null
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null
  [[ -n ${BENCH_KEEP:-} ]] && echo "work folder kept: $work" || rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1280x1280
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
ticks=$(getconf CLK_TCK)

figures=()
# figure NAME VALUE UNIT GOAL at_most|at_least
figure() {
  local name="$1" value="$2" unit="$3" goal="$4" sense="$5" met
  if [[ -z $value ]]; then
    # A run that stopped short gives no figure: a goal not shown to be met.
    printf '%-34s %10s %-4s goal %s %s %-4s missed\n' "$name" "none" "$unit" "${sense/_/ }" "$goal" "$unit"
    figures+=("$(printf '{"name":"%s","value":null,"unit":"%s","goal":%s,"goal_is":"%s","met":false}' \
      "$name" "$unit" "$goal" "$sense")")
    return
  fi
  if [[ $sense == at_most ]]; then
    met=$(awk -v v="$value" -v g="$goal" 'BEGIN { print (v <= g) ? "met" : "missed" }')
    printf '%-34s %10s %-4s goal at most %s %-4s %s\n' "$name" "$value" "$unit" "$goal" "$unit" "$met"
  else
    met=$(awk -v v="$value" -v g="$goal" 'BEGIN { print (v >= g) ? "met" : "missed" }')
    printf '%-34s %10s %-4s goal at least %s %-4s %s\n' "$name" "$value" "$unit" "$goal" "$unit" "$met"
  fi
  figures+=("$(printf '{"name":"%s","value":%s,"unit":"%s","goal":%s,"goal_is":"%s","met":%s}' \
    "$name" "$value" "$unit" "$goal" "$sense" "$([[ $met == met ]] && echo true || echo false)")")
}

# The value of a number in a JSON line: field NAME < LINE
field() { grep -o "\"$1\":[-0-9.e]*" | head -n1 | cut -d: -f2; }
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Runs a playtest script (standard input) on a data folder; answers in $work/answers.
run_playtest() {
  local data="$1"
  shift
  "$playtest" --content "$content" --data-dir "$data" "$@" >"$work/answers" 2>>"$work/playtest.err" || true
}
# The answer to the Nth command that printed one.
answer() { sed -n "${1}p" "$work/answers"; }

# CPU of process $gpid over SECONDS, in per cent of one core.
cpu_percent() {
  local seconds="$1" before after
  before=$(awk '{ print $14 + $15 }' "/proc/$gpid/stat")
  sleep "$seconds"
  after=$(awk '{ print $14 + $15 }' "/proc/$gpid/stat")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}

# Starts the game on a data folder and waits for its first frame. Sets gpid,
# and first_ms to the milliseconds from the start of the process to that frame.
start_game() {
  local data="$1" t0 line stamp
  t0=$EPOCHREALTIME
  "$game" --data-dir "$data" >/dev/null 2>>"$work/game.err" &
  gpid=$!
  first_ms=""
  for _ in $(seq 200); do
    line=$(grep -m1 'First frame presented' "$data/logs/game.log" 2>/dev/null) && break
    sleep 0.05
  done
  [[ -n $line ]] || { echo "the game showed no frame"; cat "$work/game.err"; exit 1; }
  # The log's stamp is local wall time to the millisecond.
  stamp=$(date -d "${line:0:23}" +%s.%N)
  first_ms=$(awk -v a="$t0" -v b="$stamp" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
}
stop_game() {
  kill "$gpid" 2>/dev/null
  wait "$gpid" 2>/dev/null
  gpid=""
}
window_id() { xdotool search --sync --name '^Casebook$' | head -n1; }

# --- The floor: its first frame (median of five after a warm-up run), its
# peak memory and its CPU while it draws at sixty frames a second.
floor="$ROOT/build/bench/floor"
floor_firsts=()
for run in 0 1 2 3 4 5; do
  t0=$EPOCHREALTIME
  "$floor" --content "$content" --seconds 30 >"$work/floor.out" 2>>"$work/floor.err" &
  gpid=$!
  line=""
  for _ in $(seq 200); do
    line=$(grep -m1 '^first frame' "$work/floor.out") && break
    sleep 0.02
  done
  [[ -n $line ]] || { echo "the floor showed no frame"; cat "$work/floor.err"; exit 1; }
  ((run > 0)) && floor_firsts+=("$(awk -v a="$t0" -v b="${line##* }" 'BEGIN { printf "%.0f", (b - a) * 1000 }')")
  if ((run == 0)); then
    sleep 2
    floor_cpu=$(cpu_percent 10)
    floor_rss=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$gpid/status")
  fi
  stop_game
done
floor_first=$(printf '%s\n' "${floor_firsts[@]}" | median)
echo "floor: first frame $floor_first ms, peak $floor_rss MiB, $floor_cpu % of a core"
times() { awk -v a="$1" -v f="$2" 'BEGIN { printf "%.1f", a * f }'; }

# The 99th percentile of the frames drawn whole, from a stats line: none
# unless every one of the COUNT frames asked for was drawn.
#   whole_frames LINE COUNT
whole_frames() {
  [[ $(field drawn <<<"$1") == "$2" ]] && field draw_ms_p99 <<<"$1"
  return 0
}

# --- Memory and drawing on a 4x5 board (level 26 has twenty cards): frames
# drawn whole by the window's renderer, as when nothing of the last is kept.
board_figures() {
  printf 'stats\nstart main 26\nwait 2\nstats\nredraw 120\nstats\n' | run_playtest "$work/board" --window
  board_rss=$(answer 4 | field peak_rss_mib)
  figure peak_rss_board_mib "$board_rss" MiB "$(times "$floor_rss" 2)" at_most
  figure draw_board_ms_p99 "$(whole_frames "$(answer 6)" 120)" ms 4 at_most
}
if ((draw_only)); then
  board_figures
  exit 0
fi

# --- Start-up: a fresh install, five times (one run first to warm the caches).
firsts=()
for run in 0 1 2 3 4 5; do
  start_game "$work/fresh$run"
  ((run > 0)) && firsts+=("$first_ms")
  stop_game
done
figure first_window_ms "$(printf '%s\n' "${firsts[@]}" | median)" ms "$(times "$floor_first" 1.1)" at_most

# --- CPU: the home screen of a player past the first levels, which is still,
# then the same window minimised; the first level's tutorial, whose finger
# moves, for a screen that animates.
printf 'solve 2\nwait 2\n' | run_playtest "$work/home"
# Each start greets this player with an offer whose badge sways: the still
# screen is the home behind it, once it is closed. Where its close button
# lies, and that the home then draws nothing, a windowed playtest run of the
# same save and window size tells.
cp -r "$work/home" "$work/home_check"
printf 'wait 4\nscreen\ntap Close\nwait 4\nstats\nwait 3\nstats\n' | run_playtest "$work/home_check" --window
close_at=$(answer 2 | grep -o '"name":"Close","text":"[^"]*","rect":\[[-0-9.,]*\]' | grep -o '\[.*\]' | tr -d '[]')
still_drawn=$(answer 7 | field drawn || true)
start_game "$work/home"
sleep 4  # the loading cover and the menu's entrance
if [[ -n $close_at ]]; then
  IFS=, read -r cx cy cw ch <<<"$close_at"
  xdotool mousemove --window "$(window_id)" $((cx + cw / 2)) $((cy + ch / 2)) click 1
  sleep 3
fi
if [[ $still_drawn == 0 ]]; then
  figure cpu_idle_pct "$(cpu_percent 10)" % 1 at_most
else
  # A screen that draws is not the still one the goal is about.
  echo "the home screen drew $still_drawn frames in 3 s: no still screen to measure"
  figure cpu_idle_pct "" % 1 at_most
fi
home_rss=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$gpid/status")
xdotool windowminimize "$(window_id)" 2>/dev/null || true
xdotool windowunmap "$(window_id)"
sleep 1
figure cpu_minimised_pct "$(cpu_percent 10)" % 0.5 at_most
stop_game

start_game "$work/tutorial"
# The first tutorial step takes a tap anywhere once its text has been up a
# while; the next one points at a card with a bobbing finger.
sleep 12
xdotool mousemove --window "$(window_id)" 270 480 click 1
sleep 3
figure cpu_animating_pct "$(cpu_percent 10)" % "$(times "$floor_cpu" 0.5)" at_most
stop_game

board_figures

# --- Starting a level from the home screen, in a window: its slowest frame,
# update and drawing both, since the first frames of a board draw every card
# afresh. (The slowest update and the slowest drawing are added: never less
# than the slowest frame took.)
printf 'solve 2\nwait 2\nstats\nstart main 26\nstats\n' | run_playtest "$work/start" --window
started=$(answer 5)
figure level_start_ms "$(awk -v u="$(field frame_ms_max <<<"$started")" -v d="$(field draw_ms_max <<<"$started")" \
  'BEGIN { printf "%.1f", u + d }')" ms 16 at_most

# --- Every content of the menu, from a save past the daily challenge's and
# the town's unlock levels: opening it (its slowest frame, update and drawing
# added, over the frames of the tap and its transition) and its frames drawn
# whole. Each is opened from another tab, and counts only when a node of its
# own is then on screen; the offers that greet each start, which would cover
# the tabs, are turned off. A first run sees each content once, past the
# explanations shown on a first visit, so that what is measured is the
# screen itself. Then the peak memory with only the town, and only the shop,
# opened from a fresh run past the town's unlock level.
printf 'solve 30\nwait 3\noffers off\ntap Tab50\nuntil StoryTutorialOk 5\ntap StoryTutorialOk\nwait 1\ntap Tab60\nwait 3\ntap Tab10\nwait 1\n' |
  run_playtest "$work/contents"
script="" n=0
step() { script+="$1"$'\n'; n=$((n + 1)); }
step "until PlayButton 30"
step "offers off"
step "wait 2"
declare -A opened drawn shown
# name:from:target:marker
for entry in home:Tab30:Tab10:PlayButton shop:Tab10:Tab30:ShopScroll daily:Tab10:Tab20:PrevMonth \
  story:Tab10:Tab50:StoryInfo league:Tab10:Tab60:LeagueInfo town:Tab10:Build:AddPersonButton; do
  IFS=: read -r name from target marker <<<"$entry"
  step "tap $from"
  step "wait 1"
  step "stats"
  step "tap $target"
  step "wait 2"
  step "stats"
  opened[$name]=$n
  step "until $marker 0"
  shown[$name]=$n
  step "redraw 120"
  step "stats"
  drawn[$name]=$n
done
printf '%s' "$script" | run_playtest "$work/contents" --window
for name in home shop daily story league town; do
  o=$(answer "${opened[$name]}") open="" whole=""
  if [[ $(answer "${shown[$name]}") == '{"ok":true'* ]]; then
    open=$(awk -v u="$(field frame_ms_max <<<"$o")" -v d="$(field draw_ms_max <<<"$o")" 'BEGIN { printf "%.1f", u + d }')
    whole=$(whole_frames "$(answer "${drawn[$name]}")" 120)
  else
    echo "the $name screen did not open: $(answer "${shown[$name]}")"
  fi
  figure "open_${name}_ms" "$open" ms 16 at_most
  figure "draw_${name}_ms_p99" "$whole" ms 4 at_most
done
printf 'start main 3\nsolve\nuntil Build 20\noffers off\nwait 1\ntap Build\nwait 3\nuntil AddPersonButton 0\nstats\n' | run_playtest "$work/town" --window
figure peak_rss_town_mib "$([[ $(answer 8) == '{"ok":true'* ]] && answer 9 | field peak_rss_mib)" MiB "$(times "$floor_rss" 2.5)" at_most
printf 'start main 3\nsolve\nuntil PlayButton 20\noffers off\nwait 1\ntap Tab30\nwait 3\nuntil ShopScroll 0\nstats\n' | run_playtest "$work/shop" --window
figure peak_rss_shop_mib "$([[ $(answer 8) == '{"ok":true'* ]] && answer 9 | field peak_rss_mib)" MiB "$(times "$floor_rss" 2.5)" at_most

# --- Twenty levels played on the virtual clock, headless: update and layout
# per frame, and the driver's speed against real time (start-up included).
t0=$EPOCHREALTIME
# The pause lets the menu's first event dialog come up before solving goes on.
printf 'solve 5\nwait 2\nsolve 15\nstats\n' | run_playtest "$work/speed"
t1=$EPOCHREALTIME
figure update_ms_p99 "$(answer 4 | field frame_ms_p99)" ms 1 at_most
frames=$(answer 4 | field frames)
figure playtest_speed_x "$(awk -v f="$frames" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f", f / 60 / (b - a) }')" x 1000 at_least

# --- Memory after 200 levels, drawn in a window.
if ((!quick)); then
  printf 'solve 5\nwait 2\nsolve 195\nstart main 26\nwait 2\nstats\n' | run_playtest "$work/long" --window
  figure peak_rss_200_levels_mib "$(answer 6 | field peak_rss_mib)" MiB "$(awk -v b="$board_rss" 'BEGIN { printf "%.1f", b + 1 }')" at_most
fi

{
  echo "{\"floor\":{\"first_window_ms\":$floor_first,\"peak_rss_mib\":$floor_rss,\"cpu_pct\":$floor_cpu},\"home_screen_peak_rss_mib\":$home_rss,\"figures\":["
  (IFS=$'\n'; echo "${figures[*]}" | sed '$!s/$/,/')
  echo "]}"
} >"$json"
echo "home screen peak memory: $home_rss MiB; figures in $json"
