#!/usr/bin/env bash
# How fingerprint searches grow from one catalog process to four behind one PostgreSQL, with
# every party on cores of its own (taskset): the catalogs, PostgreSQL's backends and wrk. Each
# run also tells the CPU seconds each party used per 1 000 searches, which says who runs out of
# cores first. Every run is bounded; the layout is repeated to see the shared machine's noise.
#   bash bench/catalog/scaling.sh [--seconds N] [--lists N] [--repeat N] [--workers N]
#       [--catalog-cores "0-1 2-3 4-5 6-7"] [--postgres-cores 8-11] [--wrk-cores 12-14]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/bench/catalog"
build="${KORVALEN_BUILD_DIR:-$root/build}"
seconds=10
lists=100000
repeat=3
workers=8
catalog_cores="0-1 2-3 4-5 6-7"
postgres_cores="8-11"
wrk_cores="12-14"
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --lists) lists="$2"; shift 2 ;;
    --repeat) repeat="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --catalog-cores) catalog_cores="$2"; shift 2 ;;
    --postgres-cores) postgres_cores="$2"; shift 2 ;;
    --wrk-cores) wrk_cores="$2"; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--lists N] [--repeat N] [--workers N] [--catalog-cores LIST]" \
        "[--postgres-cores CORES] [--wrk-cores CORES]" >&2; exit 2 ;;
    esac
done
read -r -a cores <<<"$catalog_cores"
[ "${#cores[@]}" -ge 4 ] || { echo "four core sets are needed for the catalogs" >&2; exit 2; }
cmake --build "$build" --target korvalen-catalog --parallel "${KORVALEN_JOBS:-6}" >/dev/null
state="$build/bench/catalog-scaling"
source "$here/common.sh"
start_postgres
postmaster="$(head -n 1 "$(cat "$state/pg/cluster")/data/postmaster.pid")"
# The backends a catalog opens are forked by the postmaster and keep its cores.
for pid in "$postmaster" $(pgrep -P "$postmaster"); do taskset -cp "$postgres_cores" "$pid" >/dev/null; done
psql -q "$url" -v from=1 -v to="$lists" -f "$here/generate.sql"
psql -q "$url" -c "ANALYZE"

# CPU time in clock ticks of the processes given, children that ended included.
ticks() {
    local total=0
    for pid in "$@"; do
        [ -r "/proc/$pid/stat" ] || continue
        total=$((total + $(awk '{ print $14 + $15 + $16 + $17 }' "/proc/$pid/stat")))
    done
    echo "$total"
}
postgres_pids() { echo "$postmaster" $(pgrep -P "$postmaster"); }
# Busy and all clock ticks of the machine's cores so far, of everyone's processes.
machine_ticks() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8 + $9, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }' /proc/stat; }
tick_hz="$(getconf CLK_TCK)"
printf '%-12s %-4s %12s %9s %22s %14s\n' layout run "searches/s" "p99 ms" "CPU ms per 1000: cat pg wrk" \
    "machine busy %"
run() { # name count
    local name="$1" count="$2" i
    for i in $(seq 0 $((count - 1))); do start_catalog $((18570 + i)) "${cores[$i]}" "$workers"; done
    # One wrk a process, one thread and as many connections as the process has workers.
    local wrk_pids=() catalog_before pg_before
    local busy_before all_before
    read -r busy_before all_before < <(machine_ticks)
    catalog_before="$(ticks "${pids[@]}")"
    pg_before="$(ticks $(postgres_pids))"
    for i in $(seq 0 $((count - 1))); do
        LISTS="$lists" taskset -c "$wrk_cores" wrk -t1 -c"$workers" -d"${seconds}s" --latency \
            -s "$here/fingerprint.lua" "http://127.0.0.1:$((18570 + i))" >"$state/$name-$i.txt" 2>&1 &
        wrk_pids+=($!)
    done
    # wrk's own CPU, read just before it ends.
    sleep "$((seconds - 1))"
    local wrk_ticks catalog_ticks pg_ticks
    wrk_ticks="$(ticks "${wrk_pids[@]}")"
    catalog_ticks=$(($(ticks "${pids[@]}") - catalog_before))
    pg_ticks=$(($(ticks $(postgres_pids)) - pg_before))
    local busy_after all_after
    read -r busy_after all_after < <(machine_ticks)
    wait "${wrk_pids[@]}"
    local total=0 worst=0 rps
    for i in $(seq 0 $((count - 1))); do
        rps="$(requests "$state/$name-$i.txt")"
        total=$((total + rps))
        worst="$(awk -v a="$worst" -v b="$(p99 "$state/$name-$i.txt")" 'BEGIN { print (b > a) ? b : a }')"
    done
    per() { awk -v t="$1" -v hz="$tick_hz" -v n="$total" -v s="$seconds" \
        'BEGIN { printf "%.0f", (n > 0 ? t / hz * 1000000 / (n * (s - 1)) : 0) }'; }
    printf '%-12s %-4s %12s %9s %10s %5s %5s %14s\n' "$name" "$3" "$total" "$worst" \
        "$(per "$catalog_ticks")" "$(per "$pg_ticks")" "$(per "$wrk_ticks")" \
        "$(((busy_after - busy_before) * 100 / (all_after - all_before)))"
    stop_catalogs
}
for r in $(seq "$repeat"); do
    run one 1 "$r"
    run four 4 "$r"
done
grep -h "Non-2xx\|Socket errors" "$state"/*.txt || true
