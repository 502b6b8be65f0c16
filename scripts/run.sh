#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then starts the import program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/apps/VornixIdfBoardsmith "$@"
