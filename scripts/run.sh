#!/usr/bin/env bash
# Opens the window when there is one, else prints an example chord.
set -euo pipefail
build=${1:-build}
if [ -x "$build/quivanto" ]; then
  exec "$build/quivanto"
fi
exec "$build/quivanto-print" 'Abm/G7'
