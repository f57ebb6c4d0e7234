#include "app/keyboard/sound/VoiceMixer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace keystrel;

namespace {

// One 10 ms period at 48 kHz mono with all twelve key voices sounding, as in a fast burst of typing.
void MixTenMillisecondsWithTwelveVoices(benchmark::State& state) {
    PcmClip clip{{48000, 1}, std::vector<float>(48000)};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = 0.05f * std::sin(static_cast<float>(i) * 0.05f);
    }
    auto shared = std::make_shared<const PcmClip>(std::move(clip));
    VoiceMixer mixer;
    mixer.setFormat({48000, 1});
    std::vector<std::int16_t> period(480);
    std::size_t mixed = 0;
    for (auto _ : state) {
        // Restart the voices before they run out, so that every measured period mixes twelve voices.
        if (mixed % 90 == 0) {
            state.PauseTiming();
            for (std::size_t voice = 0; voice < 12; ++voice) {
                mixer.start(voice, shared);
            }
            state.ResumeTiming();
        }
        mixer.mix(period);
        benchmark::DoNotOptimize(period.data());
        ++mixed;
    }
}

} // namespace

BENCHMARK(MixTenMillisecondsWithTwelveVoices);
