// Audio without a sound card: the dummy driver or silence, never an error.
#include <gtest/gtest.h>

#include <fstream>

#include "SdlTestScene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/scene/Destroy.h"

namespace Orlek::Engine::Testing {
namespace {

// Two seconds of a quiet tone as a 16-bit mono WAV.
std::string WriteTone(const std::string& name) {
    const std::string path = std::string(TESSALY_BINARY_DIR) + "/" + name;
    const uint32_t rate = 22050;
    const uint32_t samples = rate * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<uint16_t>((i / 50) % 2 == 0 ? 500 : -500));
    }
    return path;
}

TEST(Audio, SourcesPlayOverlapStopAndRestartOnTheDummyDevice) {
    SceneRig rig;
    SdlAudio audio(true);
    if (!audio.open()) {
        GTEST_SKIP() << "no SDL audio at all here; the silent path is covered below";
    }
    EXPECT_EQ(audio.driver(), "dummy");
    AudioOutput::Set(&audio);
    auto tone = AudioClip::Create(WriteTone("sdl-tone.wav"));
    auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->clip = tone;
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // restarts from the beginning on a fresh voice
    EXPECT_TRUE(source->isPlaying());
    // Two one-shots overlap each other and the music.
    const int a = audio.Play(*tone, 1.0f, false);
    const int b = audio.Play(*tone, 1.0f, false);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_TRUE(source->isPlaying());
    // A stale voice id never stops someone else's sound.
    audio.Stop(a);
    const int c = audio.Play(*tone, 1.0f, false);
    audio.Stop(a);
    EXPECT_TRUE(audio.IsPlaying(c));
    // A missing file is reported and simply does not play.
    EXPECT_EQ(audio.Play(*AudioClip::Create("/no/such/sound.ogg"), 1.0f, false), -1);
    // Destroying the source silences it.
    DestroyImmediate(source->gameObject());
    AudioOutput::Set(nullptr);
}

TEST(Audio, WithoutAnOutputEverythingIsSilentAndFine) {
    SceneRig rig;
    AudioOutput::Set(nullptr);
    auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("/no/such/sound.ogg");
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    std::string error;
    EXPECT_EQ(AudioClip::Load("sounds/none.ogg", &error), nullptr);
    EXPECT_NE(error.find("sounds/none.ogg"), std::string::npos) << error;
}

}  // namespace
}  // namespace Orlek::Engine::Testing
