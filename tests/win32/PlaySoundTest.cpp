// PlaySoundA against a PulseAudio server of the test's own: what the player
// hands to the server is recorded at a null sink and compared with the file.

#include "PlaySound.h"

#include "../tools/PulseNullSink.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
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
    Tone first;
    first.frequency = 440;
    first.seconds = 1.0;
    Tone second;
    second.frequency = 1320;
    second.seconds = 0.4;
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
    Tone first;
    first.frequency = 440;
    first.seconds = 1.5;
    Tone second;
    second.frequency = 1320;
    second.seconds = 0.3;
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

TEST_F(PlaySoundAtSink, ADosPathPlaysTheFileInsideTheWinePrefix) {
    TempDir prefix;
    std::filesystem::create_directories(prefix.Path() / "drive_c" / "Game" / "Resource");
    std::filesystem::create_directories(prefix.Path() / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix.Path() / "dosdevices" / "c:");
    Tone gong;
    gong.frequency = 880;
    gong.seconds = 0.5;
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
    void TearDown() override { ShutdownSound(); }

    // Plays the tone and checks that it arrived whole at the recorder.
    void ExpectHeard(SinkRecorder& recorder) {
        const size_t mark = recorder.Position();
        ASSERT_EQ(PlaySoundA(path_.c_str(), nullptr, ProgramFlags), TRUE);
        ASSERT_TRUE(WaitUntilDone());
        ASSERT_TRUE(recorder.RecordMore(0.3));
        ExpectWholeTone(recorder.Samples(mark), tone_);
    }

    TempDir dir_;
    PrivatePulseServer server_;
    ClientOf client_;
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

// Connecting ahead is no sound: an alarm right after it must not be dropped.
TEST_F(PlaySoundServerTrouble, PreparingIsNoSoundWithOrWithoutAServer) {
    EXPECT_LT(TimeOf([] { PrepareSound(); }), WithoutWaiting);
    EXPECT_FALSE(SoundIsPlaying());

    server_.Start();
    SinkRecorder recorder(server_, dir_ / "capture.raw");
    recorder.Start();
    PrepareSound();
    EXPECT_FALSE(SoundIsPlaying());
    ExpectHeard(recorder);
    PrepareSound(); // while nothing plays, after a sound: the same
    EXPECT_FALSE(SoundIsPlaying());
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
    server_.Start();
    {
        SinkRecorder recorder(server_, dir_ / "before.raw");
        recorder.Start();
        ExpectHeard(recorder);
    }

    const pid_t serverPid = server_.Pid();
    ASSERT_GT(serverPid, 0);
    ASSERT_EQ(kill(serverPid, SIGSTOP), 0);
    struct Resume {
        pid_t pid;
        ~Resume() { kill(pid, SIGCONT); }
    } resume{serverPid};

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
    kill(serverPid, SIGCONT);
    ASSERT_TRUE(WaitUntilDone(40s));
    SinkRecorder recorder(server_, dir_ / "after.raw");
    recorder.Start();
    ExpectHeard(recorder);
}

} // namespace
