"""Sound: a private PulseAudio server with a null sink, and a recorder on the
sink's monitor that notes when each piece of sound arrived."""

import array
import os
import subprocess
import threading
import time

from .processes import HarnessError, base_environment, spawn, stop_process, wait_until

# The server itself is started by the shell tool that the C++ sound tests use as well.
PULSE_TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "pulse-null-sink.sh")


class Sound:
    """One stretch of sound heard at the sink."""

    def __init__(self, start, seconds, frequency, samples):
        self.start = start          # wall-clock time of its first sample at the sink
        self.seconds = seconds
        self.frequency = frequency
        self.samples = samples

    def __repr__(self):
        return f"<sound at {self.start:.3f}: {self.seconds:.3f} s, {self.frequency:.0f} Hz>"


class SoundSink:
    """A private PulseAudio server with a null sink and a recorder on the sink's
    monitor. Until it is started, its environment points a client at a socket
    that nobody listens on, so that the client's sounds go nowhere."""

    RATE = 44100
    LOUD = 1500            # sample magnitude that counts as sound, far above any noise
    GAP = 0.05             # silences shorter than this do not split a sound
    SINK = "capture"

    def __init__(self, root):
        self.root = root
        self.folder = os.path.join(root, "pulse")
        self._started = False
        self._recorder = None
        self._reader = None
        self._lock = threading.Lock()
        self._data = bytearray()
        self._arrivals = []       # (wall-clock time, samples received by then)

    def start(self):
        # The tool's watcher stops the server when this process is gone.
        self._started = True
        result = subprocess.run(["bash", PULSE_TOOL, "start", self.folder, str(os.getpid()), self.SINK],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=60)
        if result.returncode != 0:
            raise HarnessError(f"PulseAudio did not start: {result.stderr.strip()}")
        self._client_env = dict(line.split("=", 1) for line in result.stdout.split())
        env = base_environment(os.path.join(self.folder, "home"))
        env.update(self._client_env)
        self._recorder = spawn(["parec", f"--device={self.SINK}.monitor", "--raw", "--format=s16le",
                                f"--rate={self.RATE}", "--channels=1", "--latency-msec=20"],
                               env, stdout=subprocess.PIPE)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        # An idle null sink renders ahead of time; once the recorder has run a
        # while, what arrives arrives when it is played.
        wait_until(lambda: self.recorded_seconds() > 2.5, what="the recorder to settle")
        return self

    @property
    def env(self):
        """What a client needs to play into the sink."""
        if self._started:
            return dict(self._client_env)
        client_config = os.path.join(self.folder, "no-server.conf")
        if not os.path.exists(client_config):
            os.makedirs(self.folder, exist_ok=True)
            with open(client_config, "w") as f:
                f.write("autospawn = no\n")
        return {"PULSE_SERVER": "unix:" + os.path.join(self.folder, "native"), "PULSE_CLIENTCONFIG": client_config}

    def _read(self):
        fd = self._recorder.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            if not chunk:
                return
            now = time.time()
            with self._lock:
                self._data += chunk
                self._arrivals.append((now, len(self._data) // 2))

    def stop(self):
        stop_process(self._recorder)
        if self._reader is not None:
            self._reader.join(5)
            self._recorder.stdout.close()
        self._recorder = self._reader = None
        if self._started:
            subprocess.run(["bash", PULSE_TOOL, "stop", self.folder], stdout=subprocess.DEVNULL, timeout=60)
            self._started = False

    def recorded_seconds(self):
        with self._lock:
            return len(self._data) // 2 / self.RATE

    def now_sample(self):
        with self._lock:
            return len(self._data) // 2

    def sounds(self, from_sample=0):
        """The stretches of sound recorded since from_sample."""
        with self._lock:
            data = bytes(self._data[from_sample * 2:len(self._data) // 2 * 2])
            arrivals = list(self._arrivals)
        samples = array.array("h")
        samples.frombytes(data)
        block = self.RATE // 100
        gap_blocks = int(self.GAP * 100)
        found, current, quiet = [], None, 0
        for begin in range(0, len(samples), block):
            part = samples[begin:begin + block]
            loud = max(max(part), -min(part)) >= self.LOUD
            if loud:
                if current is None:
                    first = next(i for i, s in enumerate(part) if abs(s) >= self.LOUD)
                    current = [begin + first, begin + len(part)]
                else:
                    current[1] = begin + len(part)
                quiet = 0
            elif current is not None:
                quiet += 1
                if quiet > gap_blocks:
                    found.append(current)
                    current, quiet = None, 0
        if current is not None:
            found.append(current)
        result = []
        for begin, end in found:
            while end > begin and abs(samples[end - 1]) < self.LOUD:
                end -= 1
            result.append(Sound(self._arrival_time(arrivals, from_sample + begin), (end - begin) / self.RATE,
                                _frequency(samples[begin:end], self.RATE), samples[begin:end]))
        return result

    def _arrival_time(self, arrivals, sample):
        # The chunk holding this sample arrived when its last sample was played;
        # the samples after this one in that chunk were played after it.
        for when, received in arrivals:
            if received > sample:
                return when - (received - 1 - sample) / self.RATE
        raise HarnessError("sample beyond the recording")


def _frequency(samples, rate):
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (len(samples) / rate) if samples else 0.0
