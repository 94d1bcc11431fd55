# Sourced by the benchmark scripts: a work folder and a runtime folder that go at exit, and
# start_xvfb <name>, which starts an Xvfb of its own on a free display and sets `display` to its
# name. Each server is started under the command in the array `xvfb_launcher`, if one is set (the
# benchmark pins it to its CPUs). Call start_xvfb in the sourcing shell, not in a command
# substitution, so that the cleanup knows the server's process.
work="$(mktemp -d)"
xvfb_pids=()
cleanup_xvfb() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup_xvfb EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_xvfb() {
  local fifo="$work/display-$1"
  mkfifo "$fifo"
  ${xvfb_launcher[@]+"${xvfb_launcher[@]}"} Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$fifo" >"$work/xvfb-$1.log" 2>&1 &
  xvfb_pids+=($!)
  read -r -t 10 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
  display=":$display"
}
