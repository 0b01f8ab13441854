#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
install_missing
build_project
ctest --test-dir build --output-on-failure -j"$(nproc)"
