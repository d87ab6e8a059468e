"""What the run and test commands ask apt-get to install, on a machine that
has nothing installed yet (dpkg-query and apt-get are stand-ins that record
the request; cmake is a stand-in that stops each command right after it has
installed its dependencies).

The run command must ask for what building and running the clock need, and
for no package that only the tests use; the test command asks for both.

    python3 -m unittest test_dependencies   (from this folder)
"""

import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Packages that only the tests, the sanitizer and fuzzer builds, the
# benchmarks or the packaging checks use. None of them may come with the run command.
TEST_ONLY = {
    "wine", "wine64", "valgrind", "clang", "llvm", "libclang-rt-dev", "clang-format",
    "libgtest-dev", "libgmock-dev", "googletest", "faketime", "libfaketime", "sox",
    "pulseaudio", "pulseaudio-utils", "desktop-file-utils", "libxcb-damage0-dev",
    "lintian", "debhelper", "devscripts", "appstream", "fakeroot", "librsvg2-bin", "ccache",
    "xfwm4", "mutter", "i3-wm", "picom", "xclip", "jq", "at-spi2-core", "python3-pyatspi",
}

# The Wayland desktops' checks, installed from Debian 13 on.
FROM_DEBIAN_13 = {"kwin-wayland", "xwayland"}


def release():
    with open("/etc/os-release") as f:
        for line in f:
            if line.startswith("VERSION_ID="):
                return int(line.split("=", 1)[1].strip().strip('"').split(".")[0])
    return 0


TEST_ONLY |= FROM_DEBIAN_13

# What building the clock and running it without a display cannot do without.
RUN_NEEDS = {
    "build-essential", "cmake", "pkg-config", "qt6-base-dev", "libcanberra-dev", "libsndfile1-dev",
    "libxcb1-dev", "fonts-liberation", "xvfb", "openbox", "imagemagick", "python3", "x11-utils",
    "python3-xlib",
}

STANDINS = {
    # Nothing is installed, unless the test says everything is.
    "dpkg-query": '[ "${EVERYTHING_INSTALLED:-}" = 1 ] && { echo "install ok installed"; exit 0; }\nexit 1\n',
    "apt-get": 'echo "$*" >>"$APT_LOG"\n',
    "sudo": 'exec "$@"\n',
    "cmake": "exit 3\n",
}


class CommandDependencies(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="talvoran-deps-")
        self.addCleanup(shutil.rmtree, self.work, True)
        bin_dir = os.path.join(self.work, "bin")
        os.makedirs(bin_dir)
        for name, body in STANDINS.items():
            path = os.path.join(bin_dir, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body)
            os.chmod(path, 0o755)
        self.log = os.path.join(self.work, "apt.log")
        self.env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], APT_LOG=self.log)
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)

    def requested(self, script, **env):
        """Runs a command of the project until its build starts; returns the
        packages it asked apt-get to install."""
        result = subprocess.run(["bash", os.path.join(SOURCE, "scripts", script)], env=dict(self.env, **env),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=60)
        # Stopped by the cmake stand-in, not by the dependency step.
        self.assertEqual(3, result.returncode, result.stdout)
        if not os.path.exists(self.log):
            return set()
        with open(self.log) as f:
            calls = [line.split() for line in f]
        installs = [call for call in calls if "install" in call]
        self.assertLessEqual(len(installs), 1, calls)
        return {word for call in installs for word in call[call.index("install") + 1:] if not word.startswith("-")}

    def test_run_command_asks_for_what_building_and_running_need_and_no_test_tool(self):
        requested = self.requested("run.sh")
        self.assertEqual(set(), requested & TEST_ONLY)
        self.assertEqual(set(), RUN_NEEDS - requested)

    def test_test_command_asks_for_the_run_needs_and_the_test_tools(self):
        requested = self.requested("test.sh")
        self.assertEqual(set(), (RUN_NEEDS | (TEST_ONLY - {"googletest", "devscripts"} - (FROM_DEBIAN_13 if release() < 13 else set()))) - requested)

    def test_nothing_is_asked_for_when_everything_is_there(self):
        for script in ("run.sh", "test.sh"):
            with self.subTest(script):
                self.assertEqual(set(), self.requested(script, EVERYTHING_INSTALLED="1"))
                self.assertFalse(os.path.exists(self.log), "apt-get was called")


if __name__ == "__main__":
    unittest.main()
