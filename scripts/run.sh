#!/usr/bin/env bash
# Builds the suite (installing what is missing first) and starts the launcher in the default
# working folder, ~/Tolm (TOLM_HOME), whose Data folder it sets up on first start.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TOLM_BUILD:-$ROOT/build}"
"$ROOT/scripts/setup.sh" tolm_suite
HOME_DIR="${TOLM_HOME:-$HOME/Tolm}"
mkdir -p "$HOME_DIR"
cd "$HOME_DIR"
LAUNCHER="$BUILD/tree/Tolm/Tolm"
if [ ! -x "$LAUNCHER" ]; then
  echo "The launcher is not part of this build yet." >&2
  exit 1
fi
exec "$LAUNCHER" "$@"
