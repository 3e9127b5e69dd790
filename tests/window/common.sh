# What the scripts that run the real program share. They set $scratch, where the program's log is game.log.

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/game.log" >&2 2>/dev/null || true
  exit 1
}

# eventually WHAT COMMAND...: runs the command until it succeeds, and fails with WHAT after a minute.
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.05
  done
}
