# Sourced after xvfb-servers.sh: start_screen_reader_bus starts a private D-Bus session, the
# accessibility bus on it and tests/bench/listener.py, under the command in `xvfb_launcher`, and
# exports what a Qt program needs to serve them; stop_screen_reader_bus ends them (else they go
# with the X servers at exit) and takes the exports back.
bus_pids=()
start_screen_reader_bus() {
  local fifo="$work/session-bus"
  mkfifo "$fifo"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" >"$work/dbus.log" 2>&1 &
  xvfb_pids+=($!)
  bus_pids+=($!)
  read -r -t 10 DBUS_SESSION_BUS_ADDRESS <"$fifo" || { echo "dbus-daemon did not start" >&2; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS
  local launcher
  for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher ""; do
    [ -x "$launcher" ] && break
  done
  [ -n "$launcher" ] || { echo "at-spi-bus-launcher not found (install at-spi2-core)" >&2; exit 1; }
  "$launcher" --launch-immediately --a11y=1 >"$work/at-spi.log" 2>&1 &
  xvfb_pids+=($!)
  bus_pids+=($!)
  local listening="$work/listening"
  mkfifo "$listening"
  ${xvfb_launcher[@]+"${xvfb_launcher[@]}"} /usr/bin/python3 \
    "$(dirname "${BASH_SOURCE[0]}")/listener.py" >"$listening" 2>"$work/listener.log" &
  xvfb_pids+=($!)
  bus_pids+=($!)
  local line
  read -r -t 20 line <"$listening" || { echo "the listener did not start" >&2; exit 1; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

stop_screen_reader_bus() {
  for pid in "${bus_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  bus_pids=()
  unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}
