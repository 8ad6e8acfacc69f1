# Sourced by the project's scripts with their arguments: for --help or -h, prints the comment at
# the top of the script (what it does and how it is called) and ends it.
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit 0
fi
