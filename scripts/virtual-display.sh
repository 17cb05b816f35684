# Sourced by the scripts that need an X display of their own.
# start_virtual_display: starts a private Xvfb screen of 1280 x 720 and exports its
# DISPLAY; `xvfb_pid` holds the server's process for the caller's clean-up.
start_virtual_display() {
  local display_file
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.1; done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
}
