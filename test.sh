#!/usr/bin/env bash
# Installs what is missing, builds and runs every test with no display or
# sound device.
#   ./test.sh             optimised build in build/
#   ./test.sh --sanitize  AddressSanitizer and UBSan in build-sanitize/
#   ./test.sh --soak      also the long reliability runs (tests/soak/soak.py);
#                         the long random-touch runs go to the sanitizer build
source "$(dirname "$0")/scripts/common.sh"
preset=default
soak=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) preset=sanitize ;;
    --soak) soak=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
install_missing
build_preset "$preset"
dir="$ROOT/build"
[[ $preset == sanitize ]] && dir="$ROOT/build-sanitize"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
label_args=()
((soak)) || label_args=(-LE soak)
ctest --test-dir "$dir" --output-on-failure -j "${CASEBOOK_JOBS:-$(nproc)}" "${label_args[@]}"
if ((soak)) && [[ $preset == default ]]; then
  build_preset sanitize
  ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -L soak
fi
