// A speech module that says nothing and does what its text says:
//   "speak MS"   ends well after MS milliseconds;
//   "fail WHY"   fails at once, for the reason WHY;
//   "hang MS"    holds its thread for MS milliseconds, as a speech service
//                that does not answer, then ends well.

#include "SpeechEngine.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace {

class FakeSpeechEngine final : public SpeechEngine {
public:
    FakeSpeechEngine() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { End({}); });
    }

    std::string Problem() const override { return {}; }
    std::vector<std::string> Voices() const override { return {"first", "second"}; }

    void Say(const std::string& text, const SpeechStyle& /*style*/,
             std::function<void(const std::string&)> ended) override {
        Stop();
        ended_ = std::move(ended);
        const std::size_t space = text.find(' ');
        const std::string what = text.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : text.substr(space + 1);
        if (what == "speak") {
            timer_.start(std::stoi(rest));
        } else if (what == "fail") {
            // A failure of a warning stopped since is not the next one's.
            QTimer::singleShot(0, &timer_, [this, rest, said = said_] {
                if (said == said_)
                    End(rest);
            });
        } else if (what == "hang") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(rest)));
            End({});
        }
    }

    void Stop() override {
        ++said_;
        timer_.stop();
        ended_ = nullptr;
    }

private:
    void End(const std::string& failure) {
        if (auto ended = std::exchange(ended_, nullptr))
            ended(failure);
    }

    std::function<void(const std::string&)> ended_;
    std::uint64_t said_ = 0;
    QTimer timer_;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine* TalvoranMakeSpeechEngine() {
    return new FakeSpeechEngine;
}
