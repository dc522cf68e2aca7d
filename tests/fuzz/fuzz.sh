#!/bin/sh
# Runs the fuzz targets one after another, each for the given number of seconds (default 600), niced and as a
# single process (the log in build-fuzz/log/<target>.log), from a fuzz build:
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCHEMIE_FUZZ=ON
#   cmake --build build-fuzz --target fuzz
#   tests/fuzz/fuzz.sh 600 [TARGET...]
# New inputs go to build-fuzz/corpus/<target> (the seeds in tests/fuzz/corpus stay as they are); a crash is
# written to build-fuzz/crash/<target>/. Save it under tests/fuzz/reproducers/<target>/ once it is fixed.
set -eu
cd "$(dirname "$0")/../.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=${*:-$(sed -n 's/^set(FUZZ_CILE \(.*\))$/\1/p' tests/fuzz/CMakeLists.txt)}
mkdir -p build-fuzz/log
for target in $targets; do
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crash/$target"
    log="build-fuzz/log/$target.log"
    nice -n 10 "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crash/$target/" \
        "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1 || echo "$target: FAULT, see $log"
    echo "$target: $(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$log" | tr '\n' ' ')"
done
