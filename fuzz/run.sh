#!/usr/bin/env bash
# Runs the document fuzz targets for a while each (default 30 s), starting from the
# committed corpus. New inputs go to a scratch folder, never into the repository;
# a crash leaves its input in the scratch folder and ends the script with an error.
#   fuzz/run.sh [seconds] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build="${2:-build-fuzz}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  local target="$1" seeds="$2"
  mkdir -p "$work/$target"
  "$build/fuzz/$target" -dict=fuzz/document.dict -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$work/" -print_final_stats=1 "$work/$target" "$seeds" 2>&1 | tail -n 8
}

run fuzz_document tests/data/document_corpus
run fuzz_document_members fuzz/members_seeds
if compgen -G "$work/crash-*" >/dev/null || compgen -G "$work/leak-*" >/dev/null ||
   compgen -G "$work/timeout-*" >/dev/null || compgen -G "$work/oom-*" >/dev/null; then
  mkdir -p fuzz-findings && cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* fuzz-findings/ 2>/dev/null || true
  echo "fuzzing found a failure; inputs copied to fuzz-findings/" >&2
  exit 1
fi
