#include "PlaySound.h"

#include "DosPath.h"

#include <canberra.h>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// libcanberra plays through the sound server with the first samples out within
// milliseconds and keeps a sound "playing" until it has drained, which is the
// rule for dropping a second sound. But it blocks for as long as the server
// does not answer (30 s when the server hangs), so one worker thread owns the
// context and the caller only hands over a request and reads an atomic flag.

namespace {

using Clock = std::chrono::steady_clock;

// How long past its own length a sound may take to drain before it is given
// up on, so that a stream the server never finishes cannot drop every later
// sound.
constexpr std::chrono::seconds DrainAllowance{5};
// The alert sound's length is the theme's business.
constexpr std::chrono::seconds EventAllowance{10};
constexpr std::chrono::milliseconds PollInterval{100};

struct Request {
    std::string path;
    bool alertWhenUnplayable = true;
    // Only connect to the sound server, ahead of the first sound.
    bool connectOnly = false;
};

struct ContextDeleter {
    void operator()(ca_context* context) const { ca_context_destroy(context); }
};
using ContextPtr = std::unique_ptr<ca_context, ContextDeleter>;

struct ProplistDeleter {
    void operator()(ca_proplist* proplist) const { ca_proplist_destroy(proplist); }
};
using ProplistPtr = std::unique_ptr<ca_proplist, ProplistDeleter>;

struct SndfileDeleter {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileDeleter>;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Errors that say the file is at fault; any other error is taken to be the
// connection's.
bool IsFileError(int error) {
    switch (error) {
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_ACCESS:
    case CA_ERROR_IO:
    case CA_ERROR_TOOBIG:
        return true;
    default:
        return false;
    }
}

std::optional<Clock::duration> SoundLength(const std::string& path) {
    SF_INFO info{};
    SndfilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file || info.samplerate <= 0 || info.frames < 0)
        return std::nullopt;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(info.frames) / info.samplerate));
}

// A decoded sound held in an anonymous in-memory file: libcanberra reads it
// by its /proc path, and nothing is ever left on disk.
struct DecodedSound {
    FileDescriptor file;
    std::string path;
    Clock::duration length;
};

// Full scale is 1.0; what lies beyond it clips (a float file may hold
// anything, NaN included).
short ToPcm16(float sample) {
    if (std::isnan(sample))
        return 0;
    return static_cast<short>(std::lrint(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
}

// Of the wave files, libcanberra reads only 8- and 16-bit PCM, and refuses
// those with a padded odd-sized chunk; Windows plays 24- and 32-bit, float,
// ADPCM and mu-law wave files as well. libsndfile decodes all of them.
std::optional<DecodedSound> DecodeToPcm16(const std::string& path) {
    SF_INFO inInfo{};
    SndfilePtr in(sf_open(path.c_str(), SFM_READ, &inInfo));
    if (!in || inInfo.frames <= 0 || inInfo.channels <= 0 || inInfo.samplerate <= 0)
        return std::nullopt;
    FileDescriptor file(memfd_create("talvoran-sound", MFD_CLOEXEC));
    if (file.Get() < 0)
        return std::nullopt;
    SF_INFO outInfo{};
    outInfo.samplerate = inInfo.samplerate;
    outInfo.channels = inInfo.channels;
    outInfo.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfilePtr out(sf_open_fd(file.Get(), SFM_WRITE, &outInfo, SF_FALSE));
    if (!out)
        return std::nullopt;

    // Read as float, which libsndfile scales to full scale = 1.0 for every
    // encoding; its own reading of float files as short leaves them unscaled
    // (silent).
    constexpr sf_count_t FramesPerBlock = 4096;
    std::vector<float> samples(static_cast<size_t>(FramesPerBlock * inInfo.channels));
    std::vector<short> block(samples.size());
    sf_count_t written = 0;
    for (;;) {
        const sf_count_t frames = sf_readf_float(in.get(), samples.data(), FramesPerBlock);
        if (frames <= 0)
            break;
        const auto count = static_cast<size_t>(frames * inInfo.channels);
        for (size_t i = 0; i < count; ++i)
            block[i] = ToPcm16(samples[i]);
        if (sf_writef_short(out.get(), block.data(), frames) != frames)
            return std::nullopt;
        written += frames;
    }
    // Closing writes the final chunk sizes into the header.
    out.reset();
    if (written == 0)
        return std::nullopt;

    const std::string decodedPath = "/proc/self/fd/" + std::to_string(file.Get());
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(written) / inInfo.samplerate));
    return DecodedSound{std::move(file), decodedPath, length};
}

class SoundPlayer {
public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer() { Shutdown(); }

    BOOL Play(Request request, bool noStop) {
        if (noStop && busy_.load())
            return FALSE;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (noStop && busy_.load())
                return FALSE;
            if (!worker_.joinable())
                worker_ = std::thread(&SoundPlayer::Run, this);
            pending_ = std::move(request);
            busy_.store(true);
        }
        wake_.notify_all();
        return TRUE;
    }

    bool Busy() const { return busy_.load(); }

    void Prepare() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (pending_ || busy_.load())
                return;
            if (!worker_.joinable())
                worker_ = std::thread(&SoundPlayer::Run, this);
            Request connect;
            connect.connectOnly = true;
            pending_ = std::move(connect);
        }
        wake_.notify_all();
    }

    void Shutdown() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!worker_.joinable())
                return;
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        worker_ = std::thread();
        stopping_ = false;
        pending_.reset();
        busy_.store(false);
    }

private:
    struct Playing {
        std::uint32_t id;
        Clock::time_point giveUpAt;
    };

    // Runs on libpulse's own thread. Calling into libcanberra from here
    // deadlocks against the worker, so it only records the end.
    static void Finished(ca_context*, std::uint32_t id, int, void* userdata) {
        auto* player = static_cast<SoundPlayer*>(userdata);
        {
            std::lock_guard<std::mutex> lock(player->mutex_);
            player->finishedId_ = id;
        }
        player->wake_.notify_all();
    }

    // The worker. mutex_ is never held across a libcanberra call.
    void Run() {
        for (;;) {
            Request request;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
                if (stopping_)
                    break;
                request = std::move(*pending_);
                pending_.reset();
            }
            try {
                if (request.connectOnly)
                    Connect();
                else if (std::optional<Playing> playing = Start(request))
                    WaitForEnd(*playing);
            } catch (const std::exception&) {
                // A sound that cannot be started is silent, like any other
                // sound failure; the player goes on with the next request.
            }
            std::lock_guard<std::mutex> lock(mutex_);
            if (!pending_)
                busy_.store(false);
        }
        context_.reset();
    }

    bool Connect() {
        if (context_)
            return true;
        ca_context* raw = nullptr;
        if (ca_context_create(&raw) != CA_SUCCESS)
            return false;
        ContextPtr context(raw);
        // The desktop's sound server only; libcanberra would otherwise fall
        // back to taking the sound card for itself.
        if (ca_context_set_driver(context.get(), "pulse") != CA_SUCCESS ||
            ca_context_open(context.get()) != CA_SUCCESS)
            return false;
        context_ = std::move(context);
        return true;
    }

    // Plays what the property list names. A server that went away (or came
    // back) leaves the context dead: it is made anew once.
    // Every attempt has an id of its own, so that no report of an earlier one
    // can end a later sound.
    int PlayProps(ca_proplist* props, std::uint32_t& id) {
        int result = CA_ERROR_STATE;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!Connect())
                return CA_ERROR_STATE;
            id = ++lastId_;
            result = ca_context_play_full(context_.get(), id, props, &SoundPlayer::Finished, this);
            if (result == CA_SUCCESS || IsFileError(result))
                return result;
            context_.reset();
        }
        return result;
    }

    int PlayFile(const std::string& path, std::uint32_t& id) {
        ca_proplist* raw = nullptr;
        if (ca_proplist_create(&raw) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ProplistPtr props(raw);
        // No event.id here: with one, the theme's sound would play instead of
        // the file. No caching: the same path may hold another sound later.
        ca_proplist_sets(props.get(), CA_PROP_MEDIA_FILENAME, path.c_str());
        ca_proplist_sets(props.get(), CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        return PlayProps(props.get(), id);
    }

    int PlayAlert(std::uint32_t& id) {
        ca_proplist* raw = nullptr;
        if (ca_proplist_create(&raw) != CA_SUCCESS)
            return CA_ERROR_OOM;
        ProplistPtr props(raw);
        ca_proplist_sets(props.get(), CA_PROP_EVENT_ID, "bell");
        return PlayProps(props.get(), id);
    }

    std::optional<Playing> Start(const Request& request) {
        std::uint32_t id = 0;
        const std::string path = MapDosPath(request.path);

        int result = PlayFile(path, id);
        if (result == CA_SUCCESS)
            return Playing{id, Clock::now() + SoundLength(path).value_or(EventAllowance) + DrainAllowance};
        if (!IsFileError(result))
            return std::nullopt;

        // The decoded copy only needs to exist while libcanberra opens it.
        if (std::optional<DecodedSound> decoded = DecodeToPcm16(path)) {
            result = PlayFile(decoded->path, id);
            if (result == CA_SUCCESS)
                return Playing{id, Clock::now() + decoded->length + DrainAllowance};
            if (!IsFileError(result))
                return std::nullopt;
        }

        if (request.alertWhenUnplayable && PlayAlert(id) == CA_SUCCESS)
            return Playing{id, Clock::now() + EventAllowance + DrainAllowance};
        return std::nullopt;
    }

    void WaitForEnd(const Playing& playing) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait_for(lock, PollInterval, [&] {
                    return stopping_ || pending_.has_value() || finishedId_ == playing.id;
                });
                if (finishedId_ == playing.id)
                    return;
                if (stopping_ || pending_.has_value())
                    break;
            }
            // The end is also watched here, in case its report never comes.
            int stillPlaying = 0;
            if (ca_context_playing(context_.get(), playing.id, &stillPlaying) != CA_SUCCESS || !stillPlaying)
                return;
            if (Clock::now() >= playing.giveUpAt)
                break;
        }
        ca_context_cancel(context_.get(), playing.id);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    bool stopping_ = false;
    std::uint32_t finishedId_ = 0;
    std::atomic<bool> busy_{false};
    std::thread worker_;

    // The worker's own.
    ContextPtr context_;
    std::uint32_t lastId_ = 0;
};

SoundPlayer& Player() {
    static SoundPlayer player;
    return player;
}

} // namespace

BOOL PlaySoundA(LPCSTR pszSound, HMODULE, DWORD fdwSound) {
    constexpr DWORD Supported = SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_FILENAME;
    if (pszSound == nullptr || (fdwSound & ~Supported) != 0 || (fdwSound & SND_ASYNC) == 0 ||
        (fdwSound & SND_FILENAME) == 0)
        return FALSE;
    try {
        Request request;
        request.path = pszSound;
        request.alertWhenUnplayable = (fdwSound & SND_NODEFAULT) == 0;
        return Player().Play(std::move(request), (fdwSound & SND_NOSTOP) != 0);
    } catch (const std::exception&) {
        return FALSE;
    }
}

bool SoundIsPlaying() {
    return Player().Busy();
}

void ShutdownSound() {
    Player().Shutdown();
}

void PrepareSound() {
    try {
        Player().Prepare();
    } catch (const std::exception&) {
        // The first sound connects by itself.
    }
}
