#!/usr/bin/env bash
# A private PulseAudio server with one null sink, for tests that capture what
# the clock plays. Everything lives in DIR: the server's socket, its home,
# runtime and state folders, a client configuration and a cookie, its log and
# its process id. The user's own sound server is never touched.
#
#   pulse-null-sink.sh start DIR [OWNER_PID] [SINK]
#       Starts the server (sink SINK, default "capture", 44.1 kHz stereo) and
#       waits until it answers; prints the client environment as VAR=value
#       lines. When OWNER_PID is given, a watcher stops the server as soon as
#       that process is gone, so a test that crashes leaves nothing running.
#   pulse-null-sink.sh env DIR
#       Prints the client environment (PULSE_SERVER, PULSE_CLIENTCONFIG,
#       PULSE_COOKIE) as VAR=value lines, for `export $(... env DIR)`.
#   pulse-null-sink.sh stop DIR
#       Stops the server and its watcher and waits until they have gone.
#       Safe to run when nothing is running, also on a server held by SIGSTOP.
#
# Record the sink with:
#   parec --device=SINK.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20
# An idle null sink renders about 2 s ahead: let the recorder run 2.5 s before
# the sound that is to be measured.
set -euo pipefail

usage() {
    echo "usage: $0 start DIR [OWNER_PID] [SINK] | env DIR | stop DIR" >&2
    exit 2
}

[ $# -ge 2 ] || usage
command=$1
dir=$2

print_env() {
    echo "PULSE_SERVER=unix:$dir/native"
    echo "PULSE_CLIENTCONFIG=$dir/client.conf"
    echo "PULSE_COOKIE=$dir/cookie"
}

# True while the process runs (a zombie waiting to be reaped has gone).
running() {
    local pid=$1 state
    [ -n "$pid" ] || return 1
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

stop_pid_file() {
    local file=$1 pid
    [ -f "$file" ] || return 0
    pid=$(cat "$file")
    if running "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        # A stopped process only acts on SIGTERM once it runs again.
        kill -CONT "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            running "$pid" || break
            sleep 0.1
        done
        if running "$pid"; then
            kill -KILL "$pid" 2>/dev/null || true
            for _ in $(seq 20); do
                running "$pid" || break
                sleep 0.1
            done
        fi
    fi
    rm -f "$file"
}

case $command in
start)
    owner=${3:-}
    sink=${4:-capture}
    dir=$(mkdir -p "$dir" && cd "$dir" && pwd)
    mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
    chmod 700 "$dir/runtime"
    printf 'autospawn = no\n' >"$dir/client.conf"
    [ -s "$dir/cookie" ] || head -c 256 /dev/urandom >"$dir/cookie"
    if [ -f "$dir/pulseaudio.pid" ] && running "$(cat "$dir/pulseaudio.pid")"; then
        echo "$0: a server already runs in $dir" >&2
        exit 1
    fi

    # -n: none of the system's default modules; the sink and the socket are
    # all there is. D-Bus is kept out so that the server cannot meet another.
    env -u DBUS_SESSION_BUS_ADDRESS -u PULSE_SERVER \
        HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_RUNTIME_DIR="$dir/runtime" \
        PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
        DBUS_SESSION_BUS_ADDRESS=disabled: \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=false \
        --log-target=stderr --log-level=error \
        -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        -L "module-null-sink sink_name=$sink rate=44100 channels=2 norewinds=1" \
        </dev/null >"$dir/pulseaudio.log" 2>&1 &
    server=$!
    echo "$server" >"$dir/pulseaudio.pid"

    if [ -n "$owner" ]; then
        (
            while running "$owner" && running "$server"; do sleep 0.5; done
            kill -CONT "$server" 2>/dev/null || true
            kill -TERM "$server" 2>/dev/null || true
        ) </dev/null >/dev/null 2>&1 &
        echo $! >"$dir/watcher.pid"
    fi

    for _ in $(seq 100); do
        if ! running "$server"; then
            echo "$0: PulseAudio did not start:" >&2
            cat "$dir/pulseaudio.log" >&2
            stop_pid_file "$dir/watcher.pid"
            exit 1
        fi
        if PULSE_CLIENTCONFIG="$dir/client.conf" PULSE_COOKIE="$dir/cookie" \
            pactl --server="unix:$dir/native" info >/dev/null 2>&1; then
            print_env
            exit 0
        fi
        sleep 0.1
    done
    echo "$0: PulseAudio did not answer within 10 s" >&2
    stop_pid_file "$dir/watcher.pid"
    stop_pid_file "$dir/pulseaudio.pid"
    exit 1
    ;;
env)
    dir=$(cd "$dir" && pwd)
    print_env
    ;;
stop)
    [ -d "$dir" ] || exit 0
    stop_pid_file "$dir/watcher.pid"
    stop_pid_file "$dir/pulseaudio.pid"
    ;;
*)
    usage
    ;;
esac
