#include "Speech.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// A request counts as under way for at most this long: the module gives up
// on a speech that has not ended within a minute, and a thread stuck inside
// the speech service must not keep every later sound away for good.
constexpr std::chrono::seconds UnderWayAllowance{70};
// A warning is heard within half a second of its call, the first one too,
// which loads the speech module and its engine on the way. One not heard
// within two seconds gets its sound instead: later, it would no longer mark
// its moment, and a reminder a few seconds ahead would run into its alarm.
constexpr std::chrono::milliseconds StartAllowance{2000};
constexpr std::chrono::milliseconds EndWait{1000};

// The problems told to the player, in the texts' language (the translator
// may be asked from any thread).
std::string Told(const char* text) {
    return QCoreApplication::translate("Speech", text).toStdString();
}

std::string NoAnswer() {
    return Told(QT_TRANSLATE_NOOP("Speech", "the speech service does not answer"));
}

std::string NoStart() {
    return Told(QT_TRANSLATE_NOOP("Speech", "the speech did not start within 2 seconds"));
}

Clock::rep Now() {
    return Clock::now().time_since_epoch().count();
}

// What the caller's thread, the speech thread and the answers on their way
// share; they may outlive the thread.
struct Shared {
    // The latest request: an earlier one is no longer the caller's concern.
    std::atomic<std::uint64_t> latest{0};
    std::atomic<Clock::rep> busyUntil{0};
    // Since when the speech thread is inside a call of the speech module;
    // zero while it waits for work.
    std::atomic<Clock::rep> insideSince{0};
    // A warning was not handed to the engine in time, and the thread has
    // not come back since.
    std::atomic<bool> heldUp{false};

    // The speech service behind the thread does not answer: the thread has
    // not come back from a call for longer than a warning may wait.
    bool Held() const {
        const Clock::rep since = insideSince.load();
        return since != 0 &&
               (heldUp.load() ||
                Now() - since >= std::chrono::duration_cast<Clock::duration>(StartAllowance).count());
    }
};

// One warning's way: the first of its start, its end and its giving up
// (the caller's, when it is not heard in time) wins.
struct Request {
    enum Step { Waiting, Heard, Over };
    explicit Request(std::uint64_t number) : Number(number) {}
    bool Advance(int from, int to) { return step.compare_exchange_strong(from, to); }
    bool End() { return Advance(Waiting, Over) || Advance(Heard, Over); }

    const std::uint64_t Number;
    std::atomic<int> step{Waiting};
    // The speech thread has handed it to the engine.
    std::atomic<bool> handed{false};
};

std::atomic<bool> moduleLoaded{false};

// Work for the thread the mailbox lives in, run from its event loop. What
// crosses between threads waits in the mailbox behind a lock of the standard
// library, never inside Qt's event: Qt's own locks are out of the sight of
// ThreadSanitizer, which then checks every hand-over of the clock's.
class Mailbox : public QObject {
    Q_OBJECT

public:
    Mailbox() { connect(this, &Mailbox::Posted, this, &Mailbox::Deliver, Qt::QueuedConnection); }

    void Post(std::function<void()> work) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            work_.push_back(std::move(work));
        }
        emit Posted();
    }

signals:
    void Posted();

private:
    void Deliver() {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            work.swap(work_);
        }
        for (std::function<void()>& item : work)
            item();
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

// The speech thread and what lives on it. The engine is made, used and
// destroyed on that thread only; the caller's thread reaches it through its
// mailbox, and reads only the shared atomics.
class SpeechThread {
public:
    SpeechThread(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {
        thread_.setObjectName(QStringLiteral("speech"));
        mailbox_.moveToThread(&thread_);
        // The thread's last step of its own, once its event loop has ended:
        // what comes after is Qt's, and leaves this alone.
        QObject::connect(
            &thread_, &QThread::finished, &thread_,
            [this] {
                std::lock_guard<std::mutex> lock(endMutex_);
                loopEnded_ = true;
                loopEndedChanged_.notify_all();
            },
            Qt::DirectConnection);
        thread_.start();
    }

    // On the speech thread.
    SpeechEngine* Engine() {
        if (!loaded_) {
            loaded_ = true;
            Load();
        }
        return engine_.get();
    }
    const std::string& LoadProblem() const { return loadProblem_; }

    // Runs work on the speech thread, noting how long it is inside it.
    template <class Work> void Post(Work work) {
        mailbox_.Post([shared = shared, work = std::move(work)]() mutable {
            shared->insideSince.store(Now());
            work();
            shared->insideSince.store(0);
            shared->heldUp.store(false);
        });
    }

    // Destroys the engine on its own thread and ends the thread; false when
    // it did not end within the wait.
    bool End(std::chrono::milliseconds wait) {
        Post([this] {
            engine_.reset();
            thread_.quit();
        });
        std::unique_lock<std::mutex> lock(endMutex_);
        return loopEndedChanged_.wait_for(lock, wait, [this] { return loopEnded_; }) && thread_.wait();
    }
    bool Ended() {
        std::lock_guard<std::mutex> lock(endMutex_);
        return loopEnded_ && thread_.wait();
    }

    const std::shared_ptr<Shared> shared = std::make_shared<Shared>();

private:
    void Load() {
        std::string tried;
        for (const std::string& path : candidates_) {
            if (path.empty())
                continue;
            QLibrary module(QString::fromStdString(path));
            // The module stays loaded for the life of the program: the speech
            // service's own threads may outlive the engine.
            module.setLoadHints(QLibrary::PreventUnloadHint);
            if (!module.load()) {
                tried += (tried.empty() ? "" : "; ") + module.errorString().toStdString();
                continue;
            }
            const auto make =
                reinterpret_cast<MakeSpeechEngineFunction>(module.resolve(MakeSpeechEngineName));
            if (!make) {
                tried += (tried.empty() ? "" : "; ") +
                         QCoreApplication::translate("Speech", "%1 is no speech module")
                             .arg(QString::fromStdString(path))
                             .toStdString();
                continue;
            }
            engine_.reset(make());
            moduleLoaded.store(true);
            return;
        }
        loadProblem_ = tried.empty()
                           ? Told(QT_TRANSLATE_NOOP("Speech", "the speech module is not installed"))
                           : QCoreApplication::translate("Speech", "the speech module is not installed (%1)")
                                 .arg(QString::fromStdString(tried))
                                 .toStdString();
    }

    std::vector<std::string> candidates_;
    QThread thread_;
    Mailbox mailbox_;
    bool loaded_ = false;
    std::unique_ptr<SpeechEngine> engine_;
    std::string loadProblem_;
    std::mutex endMutex_;
    std::condition_variable loopEndedChanged_;
    bool loopEnded_ = false;
};

std::mutex mutex;
SpeechThread* speech = nullptr;
// Threads that did not end in time, kept until they have ended: one still
// inside a hung speech service uses its own state.
std::vector<SpeechThread*> leftBehind;
// None: the places SpeechModuleCandidates names, asked when the thread starts.
std::optional<std::vector<std::string>> moduleCandidates;

// The mailbox of the callers' thread: the one of the first request, where
// the answers come back. It lives as long as the program.
Mailbox& Callers() {
    static Mailbox* callers = new Mailbox;
    return *callers;
}

// Whether the callers' thread runs an event loop, for the allowances' timers.
bool CallersHaveLoop() {
    return QCoreApplication::instance() != nullptr;
}

SpeechThread& Running() {
    if (!speech) {
        speech = new SpeechThread(moduleCandidates ? *moduleCandidates : SpeechModuleCandidates());
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                             [] { ShutdownSpeech(); });
    }
    return *speech;
}

std::string WhyNot(SpeechThread& thread, SpeechEngine* engine) {
    if (!engine)
        return thread.LoadProblem();
    return engine->Problem();
}

// Ends the request in the engine, when it is still the latest and the
// thread that has it still runs.
void StopRequest(const std::shared_ptr<Shared>& shared, std::uint64_t request) {
    std::lock_guard<std::mutex> lock(mutex);
    if (!speech || speech->shared != shared || shared->latest.load() != request)
        return;
    SpeechThread& thread = *speech;
    thread.Post([&thread, shared, request] {
        if (shared->latest.load() == request)
            if (SpeechEngine* engine = thread.Engine())
                engine->Stop();
    });
}

} // namespace

std::vector<std::string> SpeechModuleCandidates() {
    std::vector<std::string> candidates;
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!folder.isEmpty())
        candidates.push_back((folder + '/' + SpeechModuleFileName).toStdString());
#ifdef TALVORAN_SPEECH_MODULE_DIR
    candidates.push_back(std::string(TALVORAN_SPEECH_MODULE_DIR) + '/' + SpeechModuleFileName);
#endif
    return candidates;
}

void UseSpeechModule(std::vector<std::string> candidates) {
    ShutdownSpeech();
    std::lock_guard<std::mutex> lock(mutex);
    moduleCandidates = std::move(candidates);
}

void SayAloud(const std::string& text, const SpeechStyle& style,
              std::function<void(const std::string& reason)> failed) {
    std::lock_guard<std::mutex> lock(mutex);
    SpeechThread& thread = Running();
    const std::shared_ptr<Shared> shared = thread.shared;
    const auto request = std::make_shared<Request>(++shared->latest);
    shared->busyUntil.store((Clock::now() + UnderWayAllowance).time_since_epoch().count());
    Mailbox& caller = Callers();

    // Fails the request with reason in the caller's thread, unless it has
    // been taken over by then.
    const auto fail = [shared, request, failed, &caller](const std::string& reason) {
        if (shared->latest.load() != request->Number)
            return;
        caller.Post([shared, request, failed, reason] {
            if (shared->latest.load() != request->Number)
                return;
            shared->busyUntil.store(0);
            if (failed)
                failed(reason);
        });
    };
    // While the thread is held inside the speech service, every warning
    // gets its sound at once.
    if (shared->Held()) {
        request->End();
        fail(NoAnswer());
        return;
    }

    // In the caller's thread: a warning not heard in time gets its sound,
    // and the engine is told to leave it unsaid.
    if (CallersHaveLoop())
        QTimer::singleShot(StartAllowance, &caller, [shared, request, failed] {
            if (!request->Advance(Request::Waiting, Request::Over) ||
                shared->latest.load() != request->Number)
                return;
            shared->busyUntil.store(0);
            StopRequest(shared, request->Number);
            const bool handed = request->handed.load();
            if (!handed && shared->insideSince.load() != 0)
                shared->heldUp.store(true);
            if (failed)
                failed(handed ? NoStart() : NoAnswer());
        });

    thread.Post([&thread, shared, request, text, style, fail] {
        const auto current = [&] {
            return shared->latest.load() == request->Number && request->step.load() == Request::Waiting;
        };
        if (!current())
            return;
        SpeechEngine* engine = thread.Engine();
        if (!current())
            return;
        if (const std::string problem = WhyNot(thread, engine); !problem.empty()) {
            if (request->End())
                fail(problem);
            return;
        }
        const auto heard = [request] { request->Advance(Request::Waiting, Request::Heard); };
        const auto ended = [shared, request, fail](const std::string& failure) {
            if (!request->End() || shared->latest.load() != request->Number)
                return;
            if (failure.empty())
                shared->busyUntil.store(0);
            else
                fail(failure);
        };
        engine->Say(text, style, heard, ended);
        request->handed.store(true);
    });
}

bool SpeechUnderWay() {
    std::lock_guard<std::mutex> lock(mutex);
    return speech && Now() < speech->shared->busyUntil.load();
}

void StopSpeech() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!speech)
        return;
    SpeechThread& thread = *speech;
    ++thread.shared->latest;
    thread.shared->busyUntil.store(0);
    thread.Post([&thread] {
        if (SpeechEngine* engine = thread.Engine())
            engine->Stop();
    });
}

void AskSpeechVoices(
    std::function<void(const std::vector<std::string>& voices, const std::string& problem)> answer) {
    std::lock_guard<std::mutex> lock(mutex);
    SpeechThread& thread = Running();
    Mailbox& caller = Callers();
    // Answered once: by the thread, or without voices when the speech
    // service holds it up.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    const auto noAnswer = [answer, answered] {
        if (!answered->exchange(true))
            answer({}, NoAnswer());
    };
    if (thread.shared->Held()) {
        caller.Post(noAnswer);
        return;
    }
    if (CallersHaveLoop())
        QTimer::singleShot(StartAllowance, &caller, noAnswer);
    thread.Post([&thread, answer, answered, &caller] {
        SpeechEngine* engine = thread.Engine();
        const std::string problem = WhyNot(thread, engine);
        const std::vector<std::string> voices =
            problem.empty() ? engine->Voices() : std::vector<std::string>{};
        caller.Post([answer, answered, voices, problem] {
            if (!answered->exchange(true))
                answer(voices, problem);
        });
    });
}

void ShutdownSpeech() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!speech)
        return;
    if (speech->End(EndWait))
        delete speech;
    else
        leftBehind.push_back(speech);
    speech = nullptr;
}

bool SpeechLeftBehind() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto thread = leftBehind.begin(); thread != leftBehind.end();) {
        if ((*thread)->Ended()) {
            delete *thread;
            thread = leftBehind.erase(thread);
        } else {
            ++thread;
        }
    }
    return !leftBehind.empty();
}

bool SpeechModuleLoaded() {
    return moduleLoaded.load();
}

#include "Speech.moc"
