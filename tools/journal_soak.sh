#!/usr/bin/env bash
# The journal crash test for longer: RUNS rounds (default 5000) of a child
# killed at a random moment while editing, each journal checked against the
# state its records made. Builds nothing; run ./test.sh or tools/setup.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
CARAVAN_CRASH_RUNS=${1:-5000} QT_QPA_PLATFORM=offscreen \
  build/bin/caravan_model_tests --gtest_filter='EditJournalCrash.*'
