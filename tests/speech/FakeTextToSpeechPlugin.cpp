// A text-to-speech engine for Qt's speech, as hard to use as flite is: it
// works on its own time (each state is reported a moment after the call that
// caused it, and a stop before a text is heard is lost) and ends the test
// program, as flite crashes, when it is given a text before it has reported
// the end of the one before, or when it is used from a thread other than the
// one that made it. What it does with a text is what the text says:
//   "speak MS"   is heard and ends after MS milliseconds, or soon after a stop;
//   "fail WHY"   is heard, then fails for the reason WHY, as a voice that the
//                sound server cannot play;
//   "silent"     is never heard and never ends;
//   "endless"    is heard and never ends, a stop included.

#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// How long the engine takes to report what a call did.
constexpr int ReportMs = 10;

class FakeTextToSpeechEngine final : public QTextToSpeechEngine {
public:
    explicit FakeTextToSpeechEngine(QObject* parent) : QTextToSpeechEngine(parent) {
        voice_ = createVoice(QStringLiteral("fake"), QLocale(QLocale::English, QLocale::UnitedStates),
                             QVoice::Female, QVoice::Adult, QVariant(0));
    }
    ~FakeTextToSpeechEngine() override { OnItsThread("destroyed"); }

    QList<QLocale> availableLocales() const override { return {voice_.locale()}; }
    QList<QVoice> availableVoices() const override {
        OnItsThread("asked for its voices");
        return {voice_};
    }

    void say(const QString& text) override {
        OnItsThread("given a text");
        if (busy_)
            Crash("given a text while it was still saying one");
        busy_ = true;
        const QString what = text.section(QLatin1Char(' '), 0, 0);
        const QString rest = text.section(QLatin1Char(' '), 1);
        endless_ = what == QLatin1String("endless");
        if (what == QLatin1String("silent"))
            return;
        Report(QTextToSpeech::Speaking, ReportMs);
        if (what == QLatin1String("speak")) {
            Report(QTextToSpeech::Ready, ReportMs + rest.toInt());
        } else if (what == QLatin1String("fail")) {
            errorString_ = rest;
            Report(QTextToSpeech::Error, 2 * ReportMs);
            Report(QTextToSpeech::Ready, 3 * ReportMs);
        }
    }

    void stop(QTextToSpeech::BoundaryHint) override {
        OnItsThread("stopped");
        // As flite's, a stop before the text is heard is lost.
        if (state_ == QTextToSpeech::Speaking && !endless_) {
            // What the text was still to report is left out.
            ++text_;
            Report(QTextToSpeech::Ready, ReportMs);
        }
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}

    double rate() const override { return rate_; }
    bool setRate(double rate) override {
        OnItsThread("given a rate");
        rate_ = rate;
        return true;
    }
    double pitch() const override { return 0.0; }
    bool setPitch(double) override { return false; }
    QLocale locale() const override { return voice_.locale(); }
    bool setLocale(const QLocale&) override {
        OnItsThread("given a locale");
        return true;
    }
    double volume() const override { return volume_; }
    bool setVolume(double volume) override {
        OnItsThread("given a volume");
        volume_ = volume;
        return true;
    }
    QVoice voice() const override { return voice_; }
    bool setVoice(const QVoice&) override {
        OnItsThread("given a voice");
        return true;
    }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override {
        return errorString_.isEmpty() ? QTextToSpeech::ErrorReason::NoError
                                      : QTextToSpeech::ErrorReason::Playback;
    }
    QString errorString() const override { return errorString_; }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Newer Qt can ask an engine for a text's audio; the clock only has texts said.
    void synthesize(const QString& text) override {
        Q_UNUSED(text);
        Crash("asked for a text's audio");
    }
#endif

private:
    [[noreturn]] static void Crash(const char* what) {
        std::fprintf(stderr, "The fake text-to-speech engine was %s\n", what);
        std::abort();
    }
    void OnItsThread(const char* what) const {
        if (QThread::currentThread() != home_) {
            std::fprintf(stderr, "The fake text-to-speech engine was %s on a thread other than its own\n",
                         what);
            std::abort();
        }
    }

    // Reports state after delayMs, unless the text has ended by then.
    void Report(QTextToSpeech::State state, int delayMs) {
        QTimer::singleShot(delayMs, this, [this, state, text = text_] {
            if (text != text_)
                return;
            state_ = state;
            if (state == QTextToSpeech::Ready) {
                busy_ = false;
                ++text_;
            }
            emit stateChanged(state);
            if (state == QTextToSpeech::Error)
                emit errorOccurred(QTextToSpeech::ErrorReason::Playback, errorString_);
        });
    }

    QThread* const home_ = QThread::currentThread();
    QVoice voice_;
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
    QString errorString_;
    bool busy_ = false;
    bool endless_ = false;
    double rate_ = 0.0;
    double volume_ = 1.0;
    // Counts the texts given, so that a report of one ended is left out.
    std::uint64_t text_ = 0;
};

class FakeTextToSpeechPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "FakeTextToSpeechPlugin.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override {
        return new FakeTextToSpeechEngine(parent);
    }
};

} // namespace

#include "FakeTextToSpeechPlugin.moc"
