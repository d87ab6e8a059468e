// PlaySoundA against a PulseAudio server of the test's own: what the player
// hands to the server is recorded at a null sink and compared with the file.

#include "PlaySound.h"

#include "../tools/PulseNullSink.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using pulsetest::Energy;
using pulsetest::FindSound;
using pulsetest::PrivatePulseServer;
using pulsetest::SampleRate;
using pulsetest::SinkRecorder;
using pulsetest::ToneEnergy;
using testsupport::ScopedEnv;
using testsupport::TempDir;

constexpr DWORD ProgramFlags = SND_FILENAME | SND_NOSTOP | SND_ASYNC;
static_assert(ProgramFlags == 0x20011, "the flags the clock passes");

// A call that returns after this long has waited for the server.
constexpr auto WithoutWaiting = 500ms;

// ---- wave files -----------------------------------------------------------

enum class Encoding { Pcm8, Pcm16, Pcm24, Pcm32, Float32 };

struct Tone {
    double frequency = 1000;
    double seconds = 0.6;
    int rate = SampleRate;
    int channels = 1;
    double amplitude = 0.5;

    // The energy of this tone as the mono recording at 44.1 kHz holds it.
    double RecordedEnergy() const { return amplitude * amplitude / 2 * seconds * SampleRate; }
};

Tone ToneOf(double frequency, double seconds) {
    Tone tone;
    tone.frequency = frequency;
    tone.seconds = seconds;
    return tone;
}

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A RIFF wave file holding the tone; with oddChunk, a chunk of odd size and its
// pad byte come between the format and the data, as some editors write them.
std::string WaveBytes(const Tone& tone, Encoding encoding, bool oddChunk = false) {
    const int bits = encoding == Encoding::Pcm8    ? 8
                     : encoding == Encoding::Pcm16 ? 16
                     : encoding == Encoding::Pcm24 ? 24
                                                   : 32;
    const auto bytesPerSample = static_cast<std::uint32_t>(bits / 8);
    const auto frames = static_cast<std::uint32_t>(std::lround(tone.seconds * tone.rate));

    std::string data;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double value = tone.amplitude * std::sin(2 * M_PI * tone.frequency * frame / tone.rate);
        for (int channel = 0; channel < tone.channels; ++channel) {
            switch (encoding) {
            case Encoding::Pcm8:
                data += static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + value * 127)));
                break;
            case Encoding::Pcm16:
                Put16(data, static_cast<std::uint32_t>(std::lround(value * 32767)));
                break;
            case Encoding::Pcm24: {
                const auto sample = static_cast<std::uint32_t>(std::lround(value * 8388607));
                Put16(data, sample & 0xFFFF);
                data += static_cast<char>((sample >> 16) & 0xFF);
                break;
            }
            case Encoding::Pcm32:
                Put32(data, static_cast<std::uint32_t>(std::llround(value * 2147483647.0)));
                break;
            case Encoding::Float32: {
                const auto sample = static_cast<float>(value);
                std::uint32_t raw = 0;
                static_assert(sizeof raw == sizeof sample);
                std::memcpy(&raw, &sample, sizeof raw);
                Put32(data, raw);
                break;
            }
            }
        }
    }

    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, encoding == Encoding::Float32 ? 3 : 1);
    Put16(body, static_cast<std::uint32_t>(tone.channels));
    Put32(body, static_cast<std::uint32_t>(tone.rate));
    Put32(body, static_cast<std::uint32_t>(tone.rate * tone.channels) * bytesPerSample);
    Put16(body, static_cast<std::uint32_t>(tone.channels) * bytesPerSample);
    Put16(body, static_cast<std::uint32_t>(bits));
    if (oddChunk) {
        body += "note";
        Put32(body, 5);
        body += std::string("hello", 5);
        body += '\0';
    }
    body += "data";
    Put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    if (data.size() % 2 != 0)
        body += '\0';

    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// ---- the player -----------------------------------------------------------

bool WaitUntilDone(std::chrono::milliseconds timeout = 20s) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (SoundIsPlaying()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Makes this process a client of one server until the end of the scope
// (libpulse reads these variables whenever it connects).
class ClientOf {
public:
    explicit ClientOf(const PrivatePulseServer& server) {
        for (const auto& [name, value] : server.ClientEnvironment()) {
            const char* old = std::getenv(name.c_str());
            previous_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ClientOf() {
        for (const auto& [name, value] : previous_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    ClientOf(const ClientOf&) = delete;
    ClientOf& operator=(const ClientOf&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};

// ---- what arrived -----------------------------------------------------------

struct Heard {
    double seconds = 0;
    double energy = 0;     // of the sound's stretch
    double toneEnergy = 0; // of that stretch, at the tone's frequency
};

std::optional<Heard> Listen(const std::vector<std::int16_t>& samples, double frequency) {
    const std::optional<pulsetest::Span> span = FindSound(samples);
    if (!span)
        return std::nullopt;
    // A few milliseconds either side, where the tone is still below the
    // threshold.
    const size_t margin = SampleRate / 200;
    const size_t first = span->first > margin ? span->first - margin : 0;
    const size_t last = std::min(samples.size(), span->last + margin);
    const std::vector<std::int16_t> stretch(samples.begin() + static_cast<std::ptrdiff_t>(first),
                                            samples.begin() + static_cast<std::ptrdiff_t>(last));
    return Heard{span->Seconds(), Energy(stretch), ToneEnergy(stretch, frequency)};
}

void ExpectWholeTone(const std::vector<std::int16_t>& samples, const Tone& tone) {
    const std::optional<Heard> heard = Listen(samples, tone.frequency);
    ASSERT_TRUE(heard.has_value()) << "nothing arrived at the sink";
    EXPECT_NEAR(heard->seconds, tone.seconds, 0.015) << "the sound did not arrive whole";
    EXPECT_NEAR(heard->energy / tone.RecordedEnergy(), 1.0, 0.15) << "the sound arrived at another level";
    EXPECT_GT(heard->toneEnergy / heard->energy, 0.9) << "another sound arrived";
}

// What the process holds open that is neither a socket nor a pipe: files,
// directories and in-memory files, by what /proc names them.
std::multiset<std::string> OpenFiles() {
    std::multiset<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.rfind("socket:", 0) != 0 && target.rfind("pipe:", 0) != 0 &&
            target.rfind("anon_inode:", 0) != 0)
            files.insert(target);
    }
    return files;
}

// Waits (a little: a sound's file is closed just after its end is reported)
// until the process holds exactly these files open again.
bool OpenFilesReturnTo(const std::multiset<std::string>& files) {
    for (int wait = 0; wait < 100; ++wait) {
        if (OpenFiles() == files)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// The size of the decoded copy of a sound that the process holds open, once
// it has appeared and stopped growing.
std::optional<std::uintmax_t> DecodedCopySize() {
    std::optional<std::uintmax_t> last;
    for (int wait = 0; wait < 100; ++wait) {
        std::optional<std::uintmax_t> size;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            struct stat info = {};
            if (!error && target.find("memfd:talvoran-sound") != std::string::npos &&
                stat(entry.path().c_str(), &info) == 0)
                size = static_cast<std::uintmax_t>(info.st_size);
        }
        if (size && size == last)
            return size;
        last = size;
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

// The clients connected to the server, by index and name (without pactl
// itself): a connection made anew has a new index.
std::string ServerClients(const PrivatePulseServer& server, const std::string& scratch) {
    const std::string listed =
        pulsetest::RunCommand({"pactl", "list", "short", "clients"}, server.ClientEnvironment(), scratch);
    std::string clients;
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("pactl") == std::string::npos)
            clients += line + "\n";
    }
    return clients;
}

// A FIFO that a test hands to the player; at the end of the scope a reader
// still waiting in its open is let go, so that the test ends either way.
class FifoSound {
public:
    explicit FifoSound(std::string path) : path_(std::move(path)) { testsupport::MakeFifo(path_); }
    ~FifoSound() {
        for (int i = 0; i < 50; ++i) {
            const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                close(writer);
            std::this_thread::sleep_for(2ms);
        }
    }
    FifoSound(const FifoSound&) = delete;
    FifoSound& operator=(const FifoSound&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// ---- one server and one recorder for the tests that need a working server ----

struct SharedSink {
    TempDir dir;
    PrivatePulseServer server{dir / "pulse"};
    SinkRecorder recorder{server, dir / "capture.raw"};

    SharedSink() {
        server.Start();
        recorder.Start();
    }
};

SharedSink& Sink() {
    static SharedSink sink;
    return sink;
}

class PlaySoundAtSink : public ::testing::Test {
protected:
    void SetUp() override {
        sink_ = &Sink();
        client_ = std::make_unique<ClientOf>(sink_->server);
    }
    void TearDown() override { ShutdownSound(); }

    std::string WriteWave(const std::string& name, const std::string& bytes) {
        const std::string path = files_ / name;
        testsupport::WriteFile(path, bytes);
        return path;
    }

    size_t Mark() const { return sink_->recorder.Position(); }

    // What the sink received since `mark`, once the player is done.
    std::vector<std::int16_t> HeardSince(size_t mark) {
        EXPECT_TRUE(WaitUntilDone()) << "the sound never ended";
        EXPECT_TRUE(sink_->recorder.RecordMore(0.3));
        return sink_->recorder.Samples(mark);
    }

    std::vector<std::int16_t> PlayAndHear(const std::string& path, DWORD flags = ProgramFlags) {
        const size_t mark = Mark();
        EXPECT_EQ(PlaySoundA(path.c_str(), nullptr, flags), TRUE);
        return HeardSince(mark);
    }

    SharedSink* sink_ = nullptr;
    std::unique_ptr<ClientOf> client_;
    TempDir files_;
};

// ---- every wave format an old game may ship ----------------------------------

struct WaveCase {
    const char* name;
    Encoding encoding;
    int rate;
    int channels;
    bool oddChunk;
    const char* soxEncoding; // re-encode the 16-bit file with sox, when set
};

void PrintTo(const WaveCase& c, std::ostream* out) {
    *out << c.name;
}

class WholeWaveFile : public PlaySoundAtSink, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WholeWaveFile, ArrivesWholeAtTheSink) {
    const WaveCase& c = GetParam();
    Tone tone;
    tone.rate = c.rate;
    tone.channels = c.channels;
    std::string path = WriteWave("tone.wav", WaveBytes(tone, c.encoding, c.oddChunk));
    if (c.soxEncoding != nullptr) {
        const std::string encoded = files_ / "encoded.wav";
        pulsetest::RunCommand({"sox", path, "-e", c.soxEncoding, encoded}, {}, files_ / "sox.out");
        path = encoded;
    }

    ExpectWholeTone(PlayAndHear(path), tone);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WholeWaveFile,
    ::testing::Values(WaveCase{"Pcm16Mono", Encoding::Pcm16, 44100, 1, false, nullptr},
                      WaveCase{"Pcm8Mono", Encoding::Pcm8, 44100, 1, false, nullptr},
                      WaveCase{"Pcm16Stereo22kHz", Encoding::Pcm16, 22050, 2, false, nullptr},
                      WaveCase{"Pcm24Mono", Encoding::Pcm24, 44100, 1, false, nullptr},
                      WaveCase{"Pcm32Mono", Encoding::Pcm32, 44100, 1, false, nullptr},
                      WaveCase{"Float32Mono", Encoding::Float32, 44100, 1, false, nullptr},
                      WaveCase{"Float32Stereo22kHz", Encoding::Float32, 22050, 2, false, nullptr},
                      WaveCase{"ImaAdpcm", Encoding::Pcm16, 22050, 1, false, "ima-adpcm"},
                      WaveCase{"MsAdpcm", Encoding::Pcm16, 22050, 1, false, "ms-adpcm"},
                      WaveCase{"MuLaw", Encoding::Pcm16, 22050, 1, false, "u-law"},
                      WaveCase{"Pcm16WithPaddedOddChunk", Encoding::Pcm16, 44100, 1, true, nullptr},
                      WaveCase{"Pcm24WithPaddedOddChunk", Encoding::Pcm24, 44100, 1, true, nullptr}),
    [](const ::testing::TestParamInfo<WaveCase>& row) { return std::string(row.param.name); });

// ---- one sound at a time --------------------------------------------------------

TEST_F(PlaySoundAtSink, ASecondSoundWhileTheFirstPlaysIsDroppedAndNotHeard) {
    const Tone first = ToneOf(440, 1.0);
    const Tone second = ToneOf(1320, 0.4);
    const std::string firstPath = WriteWave("first.wav", WaveBytes(first, Encoding::Pcm16));
    const std::string secondPath = WriteWave("second.wav", WaveBytes(second, Encoding::Pcm16));

    const size_t mark = Mark();
    ASSERT_EQ(PlaySoundA(firstPath.c_str(), nullptr, ProgramFlags), TRUE);
    EXPECT_TRUE(SoundIsPlaying());
    EXPECT_EQ(PlaySoundA(secondPath.c_str(), nullptr, ProgramFlags), FALSE);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(PlaySoundA(secondPath.c_str(), nullptr, ProgramFlags), FALSE) << "dropped only at the start";
    const std::vector<std::int16_t> heard = HeardSince(mark);
    ExpectWholeTone(heard, first);
    EXPECT_LT(ToneEnergy(heard, second.frequency), 0.001 * Energy(heard)) << "the dropped sound was heard";

    // Once the first has ended, the next one plays.
    ExpectWholeTone(PlayAndHear(secondPath), second);
}

TEST_F(PlaySoundAtSink, WithoutNoStopANewSoundCutsTheOldOneShort) {
    const Tone first = ToneOf(440, 1.5);
    const Tone second = ToneOf(1320, 0.3);
    const std::string firstPath = WriteWave("first.wav", WaveBytes(first, Encoding::Pcm16));
    const std::string secondPath = WriteWave("second.wav", WaveBytes(second, Encoding::Pcm16));

    const size_t mark = Mark();
    ASSERT_EQ(PlaySoundA(firstPath.c_str(), nullptr, SND_FILENAME | SND_ASYNC), TRUE);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(PlaySoundA(secondPath.c_str(), nullptr, SND_FILENAME | SND_ASYNC), TRUE);
    const std::vector<std::int16_t> heard = HeardSince(mark);

    const std::optional<pulsetest::Span> span = FindSound(heard);
    ASSERT_TRUE(span.has_value());
    EXPECT_LT(span->Seconds(), 1.0) << "the first sound went on";
    // The second sound is the end of what was heard, whole and alone.
    const auto secondLength = static_cast<size_t>(second.seconds * SampleRate);
    ASSERT_GT(span->last, secondLength);
    const std::vector<std::int16_t> end(heard.begin() +
                                            static_cast<std::ptrdiff_t>(span->last - secondLength),
                                        heard.begin() + static_cast<std::ptrdiff_t>(span->last));
    EXPECT_NEAR(ToneEnergy(end, second.frequency) / second.RecordedEnergy(), 1.0, 0.15)
        << "the second sound was not heard whole";
    EXPECT_LT(ToneEnergy(end, first.frequency), 0.001 * Energy(end)) << "the first sound played along";
}

TEST_F(PlaySoundAtSink, AStopEndsTheSoundAtOnceAndLeavesTheNextOneWhole) {
    const Tone longTone = ToneOf(440, 1.5);
    const Tone next = ToneOf(1320, 0.3);
    const std::string longPath = WriteWave("long.wav", WaveBytes(longTone, Encoding::Pcm16));
    const std::string nextPath = WriteWave("next.wav", WaveBytes(next, Encoding::Pcm16));

    // A stop while nothing plays stops nothing that comes after it.
    StopSound();
    ExpectWholeTone(PlayAndHear(nextPath), next);

    const size_t mark = Mark();
    ASSERT_EQ(PlaySoundA(longPath.c_str(), nullptr, ProgramFlags), TRUE);
    // Long enough for the sound to be heard before it is stopped.
    std::this_thread::sleep_for(300ms);
    StopSound();
    EXPECT_TRUE(WaitUntilDone(500ms)) << "the player still plays after the stop";
    const std::vector<std::int16_t> heard = HeardSince(mark);
    const std::optional<pulsetest::Span> span = FindSound(heard);
    ASSERT_TRUE(span.has_value()) << "the sound was never heard";
    EXPECT_LT(span->Seconds(), 1.0) << "the sound went on after the stop";

    // The next sound, even one that leaves a sound playing alone, plays whole.
    ExpectWholeTone(PlayAndHear(nextPath), next);
}

// ---- files that cannot be played ------------------------------------------------

TEST_F(PlaySoundAtSink, AFileThatCannotBePlayedGivesTheAlertSound) {
    const std::string wave = WaveBytes(Tone{}, Encoding::Pcm16);
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: no such file
    };
    const Case cases[] = {
        {"missing file", std::nullopt},
        {"empty file", std::string()},
        {"text file", std::string("these are not the sounds you are looking for\n")},
        {"wave header cut short", wave.substr(0, 30)},
        {"wave format with an unknown encoding",
         [&] {
             std::string bytes = wave;
             bytes[20] = 0x34;
             bytes[21] = 0x12;
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            c.bytes ? WriteWave("unplayable.wav", *c.bytes) : std::string(files_ / "nowhere.wav");
        const std::vector<std::int16_t> heard = PlayAndHear(path);
        const std::optional<pulsetest::Span> span = FindSound(heard);
        ASSERT_TRUE(span.has_value()) << "no alert sound";
        EXPECT_GT(span->Seconds(), 0.05);
    }
}

// As on Windows, a file whose data ends before its header says plays as far
// as it goes.
TEST_F(PlaySoundAtSink, AWaveFileCutShortInItsDataPlaysWhatItHolds) {
    for (Encoding encoding : {Encoding::Pcm16, Encoding::Pcm24}) {
        SCOPED_TRACE(encoding == Encoding::Pcm16 ? "16-bit" : "24-bit");
        Tone tone;
        const std::string whole = WaveBytes(tone, encoding);
        const size_t header = 44;
        size_t kept = (whole.size() - header) / 2;
        kept -= kept % 6; // whole frames of either encoding
        tone.seconds /= 2;

        ExpectWholeTone(PlayAndHear(WriteWave("cut.wav", whole.substr(0, header + kept))), tone);
    }
}

TEST_F(PlaySoundAtSink, NoDefaultKeepsAnUnplayableFileSilent) {
    const std::vector<std::int16_t> heard =
        PlayAndHear(files_ / "nowhere.wav", SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    EXPECT_FALSE(FindSound(heard).has_value());
}

// A FIFO would keep whoever opens it waiting for a writer: it is no sound
// file, and the alarms after it sound as ever.
TEST_F(PlaySoundAtSink, AFifoGivesTheAlertSoundAndTheNextSoundPlays) {
    const FifoSound fifo(files_ / "fifo.wav");
    const size_t mark = Mark();
    ASSERT_EQ(PlaySoundA(fifo.Path().c_str(), nullptr, ProgramFlags), TRUE);
    EXPECT_TRUE(WaitUntilDone()) << "the player waits on the FIFO";
    ASSERT_TRUE(sink_->recorder.RecordMore(0.3));
    const std::optional<pulsetest::Span> alert = FindSound(sink_->recorder.Samples(mark));
    ASSERT_TRUE(alert.has_value()) << "no alert sound";

    Tone tone;
    tone.frequency = 660;
    ExpectWholeTone(PlayAndHear(WriteWave("next.wav", WaveBytes(tone, Encoding::Pcm16))), tone);
}

// Every sound lets go of its files when it ends, whether it played, was
// decoded first, or could not be played at all.
TEST_F(PlaySoundAtSink, NothingStaysOpenAfterASoundEnds) {
    const std::string good = WriteWave("good.wav", WaveBytes(Tone{}, Encoding::Pcm16));
    PlayAndHear(good); // the connection and what it holds open
    const std::multiset<std::string> before = OpenFiles();

    std::filesystem::create_directory(files_ / "folder.wav");
    const FifoSound fifo(files_ / "fifo.wav");
    const std::string cases[][2] = {
        {"16-bit wave", good},
        {"32-bit float wave", WriteWave("float.wav", WaveBytes(Tone{}, Encoding::Float32))},
        {"24-bit wave with a padded odd chunk",
         WriteWave("odd.wav", WaveBytes(Tone{}, Encoding::Pcm24, true))},
        {"folder", files_ / "folder.wav"},
        {"text file", WriteWave("text.wav", "not a sound at all\n")},
        {"FIFO", fifo.Path()},
        {"missing file", files_ / "nowhere.wav"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> heard = PlayAndHear(path);
        EXPECT_TRUE(FindSound(heard).has_value()) << "neither the sound nor the alert";
        EXPECT_TRUE(OpenFilesReturnTo(before)) << "still open: " << [&] {
            std::string extra;
            for (const std::string& file : OpenFiles())
                if (before.count(file) == 0)
                    extra += file + " ";
            return extra;
        }();
    }
}

// A wave file whose header promises ten minutes (a gigabyte in the clock's
// bug report) plays its first minute, and only that minute is decoded.
TEST_F(PlaySoundAtSink, ASoundFarLongerThanAnAlarmPlaysItsFirstMinute) {
    Tone tone;
    tone.rate = 8000;
    tone.seconds = 0.5;
    std::string bytes = WaveBytes(tone, Encoding::Float32);
    const std::uint32_t dataBytes = 10 * 60 * 8000 * 4;
    const auto put32 = [&bytes](size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put32(4, 36 + dataBytes);
    put32(40, dataBytes);
    const std::string path = WriteWave("long.wav", bytes);
    std::filesystem::resize_file(path, 44 + dataBytes); // the rest is silence, and takes no disk

    ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, ProgramFlags), TRUE);
    const std::optional<std::uintmax_t> decoded = DecodedCopySize();
    ASSERT_TRUE(decoded.has_value()) << "no decoded copy";
    const std::uintmax_t minute = 60 * 8000 * 2;
    EXPECT_GE(*decoded, minute) << "the sound was cut shorter than a minute";
    EXPECT_LE(*decoded, minute + 4096) << "more than a minute was decoded";
    EXPECT_TRUE(SoundIsPlaying());
    ShutdownSound();
    EXPECT_FALSE(SoundIsPlaying());
}

// A folder is a file that cannot be played, not a lost connection: the
// alert sound plays over the connection the clock already has.
TEST_F(PlaySoundAtSink, AFolderGivesTheAlertSoundOverTheSameConnection) {
    PlayAndHear(WriteWave("good.wav", WaveBytes(Tone{}, Encoding::Pcm16)));
    const std::string clients = ServerClients(sink_->server, files_ / "clients.out");
    std::filesystem::create_directory(files_ / "folder.wav");

    const std::vector<std::int16_t> heard = PlayAndHear(files_ / "folder.wav");
    EXPECT_TRUE(FindSound(heard).has_value()) << "no alert sound";
    EXPECT_EQ(ServerClients(sink_->server, files_ / "clients.out"), clients)
        << "the connection was made anew";
}

TEST_F(PlaySoundAtSink, ADosPathPlaysTheFileInsideTheWinePrefix) {
    TempDir prefix;
    std::filesystem::create_directories(prefix.Path() / "drive_c" / "Game" / "Resource");
    std::filesystem::create_directories(prefix.Path() / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix.Path() / "dosdevices" / "c:");
    const Tone gong = ToneOf(880, 0.5);
    testsupport::WriteFile(prefix.Path() / "drive_c" / "Game" / "Resource" / "Gong.wav",
                           WaveBytes(gong, Encoding::Pcm16));
    ScopedEnv winePrefix("WINEPREFIX", prefix.Path().string());

    ExpectWholeTone(PlayAndHear("C:\\GAME\\resource\\gong.WAV"), gong);
}

// ---- requests the stand-in does not offer --------------------------------------

TEST(PlaySoundRequests, ThoseNotOfferedAreRefusedAndPlayNothing) {
    TempDir files;
    const std::string path = files / "tone.wav";
    testsupport::WriteFile(path, WaveBytes(Tone{}, Encoding::Pcm16));
    struct Case {
        const char* name;
        const char* sound;
        DWORD flags;
    };
    const Case cases[] = {
        {"no name (stop the sound)", nullptr, ProgramFlags},
        {"synchronous play", path.c_str(), SND_FILENAME | SND_NOSTOP},
        {"system sound alias", path.c_str(), 0x00010000 | SND_ASYNC},
        {"resource of a module", path.c_str(), 0x00040004 | SND_ASYNC},
        {"sound in memory", path.c_str(), 0x0004 | SND_ASYNC},
        {"looping", path.c_str(), ProgramFlags | 0x0008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaySoundA(c.sound, nullptr, c.flags), FALSE);
        EXPECT_FALSE(SoundIsPlaying());
    }
}

// ---- a sound server that is missing, restarts or hangs -----------------------

class PlaySoundServerTrouble : public ::testing::Test {
protected:
    PlaySoundServerTrouble() : server_(dir_ / "pulse"), client_(server_) {
        Tone tone;
        tone.seconds = 0.4;
        tone_ = tone;
        path_ = dir_ / "tone.wav";
        testsupport::WriteFile(path_, WaveBytes(tone_, Encoding::Pcm16));
    }
    void TearDown() override {
        ResumeServer();
        ShutdownSound();
        SetSoundAllowances(SoundAllowances());
    }

    // Plays the tone and checks that it arrived whole at the recorder.
    void ExpectHeard(SinkRecorder& recorder) {
        const size_t mark = recorder.Position();
        ASSERT_EQ(PlaySoundA(path_.c_str(), nullptr, ProgramFlags), TRUE);
        ASSERT_TRUE(WaitUntilDone());
        ASSERT_TRUE(recorder.RecordMore(0.3));
        ExpectWholeTone(recorder.Samples(mark), tone_);
    }

    // A server that has played one sound, so the connection to it is made.
    void StartServerAndHearOneSound() {
        server_.Start();
        SinkRecorder recorder(server_, dir_ / "before.raw");
        recorder.Start();
        ExpectHeard(recorder);
    }

    // Stops the server as a hung one; it goes on again at ResumeServer or
    // when the test ends, however it ends.
    void StopServer() {
        stoppedPid_ = server_.Pid();
        ASSERT_GT(stoppedPid_, 0);
        ASSERT_EQ(kill(stoppedPid_, SIGSTOP), 0);
    }
    void ResumeServer() {
        if (stoppedPid_ > 0)
            kill(stoppedPid_, SIGCONT);
        stoppedPid_ = 0;
    }

    TempDir dir_;
    PrivatePulseServer server_;
    ClientOf client_;
    pid_t stoppedPid_ = 0;
    Tone tone_;
    std::string path_;
};

template <typename Call> std::chrono::steady_clock::duration TimeOf(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start;
}

TEST_F(PlaySoundServerTrouble, WithoutAServerCallsReturnAtOnceAndLaterSoundsStillPlay) {
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call == 0 ? "first call" : "second call");
        BOOL result = FALSE;
        EXPECT_LT(TimeOf([&] { result = PlaySoundA(path_.c_str(), nullptr, ProgramFlags); }), WithoutWaiting);
        EXPECT_EQ(result, TRUE);
        EXPECT_TRUE(WaitUntilDone(2s)) << "a sound that could not start counts as playing";
    }

    // The desktop's server comes up later: the next alarm is heard.
    server_.Start();
    SinkRecorder recorder(server_, dir_ / "capture.raw");
    recorder.Start();
    ExpectHeard(recorder);
}

TEST_F(PlaySoundServerTrouble, AServerThatRestartedIsFoundAgain) {
    server_.Start();
    {
        SinkRecorder recorder(server_, dir_ / "before.raw");
        recorder.Start();
        ExpectHeard(recorder);
    }
    server_.Stop();
    server_.Start();
    SinkRecorder recorder(server_, dir_ / "after.raw");
    recorder.Start();
    ExpectHeard(recorder);
}

TEST_F(PlaySoundServerTrouble, AHungServerBlocksNoCall) {
    StartServerAndHearOneSound();
    ASSERT_NO_FATAL_FAILURE(StopServer());

    BOOL first = FALSE;
    BOOL second = TRUE;
    bool playing = false;
    EXPECT_LT(TimeOf([&] { first = PlaySoundA(path_.c_str(), nullptr, ProgramFlags); }), WithoutWaiting);
    std::this_thread::sleep_for(200ms);
    EXPECT_LT(TimeOf([&] { second = PlaySoundA(path_.c_str(), nullptr, ProgramFlags); }), WithoutWaiting);
    EXPECT_LT(TimeOf([&] { playing = SoundIsPlaying(); }), WithoutWaiting);
    EXPECT_EQ(first, TRUE);
    EXPECT_EQ(second, FALSE) << "the first sound has not ended, so the second is dropped";
    EXPECT_TRUE(playing);

    // Once the server answers again, so does the player.
    ResumeServer();
    ASSERT_TRUE(WaitUntilDone(40s));
    SinkRecorder recorder(server_, dir_ / "after.raw");
    recorder.Start();
    ExpectHeard(recorder);
}

// A player held up by a server that does not answer is given up on once its
// sound should long have started, and the next alarm gets a player of its
// own; ending the player does not wait for the server either.
TEST_F(PlaySoundServerTrouble, APlayerHeldUpByTheServerKeepsNoAlarmFromSounding) {
    StartServerAndHearOneSound();
    ASSERT_NO_FATAL_FAILURE(StopServer());

    // Given up on 1.5 s after the call here, instead of the program's 5 s.
    SoundAllowances quick;
    quick.start = 1500ms;
    SetSoundAllowances(quick);
    ASSERT_EQ(PlaySoundA(path_.c_str(), nullptr, ProgramFlags), TRUE);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(SoundIsPlaying());
    EXPECT_TRUE(WaitUntilDone(5s)) << "the held-up player is never given up on";
    EXPECT_EQ(PlaySoundA(path_.c_str(), nullptr, ProgramFlags), TRUE) << "the next alarm is dropped";

    EXPECT_LT(TimeOf([] { ShutdownSound(); }), 2s) << "ending the player waits for the server";
}

// The program, ended while its player is held up by the server, ends at
// once: nothing of the player waits for the server at exit.
TEST_F(PlaySoundServerTrouble, TheProgramEndsAtOnceWhileTheServerHangs) {
    server_.Start();
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(pipe2(toChild, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::string program = PLAY_THEN_EXIT;
    std::string sound = path_;
    char* argv[] = {program.data(), sound.data(), nullptr};
    pulsetest::ChildEnvironment env(server_.ClientEnvironment());
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv, env.Get()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    struct Reap {
        pid_t pid;
        int in;
        int out;
        ~Reap() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(in);
            close(out);
        }
    } reap{child, toChild[1], fromChild[0]};

    const auto readLine = [&] {
        std::string line;
        char c = 0;
        while (read(fromChild[0], &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    };
    ASSERT_EQ(readLine(), "ready") << "the first sound did not play";
    ASSERT_NO_FATAL_FAILURE(StopServer());
    ASSERT_EQ(write(toChild[1], "\n", 1), 1);
    ASSERT_EQ(readLine(), "played");
    std::this_thread::sleep_for(300ms); // the player is now waiting for the server

    close(toChild[1]);
    reap.in = -1;
    const auto start = std::chrono::steady_clock::now();
    int status = -1;
    while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() - start < 10s)
        std::this_thread::sleep_for(10ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, 2s) << "the program waited for the server";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
