#!/bin/sh
# One bounded libFuzzer run: HARNESS for FUZZ_SECONDS (default 60) from its seeds and the kept
# inputs; any finding (crash, sanitizer report, leak, time-out, memory limit) fails the run and
# is left in WORK/findings/. New inputs collect in WORK/corpus/ for the next run.
# usage: run-fuzzer.sh HARNESS WORK DICTIONARY INPUT_FOLDER...
set -u
harness=$1
work=$2
dictionary=$3
shift 3
name=$(basename "$harness")
seconds=${FUZZ_SECONDS:-60}

mkdir -p "$work/corpus" "$work/findings"
rm -f "$work/findings/"*
set -- "$work/corpus" "$@"
[ -f "$dictionary" ] && set -- "-dict=$dictionary" "$@"

# Qt leaves memory to be freed later after most inputs, so a leak check after each input would
# scan the heap every time: leaks are looked for once, when the run ends (and fail it).
# libFuzzer stops by itself; the outer time-out only guards against a process that cannot end.
QT_QPA_PLATFORM=offscreen timeout $((seconds + 300)) "$harness" -max_total_time="$seconds" \
    -rss_limit_mb=2048 -timeout=10 -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$work/findings/" "$@" >"$work/fuzz.log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log")
corpus=$(ls "$work/corpus" | wc -l)
if [ "$status" -ne 0 ] || [ -n "$(ls "$work/findings")" ]; then
    tail -n 80 "$work/fuzz.log"
    echo "$name: FINDING after ${runs:-?} runs (exit $status), kept in $work/findings/:"
    ls -l "$work/findings"
    exit 1
fi
echo "$name: ${runs:-?} runs in ${seconds} s, corpus of $corpus new inputs, no finding"
