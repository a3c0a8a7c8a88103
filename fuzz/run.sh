#!/usr/bin/env bash
# Runs each document fuzz target for a while (default 30 s) from the committed corpus.
# New inputs go to a scratch folder, never into the repository. A failure (crash,
# leak, timeout, out of memory) copies its input to fuzz-findings/ and ends with 1.
#   fuzz/run.sh [seconds] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build="${2:-build-fuzz}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=0
run() {
  local target="$1" seeds="$2"
  mkdir -p "$work/$target"
  if ! "$build/fuzz/$target" -dict=fuzz/document.dict -max_total_time="$seconds" -timeout=10 \
       -artifact_prefix="$work/findings-" -print_final_stats=1 "$work/$target" "$seeds" \
       >"$work/$target.log" 2>&1; then
    failed=1
    cat "$work/$target.log" >&2
  fi
  echo "$target: $(grep -E '^Done [0-9]+ runs' "$work/$target.log" || echo 'did not finish')"
}

run fuzz_document tests/data/document_corpus
run fuzz_document_members fuzz/members_seeds
if [ "$failed" = 1 ]; then
  mkdir -p fuzz-findings
  cp "$work"/findings-* fuzz-findings/ 2>/dev/null || true
  echo "fuzzing found a failure; its inputs are in fuzz-findings/" >&2
  exit 1
fi
