// A speech module that says nothing and does what its text says:
//   "speak MS"   is heard at once and ends well after MS milliseconds;
//   "fail WHY"   fails at once, for the reason WHY;
//   "hang MS"    holds its thread for MS milliseconds, as a speech service
//                that does not answer, then is heard and ends well;
//   "silent"     is never heard and never ends, as an engine that is stuck.
// Like Qt's engines it may be used only on the thread that made it: a call
// from another one ends the test program.

#include "SpeechEngine.h"

#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

class FakeSpeechEngine final : public SpeechEngine {
public:
    FakeSpeechEngine() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { End({}); });
    }
    ~FakeSpeechEngine() override { OnItsThread("destroyed"); }

    std::string Problem() const override {
        OnItsThread("asked for its problem");
        return {};
    }
    std::vector<std::string> Voices() const override {
        OnItsThread("asked for its voices");
        return {"first", "second"};
    }

    void Say(const std::string& text, const SpeechStyle& /*style*/, std::function<void()> started,
             std::function<void(const std::string&)> ended) override {
        OnItsThread("given a text");
        Stop();
        ended_ = std::move(ended);
        const std::size_t space = text.find(' ');
        const std::string what = text.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : text.substr(space + 1);
        if (what == "speak") {
            QTimer::singleShot(0, &timer_, [started, said = said_, this] {
                if (said == said_)
                    started();
            });
            timer_.start(std::stoi(rest));
        } else if (what == "fail") {
            // A failure of a warning stopped since is not the next one's.
            QTimer::singleShot(0, &timer_, [this, rest, said = said_] {
                if (said == said_)
                    End(rest);
            });
        } else if (what == "hang") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(rest)));
            started();
            End({});
        }
    }

    void Stop() override {
        OnItsThread("stopped");
        ++said_;
        timer_.stop();
        ended_ = nullptr;
    }

private:
    void OnItsThread(const char* what) const {
        if (QThread::currentThread() != home_) {
            std::fprintf(stderr, "The fake speech engine was %s on a thread other than its own\n", what);
            std::abort();
        }
    }

    void End(const std::string& failure) {
        if (auto ended = std::exchange(ended_, nullptr))
            ended(failure);
    }

    QThread* const home_ = QThread::currentThread();
    std::function<void(const std::string&)> ended_;
    std::uint64_t said_ = 0;
    QTimer timer_;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine* TalvoranMakeSpeechEngine() {
    return new FakeSpeechEngine;
}
