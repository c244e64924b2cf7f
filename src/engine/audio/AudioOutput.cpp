/*
 * Delivers the mixed float stereo to a recording or to SDL's audio queue. The recording passes
 * samples to a WAV writer, to memory or to both, and remembers each sounding effect's region so
 * that its end can be corrected later. The device output comes from open(); framesToMix() then
 * measures how far the queue is below its target, and submit() tops it up.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Queued before a scene load: half a second.
constexpr int kLoadCushionFrames = AudioClip::kSampleRate / 2;
constexpr int kBytesPerFrame = AudioClip::kChannels * static_cast<int>(sizeof(float));

}  // namespace

void RecordingAudioOutput::submit(const float* interleavedStereo, int frames) {
  if (m_File) m_File->write(interleavedStereo, frames);
  if (m_bKeepSamples) m_Samples.insert(m_Samples.end(), interleavedStereo, interleavedStereo + frames * 2);
}

void RecordingAudioOutput::voiceStarted(std::int64_t atFrame, const StartedVoice& voice) {
  // Only effects get a region. It starts after the voice's delay with the length known so far,
  // which voiceEnded() replaces.
  if (!m_File || voice.group != AudioGroup::Effects) return;
  const std::size_t region =
      m_File->addRegion(atFrame + voice.delayFrames, std::max<std::int64_t>(0, voice.lengthFrames), std::filesystem::path(voice.name).stem().string(),
                        format("pitch {0} volume {1}", voice.pitch, voice.volume));
  m_OpenRegions.emplace_back(voice.id, region);
}

void RecordingAudioOutput::voiceEnded(std::int64_t atFrame, VoiceId voice) {
  const auto open = std::find_if(m_OpenRegions.begin(), m_OpenRegions.end(),
                                 [voice](const auto& entry) { return entry.first == voice; });
  // Voices without a region stop here. Without a file no region is ever opened, so m_File is set
  // below.
  if (open == m_OpenRegions.end()) return;
  m_File->endRegion(open->second, atFrame);
  m_OpenRegions.erase(open);
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::info(format("No sound: {0}", SDL_GetError()));
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioClip::kChannels;
  wanted.samples = AudioQueueLength::kChunkFrames;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the device really wants.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    Log::info(format("No sound device: {0}", SDL_GetError()));
    // SDL counts subsystem starts, so a failed open gives back its own; after a success the
    // destructor does.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Log::info(format("Sound through the {0} driver", SDL_GetCurrentAudioDriver()));
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(m_Device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::framesToMix(int /*framesCovered*/, bool bLongFrameAhead) {
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(m_Device)) / kBytesPerFrame;
  // An empty queue before the first submit is normal. The flag makes consecutive empty frames
  // count as one underrun.
  if (m_bStarted && queued == 0) {
    if (!m_bInUnderrun) {
      ++m_UnderrunCount;
      m_QueueLength.onUnderrun();
      Log::warning(format("Sound underrun: the game fell behind the sound device (queue now {0} ms ahead)",
                          m_QueueLength.frames() * 1000 / AudioClip::kSampleRate));
    }
    m_bInUnderrun = true;
  } else {
    m_bInUnderrun = false;
  }
  // Only the shortfall is mixed: a target of 1764 with 1000 queued gives 764, and a queue already
  // past its target gives 0.
  const int wanted = std::max(0, (bLongFrameAhead ? kLoadCushionFrames : m_QueueLength.frames()) - queued);
  if (!m_bInUnderrun) m_QueueLength.onFramesQueued(wanted);
  return wanted;
}

void SdlAudioOutput::submit(const float* interleavedStereo, int frames) {
  if (frames <= 0) return;
  SDL_QueueAudio(m_Device, interleavedStereo, static_cast<Uint32>(frames * kBytesPerFrame));
  if (!m_bStarted) {
    m_bStarted = true;
    // SDL opens devices paused, so playback starts only once there are samples to play.
    SDL_PauseAudioDevice(m_Device, 0);
  }
}

}  // namespace engine
