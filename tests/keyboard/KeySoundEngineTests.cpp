/*
 * Drives the key sound engine with a fake output, a clock set by hand and a fixed random choice,
 * so voices, timing and failures can be checked without audio hardware. A fixture test starts with
 * generated clips in its own folder; configure loads a theme, play starts the output when needed
 * and gives the clip to a voice of the mixer. Samples are pulled from the mixer by the test
 * itself. The last two tests leave the engine out and run the decoders on shipped, broken and
 * converted clips.
 */
#include "app/keyboard/sound/KeySoundEngine.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

using namespace keystrel;

namespace {

// The engine's times are in nanoseconds.
constexpr std::int64_t millisecond = 1'000'000;

// Builds a mono 16-bit PCM WAV file whose samples all have the same value, so that a mixed level
// can be worked out by hand: 328 / 32768 is about 0.01.
std::string wav(std::size_t frames, std::int16_t value, int rate = 48000) {
    // WAV numbers are little-endian. Shifting the bytes out one by one gives that order on a host
    // of either byte order.
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [](std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    std::string data;
    for (std::size_t i = 0; i < frames; ++i)
        put16(data, static_cast<std::uint16_t>(value));
    std::string file = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus the samples.
    // 100 frames take 200 bytes, which gives 236.
    put32(file, static_cast<std::uint32_t>(36 + data.size()));
    file += "WAVEfmt ";
    put32(file, 16);
    put16(file, 1);
    put16(file, 1);
    put32(file, static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of 2 bytes a frame, so 48000 Hz gives 96000.
    put32(file, static_cast<std::uint32_t>(rate * 2));
    put16(file, 2);
    put16(file, 16);
    file += "data";
    put32(file, static_cast<std::uint32_t>(data.size()));
    return file + data;
}

// An output that never asks the mixer for samples, so voices advance only when a test calls mix.
// It refers to the fixture's counter and failure switch: a test can make an existing output fail,
// and the count goes on when the engine replaces its output.
class FakeOutput final : public AudioOutput {
public:
    explicit FakeOutput(int& starts, bool& failsToStart) : starts_(starts), failsToStart_(failsToStart) {}
    std::optional<std::string> start(VoiceMixer&) override {
        // A failed start returns its message before anything changes, so it is neither counted nor
        // taken for running.
        if (failsToStart_)
            return "device busy";
        ++starts_;
        running_ = true;
        return std::nullopt;
    }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

private:
    int& starts_;
    bool& failsToStart_;
    bool running_ = false;
};

// Holds the engine and what it is driven by. The service lambdas capture this and read the fields
// at the time of the call, so a test changes the clock or the device by assigning to a field.
// bundle is declared before engine and is therefore destroyed after it.
class KeySoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that two tests of this fixture do not write to or
        // remove the same files.
        folder =
            std::filesystem::temp_directory_path() /
            (std::string("key-sounds-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        writeTheme("creamy", {"key1", "key2", "key3", "space", "backspace"});
        writeTheme("topre", {"key1", "key2", "key3", "space", "backspace"});
        // The generator above only makes WAV files, so the error sound is copied from the real
        // resources.
        write("typing-error.mp3", mp3());
        bundle = std::make_unique<DirectoryBundle>(folder);
        KeySoundEngineServices services;
        services.makeOutput = [this]() -> std::unique_ptr<AudioOutput> {
            // Counted before the device check, so an attempt without a device counts too.
            ++outputsMade;
            if (!hasDevice)
                return nullptr;
            return std::make_unique<FakeOutput>(starts, failsToStart);
        };
        services.uptimeNanoseconds = [this] { return now; };
        // With the choice fixed at 0, the same clip is picked on each run.
        services.randomIndex = [](std::size_t) { return std::size_t{0}; };
        // The first callback keeps whole log messages; the second keeps only its first argument,
        // the general text without the detail.
        services.failures = {[this](const std::string& s) { logged.push_back(s); },
                             [this](const std::string& c, const std::string&) { reported.push_back(c); }};
        engine = std::make_unique<KeySoundEngine>(*bundle, std::move(services));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string mp3() {
        std::ifstream file(KEYSTREL_RESOURCES_DIR "/sounds/typing-error.mp3", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    void writeTheme(const std::string& theme, const std::vector<std::string>& names) const {
        // 100 frames last about 2 ms at 48 kHz. The low level lets twelve clips add up to about
        // 0.12, well below full scale.
        for (const auto& name : names)
            write(theme + "-" + name + ".wav", wav(100, 328));
    }
    void playAll(KeySound sound, int count) {
        // The time of the request equals the clock, so none of these sounds counts as late.
        for (int i = 0; i < count; ++i)
            engine->play(sound, now);
    }

    std::filesystem::path folder;
    std::unique_ptr<DirectoryBundle> bundle;
    std::unique_ptr<KeySoundEngine> engine;
    // Far enough from zero that a request 121 ms in the past still has a positive time.
    std::int64_t now = 1'000'000'000'000;
    int outputsMade = 0;
    int starts = 0;
    bool hasDevice = true;
    bool failsToStart = false;
    std::vector<std::string> logged;
    std::vector<std::string> reported;
};

} // namespace

TEST_F(KeySoundEngineTest, NothingPlaysBeforeSoundsAreEnabled) {
    engine->play(KeySound::keystroke, now);
    EXPECT_EQ(engine->playedCount(), 0);
    EXPECT_EQ(outputsMade, 0);
}

TEST_F(KeySoundEngineTest, TheVolumeIsKeptFromSilentToFull) {
    // NaN needs a rule of its own: its comparisons are false, so a plain clamp would let it
    // through. Here it means silence, while infinity becomes full volume.
    for (auto [asked, kept] : {std::pair{-0.5, 0.0f},
                               {0.0, 0.0f},
                               {0.4, 0.4f},
                               {7.0, 1.0f},
                               {std::numeric_limits<double>::infinity(), 1.0f},
                               {std::numeric_limits<double>::quiet_NaN(), 0.0f}}) {
        engine->configure(true, asked, KeySoundTheme::creamy);
        EXPECT_EQ(engine->volume(), kept) << asked;
        EXPECT_EQ(engine->mixer().volume(), kept) << asked;
    }
}

TEST_F(KeySoundEngineTest, TwelveVoicesRoundRobinAndTheErrorVoiceApart) {
    // Five keystrokes take voices 0 to 4, the error sound leaves the counter at 5, and seven
    // spaces take 5 to 11, after which it wraps to 0. The error sound still counts as played: 5 +
    // 1 + 7 = 13.
    engine->configure(true, 1, KeySoundTheme::creamy);
    playAll(KeySound::keystroke, 5);
    engine->play(KeySound::error, now);
    EXPECT_EQ(engine->nextVoice(), 5u);
    EXPECT_TRUE(engine->mixer().isPlaying(KeySoundEngine::errorVoice));
    playAll(KeySound::space, 7);
    EXPECT_EQ(engine->nextVoice(), 0u);
    for (std::size_t voice = 0; voice < KeySoundEngine::keyVoices; ++voice) {
        EXPECT_TRUE(engine->mixer().isPlaying(voice)) << voice;
    }
    EXPECT_EQ(engine->playedCount(), 13);
}

TEST_F(KeySoundEngineTest, TheThirteenthSoundStealsTheFirstVoice) {
    engine->configure(true, 1, KeySoundTheme::creamy);
    // Empties the mixer so that only the twelve sounds below add to the measured level.
    engine->mixer().stopAll();
    playAll(KeySound::keystroke, 12);
    std::vector<float> period(50);
    engine->mixer().mix(period);
    EXPECT_NEAR(period[0], 12 * 328 / 32768.0, 1e-4);
    // Voice 0 starts again at frame 0 while the other eleven stand at frame 50. In the next
    // buffer, index 49 is their frame 99, the last one, so twelve voices still add up there.
    engine->play(KeySound::keystroke, now);
    std::vector<float> next(60);
    engine->mixer().mix(next);
    EXPECT_NEAR(next[49], 12 * 328 / 32768.0, 1e-4);
    // Only the restarted first voice still has clip left after the 100-frame clips end.
    EXPECT_NEAR(next[55], 328 / 32768.0, 1e-4);
    EXPECT_TRUE(engine->mixer().isPlaying(0));
    EXPECT_FALSE(engine->mixer().isPlaying(1));
}

TEST_F(KeySoundEngineTest, LateRequestsAreDropped) {
    engine->configure(true, 1, KeySoundTheme::creamy);
    // Exactly 120 ms late still plays; 121 ms is dropped without a log entry.
    engine->play(KeySound::keystroke, now - 120 * millisecond);
    EXPECT_EQ(engine->playedCount(), 1);
    engine->play(KeySound::keystroke, now - 121 * millisecond);
    EXPECT_EQ(engine->playedCount(), 1);
    EXPECT_TRUE(logged.empty());
}

TEST_F(KeySoundEngineTest, ConfigureLoadsAThemeOnceAndKeepsItWhileDisabled) {
    engine->configure(true, 1, KeySoundTheme::creamy);
    engine->configure(true, 1, KeySoundTheme::creamy);
    // The second configure asks for the theme already loaded and makes no new output.
    EXPECT_EQ(outputsMade, 1);
    EXPECT_EQ(engine->loadedTheme(), KeySoundTheme::creamy);
    engine->play(KeySound::keystroke, now);
    EXPECT_TRUE(engine->isOutputRunning());

    // A missing theme cannot replace the loaded one.
    std::filesystem::remove(folder / "creamy-key1.wav");
    // Disabling stops the output but leaves the theme loaded, so sounds play again as soon as they
    // are enabled.
    engine->configure(false, 1, KeySoundTheme::creamy);
    EXPECT_FALSE(engine->isOutputRunning());
    EXPECT_EQ(engine->loadedTheme(), KeySoundTheme::creamy);
    engine->configure(true, 1, KeySoundTheme::creamy);
    engine->play(KeySound::keystroke, now);
    EXPECT_EQ(engine->playedCount(), 2);

    engine->configure(true, 1, KeySoundTheme::topre);
    EXPECT_EQ(engine->loadedTheme(), KeySoundTheme::topre);
    // The output was running for the last sound. A change of theme leaves it stopped, to be
    // started by the next one.
    EXPECT_FALSE(engine->isOutputRunning());
    EXPECT_TRUE(logged.empty());
}

TEST_F(KeySoundEngineTest, VolumeIsClamped) {
    for (auto [given, stored] : {std::pair{-0.5, 0.0f}, {1.7, 1.0f}, {0.4, 0.4f}}) {
        engine->configure(true, given, KeySoundTheme::creamy);
        EXPECT_FLOAT_EQ(engine->volume(), stored);
        EXPECT_FLOAT_EQ(engine->mixer().volume(), stored);
    }
}

TEST_F(KeySoundEngineTest, MissingClipsOfAThemeAndAWholeMissingSound) {
    // key2 is still there, and one clip is enough for a sound. The space sound below has a single
    // clip, so losing it fails the whole theme.
    std::filesystem::remove(folder / "creamy-key1.wav");
    std::filesystem::remove(folder / "creamy-key3.wav");
    engine->configure(true, 1, KeySoundTheme::creamy);
    EXPECT_EQ(engine->loadedTheme(), KeySoundTheme::creamy);
    playAll(KeySound::keystroke, 3);
    EXPECT_EQ(engine->playedCount(), 3);

    std::filesystem::remove(folder / "topre-space.wav");
    engine->configure(true, 1, KeySoundTheme::topre);
    // A failed load leaves the earlier theme in place instead of a half-loaded one.
    EXPECT_EQ(engine->loadedTheme(), KeySoundTheme::creamy);
    ASSERT_EQ(logged.size(), 1u);
    // rfind from position 0 matches only at the start, so this checks the prefix and leaves the
    // reason open.
    EXPECT_EQ(logged[0].rfind("Loading the topre sounds failed: ", 0), 0u) << logged[0];
    EXPECT_EQ(reported, std::vector<std::string>{"Loading the key sounds failed"});
    // The earlier clips go on playing.
    engine->play(KeySound::keystroke, now);
    EXPECT_EQ(engine->playedCount(), 4);
}

TEST_F(KeySoundEngineTest, WithoutAnyOutputEverySoundTriesTheLoadAgain) {
    std::filesystem::remove(folder / "creamy-backspace.wav");
    engine->configure(true, 1, KeySoundTheme::creamy);
    playAll(KeySound::keystroke, 2);
    // One failure from configure and one from each of the two sounds, which try the load again: 1
    // + 2 = 3.
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_FALSE(engine->hasOutput());
}

TEST_F(KeySoundEngineTest, IdleStopAfterThirtySecondsAndRestartOnTheNextSound) {
    engine->configure(true, 1, KeySoundTheme::creamy);
    engine->play(KeySound::keystroke, now);
    // One nanosecond short of the limit, counted from the last sound. The output must go on until
    // the limit itself is reached.
    now += KeySoundEngine::idleStopNanoseconds - 1;
    engine->stopIfIdle();
    EXPECT_TRUE(engine->isOutputRunning());
    now += 1;
    engine->stopIfIdle();
    EXPECT_FALSE(engine->isOutputRunning());
    // Once stopped there is no deadline left; the next sound starts the output a second time.
    EXPECT_FALSE(engine->idleStopAt().has_value());
    engine->play(KeySound::space, now);
    EXPECT_TRUE(engine->isOutputRunning());
    EXPECT_EQ(starts, 2);
}

TEST_F(KeySoundEngineTest, AnOutputThatCannotStartDropsTheSound) {
    engine->configure(true, 1, KeySoundTheme::creamy);
    // Set after configure, because the output is started by a sound and not by loading the theme.
    failsToStart = true;
    engine->play(KeySound::keystroke, now);
    EXPECT_EQ(engine->playedCount(), 0);
    EXPECT_EQ(logged, std::vector<std::string>{"Starting the audio engine failed: device busy"});
    // Unlike a failed load, a failed start is only logged.
    EXPECT_TRUE(reported.empty());
    failsToStart = false;
    engine->play(KeySound::keystroke, now);
    // The dropped sound is not kept for later: only the new one counts.
    EXPECT_EQ(engine->playedCount(), 1);
}

TEST_F(KeySoundEngineTest, AConfigurationChangeStartsOver) {
    engine->configure(true, 1, KeySoundTheme::creamy);
    playAll(KeySound::keystroke, 3);
    // Drops the output, the theme and the voice position, but not the count of played sounds. The
    // next sound makes a second output, loads the theme again and brings the count to 3 + 1 = 4.
    engine->handleConfigurationChange();
    EXPECT_FALSE(engine->hasOutput());
    EXPECT_FALSE(engine->loadedTheme().has_value());
    EXPECT_EQ(engine->nextVoice(), 0u);
    engine->play(KeySound::keystroke, now);
    EXPECT_EQ(outputsMade, 2);
    EXPECT_EQ(engine->loadedTheme(), KeySoundTheme::creamy);
    EXPECT_EQ(engine->playedCount(), 4);
}

TEST_F(KeySoundEngineTest, NoDeviceMeansSilence) {
    // The factory now returns null, which the engine takes as silence and not as a failure to log.
    hasDevice = false;
    engine->configure(true, 1, KeySoundTheme::creamy);
    engine->play(KeySound::keystroke, now);
    EXPECT_EQ(engine->playedCount(), 0);
    EXPECT_TRUE(logged.empty());
}

TEST(ShippedKeySounds, EveryThemeAndTheErrorSoundDecode) {
    DirectoryBundle bundle(KEYSTREL_RESOURCES_DIR "/sounds");
    for (auto theme : allKeySoundThemes) {
        for (auto sound : allKeySounds) {
            for (const auto& name : clipNames(sound, theme)) {
                auto location = bundle.locate(name, clipExtension(sound));
                ASSERT_TRUE(location) << name;
                auto bytes = bundle.read(*location);
                // The error sound is an MP3 file; the others are WAV.
                auto clip = sound == KeySound::error ? decodeMp3(bytes) : decodeWav(bytes);
                EXPECT_EQ(clip.format, (PcmFormat{48000, 1})) << name;
                // 480 frames are 10 ms at 48 kHz, so an empty or nearly empty clip fails.
                EXPECT_GT(clip.frames(), 480u) << name;
            }
        }
    }
}

TEST(ClipDecoding, RejectsBrokenFilesAndConverts) {
    EXPECT_THROW((void)decodeWav("RIFF"), ClipDecodingError);
    // The format fields end at byte 36, so 30 bytes cut the file off in the middle of them.
    auto truncated = wav(10, 1).substr(0, 30);
    EXPECT_THROW((void)decodeWav(truncated), ClipDecodingError);
    EXPECT_THROW((void)decodeMp3("not an mp3 at all"), ClipDecodingError);
    // Twice the rate doubles 100 frames to 200. The input is constant at 16384 / 32768 = 0.5, so
    // resampling and the second channel must leave that value unchanged.
    auto clip = decodeWav(wav(100, 16384, 24000));
    auto converted = convertedClip(clip, {48000, 2});
    EXPECT_EQ(converted.frames(), 200u);
    EXPECT_FLOAT_EQ(converted.samples[7], 0.5f);
}
