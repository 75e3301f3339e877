#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
# Arguments go to the game (try --help).
source "$(dirname "$0")/scripts/common.sh"
install_missing
build_preset default
exec "$ROOT/build/casebook" "$@"
