#!/usr/bin/env bash
# Starts or stops the private PostgreSQL of the catalog's tests:
#   catalog-test-postgres.sh start STATE_DIR    (writes STATE_DIR/url)
#   catalog-test-postgres.sh stop STATE_DIR
# The cluster lives in a temporary folder, listens on 127.0.0.1 on a free port from 55433 and
# on a socket in its folder. PostgreSQL refuses to run as root: then it runs as nobody.
set -euo pipefail
action="$1"
state="$2"
bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)"

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    else
        "$@"
    fi
}

case "$action" in
start)
    mkdir -p "$state"
    if [ -f "$state/cluster" ]; then
        bash "$0" stop "$state" || true
    fi
    cluster="$(mktemp -d /tmp/korvalen-catalog-pg.XXXXXX)"
    chmod 755 "$cluster"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$cluster"
    echo "$cluster" > "$state/cluster"
    cd "$cluster"
    as_owner "$bin/initdb" -D "$cluster/data" -U catalog --auth=trust -E UTF8 --no-locale >"$cluster/initdb.log" 2>&1 \
        || { cat "$cluster/initdb.log"; exit 1; }
    for port in $(seq 55433 55533); do
        if as_owner "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 30 \
            -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c max_connections=200 -c fsync=off" \
            start >/dev/null 2>&1; then
            echo "postgresql://catalog@127.0.0.1:$port/postgres" > "$state/url"
            echo "PostgreSQL for the catalog's tests on port $port"
            exit 0
        fi
    done
    cat "$cluster/server.log"
    exit 1
    ;;
stop)
    [ -f "$state/cluster" ] || exit 0
    cluster="$(cat "$state/cluster")"
    if [ -d "$cluster/data" ]; then
        as_owner "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    case "$cluster" in /tmp/korvalen-catalog-pg.*) rm -rf "$cluster" ;; esac
    rm -f "$state/cluster" "$state/url"
    ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
