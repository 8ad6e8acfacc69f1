# What the catalog's load benchmarks share, sourced by them with root, build and state set: a
# private PostgreSQL with a database for the generated lists, catalog processes started and
# stopped, and the figures of a wrk run.
catalog="$build/catalog/korvalen-catalog"
mkdir -p "$state"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    bash "$root/scripts/catalog-test-postgres.sh" stop "$state/pg"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Sets admin and url, the latter an empty, migrated database with the benchmark's account.
start_postgres() {
    bash "$root/scripts/catalog-test-postgres.sh" start "$state/pg" >/dev/null
    admin="$(cat "$state/pg/url")"
    url="${admin%/*}/catalog_bench"
    psql -q "$admin" -c "DROP DATABASE IF EXISTS catalog_bench" -c "CREATE DATABASE catalog_bench"
    "$catalog" migrate --database "$url" >/dev/null
    echo "load benchmark password" | "$catalog" account add bench --password-stdin --database "$url" >/dev/null
}

start_catalog() { # port [cores [threads]]
    local pin=()
    [ -n "${2:-}" ] && pin=(taskset -c "$2")
    "${pin[@]}" "$catalog" serve --port "$1" --database "$url" --requests-per-second 1000000 \
        --account-writes-per-hour 1000000 --threads "${3:-32}" >"$state/catalog-$1.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        curl -sf "http://127.0.0.1:$1/v1/health" >/dev/null && return 0
        sleep 0.1
    done
    echo "the catalog on port $1 did not start" >&2
    exit 1
}
stop_catalogs() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
}
# Requests a second, and the p99 in ms, of one wrk run's output.
requests() { awk '/Requests\/sec/ { printf "%.0f", $2 }' "$1"; }
p99() {
    awk '/ 99%/ { v = $2; if (v ~ /us$/) { sub(/us/, "", v); v /= 1000 }
                  else if (v ~ /ms$/) { sub(/ms/, "", v) } else if (v ~ /s$/) { sub(/s/, "", v); v *= 1000 }
                  printf "%.2f", v }' "$1"
}
figures() { echo "$(requests "$1") $(p99 "$1")"; }
