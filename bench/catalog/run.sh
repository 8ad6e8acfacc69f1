#!/usr/bin/env bash
# Load benchmark of the catalog on loopback, with wrk: fingerprint searches on one process and
# on four behind one PostgreSQL, title searches, and publishing under load, at 10 000, 100 000
# and 1 000 000 generated lists. Every step runs a bounded time.
#   bash bench/catalog/run.sh [--seconds N] [--sizes "10000 100000 1000000"]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/bench/catalog"
build="${KORVALEN_BUILD_DIR:-$root/build}"
seconds=10
sizes="10000 100000 1000000"
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--sizes LIST]" >&2; exit 2 ;;
    esac
done
bash "$root/scripts/install-deps.sh" --bench
cmake --build "$build" --target korvalen-catalog --parallel "${KORVALEN_JOBS:-6}" >/dev/null
state="$build/bench/catalog"
source "$here/common.sh"
start_postgres
token="$("$catalog" token create bench --database "$url")"

# As many connections as a process has worker threads (32): each holds one while it is open.
wrk_pin=()
load() { # name port script [connections]
    LISTS="$lists" TOKEN="$token" "${wrk_pin[@]}" wrk -t4 -c"${4:-32}" -d"${seconds}s" --latency -s "$here/$3" \
        "http://127.0.0.1:$2" >"$state/$1.txt" 2>&1
}

base=18470
printf '%-9s %-28s %12s %10s\n' lists test "requests/s" "p99 ms"
done_lists=0
for lists in $sizes; do
    psql -q "$url" -v from=$((done_lists + 1)) -v to="$lists" -f "$here/generate.sql"
    psql -q "$url" -c "ANALYZE"
    done_lists=$lists

    start_catalog $base
    load "fp-one-$lists" $base fingerprint.lua
    read -r rps p99 < <(figures "$state/fp-one-$lists.txt")
    printf '%-9s %-28s %12s %10s\n' "$lists" "fingerprint, 1 process" "$rps" "$p99"
    # Below saturation: the latency a player sees.
    load "fp-one-light-$lists" $base fingerprint.lua 8
    read -r rps p99 < <(figures "$state/fp-one-light-$lists.txt")
    printf '%-9s %-28s %12s %10s\n' "$lists" "fingerprint, 1 process, 8 c." "$rps" "$p99"
    load "title-$lists" $base title.lua
    read -r rps p99 < <(figures "$state/title-$lists.txt")
    printf '%-9s %-28s %12s %10s\n' "$lists" "title, 1 process" "$rps" "$p99"
    stop_catalogs

    for i in 1 2 3; do start_catalog $((base + i)); done
    start_catalog $base
    loads=()
    for i in 0 1 2 3; do
        load "fp-four-$lists-$i" $((base + i)) fingerprint.lua 32 &
        loads+=($!)
    done
    wait "${loads[@]}"
    total=0
    worst=0
    for i in 0 1 2 3; do
        read -r rps p99 < <(figures "$state/fp-four-$lists-$i.txt")
        total=$((total + rps))
        worst=$(awk -v a="$worst" -v b="$p99" 'BEGIN { print (b > a) ? b : a }')
    done
    printf '%-9s %-28s %12s %10s\n' "$lists" "fingerprint, 4 processes" "$total" "$worst"
    stop_catalogs

    # Each process on two cores of its own (8 workers), wrk on others: how processes add up
    # when they do not share cores; PostgreSQL runs where it likes.
    if [ "$(nproc)" -ge 12 ]; then
        wrk_pin=(taskset -c "8-$(( $(nproc) - 1 ))")
        start_catalog $base 0,1 8
        load "fp-pinned-one-$lists" $base fingerprint.lua 8
        read -r rps p99 < <(figures "$state/fp-pinned-one-$lists.txt")
        printf '%-9s %-28s %12s %10s\n' "$lists" "fingerprint, 1 on 2 cores" "$rps" "$p99"
        stop_catalogs
        for i in 0 1 2 3; do start_catalog $((base + i)) "$((2 * i)),$((2 * i + 1))" 8; done
        loads=()
        for i in 0 1 2 3; do
            load "fp-pinned-four-$lists-$i" $((base + i)) fingerprint.lua 8 &
            loads+=($!)
        done
        wait "${loads[@]}"
        total=0
        worst=0
        for i in 0 1 2 3; do
            read -r rps p99 < <(figures "$state/fp-pinned-four-$lists-$i.txt")
            total=$((total + rps))
            worst=$(awk -v a="$worst" -v b="$p99" 'BEGIN { print (b > a) ? b : a }')
        done
        printf '%-9s %-28s %12s %10s\n' "$lists" "fingerprint, 4 on 2 cores each" "$total" "$worst"
        stop_catalogs
        wrk_pin=()
    fi
done

# Publishing while one process serves fingerprint searches.
start_catalog $base
load "fp-during-publish" $base fingerprint.lua 28 &
search=$!
load "publish" $base publish.lua 4
wait $search
read -r rps p99 < <(figures "$state/fp-during-publish.txt")
printf '%-9s %-28s %12s %10s\n' "$done_lists" "fingerprint, while publishing" "$rps" "$p99"
read -r rps p99 < <(figures "$state/publish.txt")
printf '%-9s %-28s %12s %10s\n' "$done_lists" "publish (20 segments)" "$rps" "$p99"
grep -h "Non-2xx" "$state"/*.txt || true
