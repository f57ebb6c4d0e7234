/*
 * Plays key sounds on a thread of their own, so that callers never wait for audio. The player
 * posts each request to a worker living on that thread, and the worker drives the sound engine.
 * The engine obtains its output through makeOutput(); that output opens an audio sink, which pulls
 * 16-bit samples from the mixer through a read-only device. Requests posted from one thread run in
 * the order they were made, after the device watching set up by the constructor.
 */
#include "KeySoundPlayer.h"

#include "KeyboardDiagnostics.h"
#include "QtResourceBundle.h"
#include "app/keyboard/sound/KeySoundEngine.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <chrono>
#include <random>

namespace keystrel {

namespace {

// A steady clock does not jump when the system time is set, so differences between its readings
// stay meaningful.
std::int64_t uptimeNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An endless stream that the audio sink pulls; silence while no voice sounds.
class MixerDevice final : public QIODevice {
public:
    // Only a reference is kept: the mixer must outlive the stream.
    explicit MixerDevice(VoiceMixer& mixer) : mixer_(mixer) { open(QIODevice::ReadOnly); }
    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // At least 1, because the count is a divisor below.
        auto channels = std::max(1, mixer_.format().channels);
        // Rounds down to whole frames, so that the channels cannot swap places between reads. With
        // two channels, 4098 bytes are 2049 samples, thus 1024 frames, and 4096 bytes are filled
        // and reported.
        auto samples = static_cast<std::size_t>(maxSize) / sizeof(std::int16_t) /
                       static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
        mixer_.mix(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(data), samples));
        return static_cast<qint64>(samples * sizeof(std::int16_t));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    VoiceMixer& mixer_;
};

QString describe(QAudio::Error error) {
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("the audio device cannot be opened");
    case QAudio::IOError:
        return QStringLiteral("the audio device cannot be written");
    case QAudio::UnderrunError:
        return QStringLiteral("the audio stream ran dry");
    case QAudio::FatalError:
        return QStringLiteral("the audio device is not usable");
    case QAudio::NoError:
        break;
    }
    return QStringLiteral("unknown audio error");
}

class SinkOutput final : public AudioOutput {
public:
    explicit SinkOutput(QAudioDevice device) : device_(std::move(device)) {}

    std::optional<std::string> start(VoiceMixer& mixer) override {
        auto pcm = mixer.format();
        QAudioFormat format;
        format.setSampleRate(pcm.sampleRate);
        format.setChannelCount(pcm.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        // Checked before stop(), so an unsupported format leaves a stream that is already running
        // untouched.
        if (!device_.isFormatSupported(format)) {
            return "the audio device does not play " + std::to_string(pcm.sampleRate) + " Hz 16-bit audio";
        }
        stop();
        // The buffer size has to be requested before the sink starts. For 48000 Hz stereo, 15'000
        // microseconds are 720 frames of 4 bytes, or 2880 bytes.
        sink_ = std::make_unique<QAudioSink>(device_, format);
        // About 15 ms, so that a click starts almost at once after the keystroke.
        sink_->setBufferSize(format.bytesForDuration(15'000));
        stream_ = std::make_unique<MixerDevice>(mixer);
        sink_->start(stream_.get());
        if (sink_->error() != QAudio::NoError) {
            // The text is taken first because stop() destroys the sink that holds the error.
            auto error = describe(sink_->error()).toStdString();
            stop();
            return error;
        }
        return std::nullopt;
    }

    void stop() override {
        if (sink_) {
            sink_->stop();
        }
        // The sink goes before the stream, since it reads from it through a plain pointer.
        sink_.reset();
        stream_.reset();
    }

    // An idle or suspended sink counts as running; only a stopped or absent one does not.
    [[nodiscard]] bool isRunning() const override { return sink_ && sink_->state() != QAudio::StoppedState; }

private:
    QAudioDevice device_;
    // Declared before the sink so that it is destroyed after it, in the same order as in stop().
    std::unique_ptr<MixerDevice> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

class KeySoundWorker final : public QObject {
public:
    KeySoundWorker()
        : bundle_(QStringLiteral("sounds")),
          engine_(bundle_, KeySoundEngineServices{[this] { return makeOutput(); }, &uptimeNanoseconds,
                                                  [this](std::size_t count) {
                                                      // The bounds are inclusive, giving 0 to 2 for a
                                                      // count of 3. The count must be at least 1, as 0 - 1
                                                      // would wrap round to the largest std::size_t.
                                                      return std::uniform_int_distribution<std::size_t>(
                                                          0, count - 1)(random_);
                                                  },
                                                  failureReporting(soundsLog)}),
          random_(std::random_device{}()) {
        idleTimer_.setSingleShot(true);
        idleTimer_.setTimerType(Qt::CoarseTimer);
        connect(&idleTimer_, &QTimer::timeout, this, [this] { engine_.stopIfIdle(); });
    }

    // QMediaDevices watches the devices from the thread it is made on, so it is made on the player's.
    void startWatchingDevices() {
        devices_ = std::make_unique<QMediaDevices>();
        connect(devices_.get(), &QMediaDevices::audioOutputsChanged, this, [this] {
            // With no output there is nothing bound to a former device, so the change needs no
            // action.
            if (engine_.hasOutput()) {
                qCInfo(soundsLog) << "The audio configuration changed: the key sounds start a new engine.";
                idleTimer_.stop();
                engine_.handleConfigurationChange();
            }
        });
    }

    void play(KeySound sound, std::int64_t requestedAt) {
        auto before = engine_.playedCount();
        engine_.play(sound, requestedAt);
        if (engine_.playedCount() != before) {
            idleTimer_.start(std::chrono::milliseconds(KeySoundEngine::idleStopNanoseconds / 1'000'000));
        }
    }

    void configure(bool enabled, double volume, KeySoundTheme theme) {
        engine_.configure(enabled, volume, theme);
        if (!engine_.idleStopAt()) {
            idleTimer_.stop();
        }
    }

private:
    std::unique_ptr<AudioOutput> makeOutput() {
        auto device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            // Said once in the worker's lifetime, however often the engine asks for an output in
            // vain.
            if (!saidNoDevice_) {
                saidNoDevice_ = true;
                qCInfo(soundsLog) << "There is no audio output: the key sounds are silent.";
            }
            return nullptr;
        }
        return std::make_unique<SinkOutput>(device);
    }

    // The engine is constructed with this bundle, so the bundle has to be declared before it.
    QtResourceBundle bundle_;
    KeySoundEngine engine_;
    std::mt19937 random_;
    QTimer idleTimer_;
    std::unique_ptr<QMediaDevices> devices_;
    bool saidNoDevice_ = false;
};

KeySoundPlayer::KeySoundPlayer() {
    thread_.setObjectName(QStringLiteral("key-sounds"));
    // It has no parent, because an object with a parent cannot be moved to another thread; its
    // deletion is tied to the end of the thread instead.
    worker_ = new KeySoundWorker;
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::TimeCriticalPriority);
    // Queued, so that it runs in the worker's event loop and not on the constructing thread.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->startWatchingDevices(); }, Qt::QueuedConnection);
}

KeySoundPlayer::~KeySoundPlayer() {
    // Ends the event loop; requests still waiting may be dropped. The wait is needed because a
    // QThread must not be destroyed while it runs.
    thread_.quit();
    thread_.wait();
}

void KeySoundPlayer::play(KeySound sound) {
    // Read on the calling thread, so the time spent in the queue counts towards the sound's delay.
    // The engine is given the same clock, which makes the two comparable.
    auto requestedAt = uptimeNanoseconds();
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, sound, requestedAt] { worker->play(sound, requestedAt); },
        Qt::QueuedConnection);
}

void KeySoundPlayer::configure(bool enabled, double volume, KeySoundTheme theme) {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, enabled, volume, theme] { worker->configure(enabled, volume, theme); },
        Qt::QueuedConnection);
}

} // namespace keystrel
