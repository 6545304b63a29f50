#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on the sample campaign.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/bin/caravan "$@"
