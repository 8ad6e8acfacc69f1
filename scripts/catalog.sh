#!/usr/bin/env bash
# Installs what is missing, builds the skip-list catalog and starts it; for a household:
#   bash scripts/catalog.sh [--port N] [--database URL] [other korvalen-catalog options]
# Without --database the catalog keeps its lists in SQLite in the user's data folder
# (~/.local/share/korvalen-catalog/catalog.db). It prints "Catalog listening on http://...".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVALEN_BUILD_DIR:-$root/build-catalog}"
port=8470
database="${XDG_DATA_HOME:-$HOME/.local/share}/korvalen-catalog/catalog.db"
rest=()
while [ $# -gt 0 ]; do
    case "$1" in
    --port) port="$2"; shift 2 ;;
    --port=*) port="${1#--port=}"; shift ;;
    --database) database="$2"; shift 2 ;;
    --database=*) database="${1#--database=}"; shift ;;
    *) rest+=("$1"); shift ;;
    esac
done
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALEN_BUILD_TESTS=OFF \
    -DKORVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target korvalen-catalog --parallel "${KORVALEN_JOBS:-$(nproc)}" >/dev/null
case "$database" in
postgres://* | postgresql://*) ;;
*) mkdir -p "$(dirname "$database")" ;;
esac
exec "$build/catalog/korvalen-catalog" serve --port "$port" --database "$database" "${rest[@]}"
