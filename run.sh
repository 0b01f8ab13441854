#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
install_missing
build_project co2calc
exec ./build/co2calc
