#include "Speech.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// A request counts as under way for at most this long: the module gives up
// on a speech that has not ended within a minute, and a thread stuck inside
// the speech service must not keep every later sound away for good.
constexpr std::chrono::seconds UnderWayAllowance{70};
constexpr unsigned long EndWaitMs = 1000;

// The speech thread and what lives on it. The engine is made, used and
// destroyed on that thread only; the caller's thread reaches it through
// queued calls, and reads only the atomics.
class SpeechThread {
public:
    SpeechThread(std::vector<std::string> candidates) : candidates_(std::move(candidates)) {
        thread_.setObjectName(QStringLiteral("speech"));
        home_.moveToThread(&thread_);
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

    template <class Work> void Post(Work work) {
        QMetaObject::invokeMethod(&home_, std::move(work), Qt::QueuedConnection);
    }

    // Destroys the engine on its own thread and ends the thread; false when
    // it did not end within the wait.
    bool End(unsigned long waitMs) {
        Post([this] {
            engine_.reset();
            thread_.quit();
        });
        return thread_.wait(waitMs);
    }
    bool Ended() const { return thread_.isFinished(); }

    // The latest request; shared with the answers on their way to the caller,
    // which may outlive the thread.
    const std::shared_ptr<std::atomic<std::uint64_t>> latest =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::atomic<Clock::rep> busyUntil{0};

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
                tried += (tried.empty() ? "" : "; ") + path + " is no speech module";
                continue;
            }
            engine_.reset(make());
            return;
        }
        loadProblem_ =
            "the speech module is not installed" + (tried.empty() ? std::string() : " (" + tried + ")");
    }

    std::vector<std::string> candidates_;
    QThread thread_;
    QObject home_;
    bool loaded_ = false;
    std::unique_ptr<SpeechEngine> engine_;
    std::string loadProblem_;
};

std::mutex mutex;
SpeechThread* speech = nullptr;
// Threads that did not end in time, kept until they have ended: one still
// inside a hung speech service uses its own state.
std::vector<SpeechThread*> leftBehind;
// None: the places SpeechModuleCandidates names, asked when the thread starts.
std::optional<std::vector<std::string>> moduleCandidates;

// In the caller's thread: runs work there from the speech thread.
template <class Work> void Answer(QPointer<QObject> home, Work work) {
    if (home)
        QMetaObject::invokeMethod(home.data(), std::move(work), Qt::QueuedConnection);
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
    const std::uint64_t request = ++*thread.latest;
    thread.busyUntil.store((Clock::now() + UnderWayAllowance).time_since_epoch().count());
    QPointer<QObject> caller = QCoreApplication::instance();
    thread.Post([&thread, request, text, style, failed = std::move(failed), caller] {
        const auto finish = [&thread, request, failed, caller](const std::string& failure) {
            if (thread.latest->load() != request)
                return;
            thread.busyUntil.store(0);
            // A stop or a later warning may still come before the answer
            // arrives: then the failure is no longer the caller's concern.
            if (!failure.empty() && failed)
                Answer(caller, [latest = thread.latest, request, failed, failure] {
                    if (latest->load() == request)
                        failed(failure);
                });
        };
        if (thread.latest->load() != request)
            return;
        SpeechEngine* engine = thread.Engine();
        if (const std::string problem = WhyNot(thread, engine); !problem.empty()) {
            finish(problem);
            return;
        }
        engine->Say(text, style, finish);
    });
}

bool SpeechUnderWay() {
    std::lock_guard<std::mutex> lock(mutex);
    return speech && Clock::now().time_since_epoch().count() < speech->busyUntil.load();
}

void StopSpeech() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!speech)
        return;
    SpeechThread& thread = *speech;
    ++*thread.latest;
    thread.busyUntil.store(0);
    thread.Post([&thread] {
        if (SpeechEngine* engine = thread.Engine())
            engine->Stop();
    });
}

void AskSpeechVoices(
    std::function<void(const std::vector<std::string>& voices, const std::string& problem)> answer) {
    std::lock_guard<std::mutex> lock(mutex);
    SpeechThread& thread = Running();
    QPointer<QObject> caller = QCoreApplication::instance();
    thread.Post([&thread, answer = std::move(answer), caller] {
        SpeechEngine* engine = thread.Engine();
        const std::string problem = WhyNot(thread, engine);
        const std::vector<std::string> voices =
            problem.empty() ? engine->Voices() : std::vector<std::string>{};
        Answer(caller, [answer, voices, problem] { answer(voices, problem); });
    });
}

void ShutdownSpeech() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!speech)
        return;
    if (speech->End(EndWaitMs))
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
