/*
 * Turns WAV and OGG Vorbis files into clips for the mixer, and writes mixed sound out as a WAV
 * file with named regions. loadAudioFile picks a reader by the file's extension; both readers take
 * the file's bytes whole into memory and work from there. Samples decoded whole pass through
 * toMixerFormat, which makes them stereo and then brings them to the mixer's rate, while a long
 * OGG already at that rate is decoded piece by piece by each voice. WavFileWriter goes the other
 * way: it reserves a header, appends samples, and only in finish adds the regions and fills in the
 * sizes.
 */
#include "engine/audio/AudioFiles.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// A sound file's bytes, shared by every voice that plays it.
using SoundBytes = std::shared_ptr<const std::string>;

// Far beyond any of the game's sounds (the music is under 2 MB a piece).
constexpr std::size_t kMaxSoundFileBytes = std::size_t{64} << 20;

// The whole file, read once through the one reader of regular files; null,
// with why, when it cannot be.
SoundBytes readSoundFile(const std::string& path, std::string& why) {
  auto bytes = std::make_shared<std::string>();
  switch (readRegularFile(path, *bytes, kMaxSoundFileBytes, why)) {
    case FileRead::Read: return bytes;
    // The reason is set here for a missing file. For an unreadable one, the reason readRegularFile
    // gave is passed on.
    case FileRead::Missing: why = "there is no such file"; return nullptr;
    case FileRead::Unreadable: return nullptr;
  }
  return nullptr;
}

// Zeros stand for a format not known, which both loaders refuse by asking for at least one channel
// and a rate of at least 1000.
struct PcmFormat {
  int channels = 0;
  int rate = 0;
};

// Keeps the first two channels (a mono sound is heard in both ears), frame
// by frame into out.
void copyAsStereo(const std::int16_t* samples, std::size_t frames, int channels, std::int16_t* out) {
  // The step skips a whole input frame, so channels past the second are dropped: with six
  // channels, frame 2 reads samples 12 and 13. The output must have room for two samples per
  // frame.
  const auto step = static_cast<std::size_t>(channels);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const std::int16_t left = samples[frame * step];
    out[frame * 2] = left;
    out[frame * 2 + 1] = channels > 1 ? samples[frame * step + 1] : left;
  }
}

std::vector<std::int16_t> toStereo(const std::vector<std::int16_t>& samples, int channels) {
  if (channels == 2) return samples;
  // The division drops an unfinished last frame. The channel count must be at least 1, which the
  // loaders check first.
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  std::vector<std::int16_t> stereo(frames * 2);
  copyAsStereo(samples.data(), frames, channels, stereo.data());
  return stereo;
}

std::vector<std::int16_t> toMixerFormat(const std::vector<std::int16_t>& samples, PcmFormat format) {
  return resampleInterleaved(toStereo(samples, format.channels), 2, format.rate, AudioClip::kSampleRate);
}

// Foretells the length of a clip not yet decoded. It must round down just as resampleInterleaved
// does, or the clip would be padded or cut: 1000 frames at 22050 Hz become 2000.
std::int64_t framesAtMixerRate(std::int64_t frames, int rate) {
  return frames * AudioClip::kSampleRate / rate;
}

// --- WAV ---

std::uint32_t readU32(const unsigned char* bytes) {
  // Put together byte by byte, lowest first, so neither the machine's byte order nor the alignment
  // matters: 44 AC 00 00 in hexadecimal reads as 44100.
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}
std::uint16_t readU16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

struct WavContents {
  PcmFormat format;
  std::vector<std::int16_t> samples;
};

// The samples of a RIFF WAVE file, or a reason it cannot be read.
std::optional<WavContents> parseWav(std::string_view text, std::string& why) {
  const std::basic_string_view<unsigned char> file(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    why = "not a WAV file";
    return std::nullopt;
  }
  int audioFormat = 0, bits = 0;
  PcmFormat format;
  std::size_t at = 12;
  // Walks the chunks, each a four-letter kind, a 32-bit size and a body. Kinds other than the two
  // handled are stepped over, and a chunk that claims more than the file holds ends the walk.
  while (at + 8 <= file.size()) {
    const unsigned char* chunk = file.data() + at;
    const std::size_t size = readU32(chunk + 4);
    const std::size_t body = at + 8;
    if (body + size > file.size()) break;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      // The offsets count from the chunk's start, so the format's own fields begin at 8, past the
      // kind and the size.
      audioFormat = readU16(chunk + 8);
      format.channels = readU16(chunk + 10);
      format.rate = static_cast<int>(readU32(chunk + 12));
      bits = readU16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format chunk must come before the data: without it these values are still 0 and the
      // file is refused. Code 1 is integer PCM and 3 is floating point. A rate too large for an
      // int turns negative, and so fails the test below.
      const bool pcm16 = audioFormat == 1 && bits == 16;
      const bool float32 = audioFormat == 3 && bits == 32;
      if ((!pcm16 && !float32) || format.channels < 1 || format.rate < 1000) {
        why = "only 16-bit or float WAV files are read";
        return std::nullopt;
      }
      WavContents contents{format, {}};
      const unsigned char* data = file.data() + body;
      if (pcm16) {
        contents.samples.resize(size / 2);
        for (std::size_t i = 0; i < contents.samples.size(); ++i) {
          contents.samples[i] = static_cast<std::int16_t>(readU16(data + i * 2));
        }
      } else {
        contents.samples.resize(size / 4);
        for (std::size_t i = 0; i < contents.samples.size(); ++i) {
          float value = 0;
          const std::uint32_t bitsOf = readU32(data + i * 4);
          // Copying the bits reads them as a float without breaking the language's aliasing rules.
          std::memcpy(&value, &bitsOf, sizeof value);
          contents.samples[i] = toSample16(value);
        }
      }
      // Cuts an unfinished last frame, so that later steps can count on whole ones: 7 stereo
      // samples become 6.
      contents.samples.resize(contents.samples.size() - contents.samples.size() % static_cast<std::size_t>(format.channels));
      return contents;
    }
    // An odd-sized chunk is followed by a padding byte that its size leaves out: a chunk at 36
    // with a 5-byte body puts the next one at 50.
    at = body + size + (size & 1);
  }
  why = "no sound data in the file";
  return std::nullopt;
}

std::shared_ptr<AudioClip> loadWav(const std::string& path) {
  std::string why;
  const SoundBytes file = readSoundFile(path, why);
  const std::optional<WavContents> wav = file ? parseWav(*file, why) : std::nullopt;
  if (!wav) {
    Log::error(format("Cannot load the sound {0}: {1}", path, why));
    return nullptr;
  }
  std::vector<std::int16_t> samples = toMixerFormat(wav->samples, wav->format);
  // Counted before the samples move into the decoder below. That decoder gives them away rather
  // than copying them, so it can serve only one call, which is enough as the clip keeps what it is
  // given.
  const auto frames = static_cast<std::int64_t>(samples.size() / 2);
  return std::make_shared<AudioClip>(path, frames,
                                     [samples = std::move(samples)]() mutable { return std::move(samples); });
}

// --- OGG Vorbis ---

// A Vorbis file's bytes as libvorbisfile reads them: from memory, so that
// nothing but the one reader of regular files ever opens the file.
struct VorbisSource {
  // Shared, so several voices can read the same bytes, each source with its own position. Reading
  // and seeking both keep that position between 0 and the size.
  SoundBytes bytes;
  std::size_t at = 0;

  static std::size_t read(void* out, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<VorbisSource*>(source);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, self.bytes->size() - self.at);
    std::memcpy(out, self.bytes->data() + self.at, given);
    self.at += given;
    // Like fread, the answer is a count of items, not bytes, and 0 tells the library that the data
    // has ended.
    return size == 0 ? 0 : given / size;
  }
  static int seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<VorbisSource*>(source);
    const auto size = static_cast<ogg_int64_t>(self.bytes->size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(self.at) : size;
    // Standing exactly at the end is allowed: the library seeks there to learn the file's length.
    if (base + offset < 0 || base + offset > size) return -1;
    self.at = static_cast<std::size_t>(base + offset);
    return 0;
  }
  static long tell(void* source) { return static_cast<long>(static_cast<VorbisSource*>(source)->at); }
};

// Whether the stream's last page says it is the end: a file cut short
// (a download or a copy that stopped) loses its last pages, and plays
// without a word up to where it was cut.
bool endsItsStream(const std::string& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  bool bEnded = false;
  if (buffer != nullptr) {
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    ogg_page page;
    // A result of 0 means no further page, and a negative one that bytes were skipped to find the
    // next, so the loop goes on. Each page overwrites the answer, leaving the last one to decide:
    // an end mark on an earlier page, as in chained streams, does not count.
    for (int found; (found = ogg_sync_pageout(&sync, &page)) != 0;) {
      if (found > 0) bEnded = ogg_page_eos(&page) != 0;
    }
  }
  ogg_sync_clear(&sync);
  return bEnded;
}

// An open Vorbis file, closed when it goes.
class VorbisFile {
 public:
  explicit VorbisFile(SoundBytes bytes) : m_Source{std::move(bytes)} {
    // There is no close callback because the shared pointer owns the bytes. The library keeps the
    // address of m_Source, so this object must stay where it is, which is why it cannot be copied.
    const ov_callbacks callbacks{&VorbisSource::read, &VorbisSource::seek, nullptr, &VorbisSource::tell};
    m_bOpen = m_Source.bytes && ov_open_callbacks(&m_Source, &m_File, nullptr, 0, callbacks) == 0;
  }
  ~VorbisFile() {
    // Only a file that opened is cleared, as the library cleans up after a failed opening itself.
    if (m_bOpen) ov_clear(&m_File);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  bool isOpen() const { return m_bOpen; }
  PcmFormat format() {
    const vorbis_info* info = ov_info(&m_File, -1);
    return info ? PcmFormat{info->channels, static_cast<int>(info->rate)} : PcmFormat{};
  }
  // Negative when the library cannot tell the length, which loadOgg takes as a refusal.
  std::int64_t frameCount() { return ov_pcm_total(&m_File, -1); }
  bool seek(std::int64_t frame) { return ov_pcm_seek(&m_File, frame) == 0; }

  // The next samples, up to `bytes` bytes of them, little-endian 16-bit;
  // how many bytes came, 0 at the end of the stream.
  std::size_t readSome(char* buffer, int bytes) {
    int section = 0;
    for (;;) {
      // The arguments after the size ask for little-endian, two-byte, signed samples. One call may
      // give far less than was asked, so callers loop until they have enough or get 0. An error
      // other than a gap also ends the sound.
      const long read = ov_read(&m_File, buffer, bytes, 0, 2, 1, &section);
      if (read == OV_HOLE) continue;  // a gap in the stream: carry on after it
      return read > 0 ? static_cast<std::size_t>(read) : 0;
    }
  }

  std::vector<std::int16_t> decodeAll() {
    std::vector<std::int16_t> samples;
    char buffer[kReadBytes];
    while (const std::size_t bytes = readSome(buffer, sizeof buffer)) {
      const std::size_t count = bytes / 2;
      const std::size_t start = samples.size();
      samples.resize(start + count);
      std::memcpy(samples.data() + start, buffer, count * 2);
    }
    return samples;
  }

  static constexpr int kReadBytes = 16384;

 private:
  VorbisSource m_Source;
  OggVorbis_File m_File{};
  bool m_bOpen = false;
};

// A long OGG file read as it plays, as stereo frames at the file's rate,
// which is the mixer's.
class VorbisStream final : public AudioStream {
 public:
  VorbisStream(SoundBytes bytes, int channels) : m_File(std::move(bytes)), m_Channels(channels) {}
  bool isOpen() const { return m_File.isOpen(); }

  std::int64_t read(std::int16_t* out, std::int64_t frames) override {
    const int frameBytes = 2 * m_Channels;
    std::int64_t filled = 0;
    while (filled < frames) {
      // As many whole frames as the buffer holds: 4096 in stereo, 8192 in mono. Asking for whole
      // frames keeps left and right from being swapped between two reads.
      const std::int64_t room = VorbisFile::kReadBytes / frameBytes;
      const auto wanted = static_cast<int>(std::min(room, frames - filled));
      const std::size_t bytes = m_File.readSome(m_Buffer, wanted * frameBytes);
      if (bytes == 0) break;
      const std::size_t count = bytes / static_cast<std::size_t>(frameBytes);
      copyAsStereo(reinterpret_cast<const std::int16_t*>(m_Buffer), count, m_Channels, out + filled * 2);
      filled += static_cast<std::int64_t>(count);
    }
    return filled;
  }

  bool seek(std::int64_t frame) override { return m_File.seek(frame); }

 private:
  VorbisFile m_File;
  int m_Channels;
  // Aligned for 16-bit samples because read looks at these bytes as such.
  alignas(std::int16_t) char m_Buffer[VorbisFile::kReadBytes];
};

// Music and long ambiences play from their files; a short sound is decoded
// whole on first use. A file at another rate than the mixer's is decoded
// whole too, to be converted at once.
constexpr double kStreamedFromSeconds = 10;

std::shared_ptr<AudioClip> loadOgg(const std::string& path) {
  std::string why;
  const SoundBytes bytes = readSoundFile(path, why);
  if (!bytes) {
    Log::error(engine::format("Cannot load the sound {0}: {1}", path, why));
    return nullptr;
  }
  // Opened here only to check the file and learn its format and length. The clip opens its own
  // later from the same bytes.
  VorbisFile file(bytes);
  const PcmFormat format = file.isOpen() ? file.format() : PcmFormat{};
  const std::int64_t frames = file.isOpen() ? file.frameCount() : -1;
  if (format.channels < 1 || format.rate < 1000 || frames < 0) {
    Log::error(engine::format("Cannot load the sound {0}: not an OGG Vorbis file we can read", path));
    return nullptr;
  }
  // A file cut short is reported but still loaded, with the length that is left. The time is
  // rounded to a tenth: 100,000 frames at 44100 Hz are shown as 2.3 s.
  if (!endsItsStream(*bytes)) {
    const double seconds = std::round(static_cast<double>(frames) * 10 / format.rate) / 10;
    Log::error(engine::format("The sound {0} is cut short (its file ends before its stream does): it plays {1} s and stops",
                              path, seconds));
  }
  // The limit itself counts as long: at 44100 Hz, 441,000 frames are streamed and 440,999 are
  // decoded whole.
  const bool bLong = static_cast<double>(frames) >= kStreamedFromSeconds * format.rate;
  if (bLong && format.rate == AudioClip::kSampleRate) {
    // Holding the bytes here keeps the compressed file in memory for as long as the clip may open
    // streams, so a voice that starts later does not go back to the disk.
    auto open = [path, bytes, channels = format.channels]() -> std::unique_ptr<AudioStream> {
      auto stream = std::make_unique<VorbisStream>(bytes, channels);
      if (stream->isOpen()) return stream;
      Log::error(engine::format("Cannot read the sound {0} again: it plays as silence", path));
      return nullptr;
    };
    return std::make_shared<AudioClip>(path, frames, AudioClip::StreamOpener(open));
  }
  auto decode = [path, bytes, format] {
    VorbisFile again(bytes);
    if (!again.isOpen()) {
      Log::error(engine::format("Cannot decode the sound {0}: it plays as silence", path));
      return std::vector<std::int16_t>{};
    }
    return toMixerFormat(again.decodeAll(), format);
  };
  return std::make_shared<AudioClip>(path, framesAtMixerRate(frames, format.rate), AudioClip::Decoder(decode));
}

bool endsWith(const std::string& text, std::string_view end) {
  // Compares from the last character backwards and lowers only the text's letters, so the ending
  // must be given in lower case: "HOWL.OGG" matches ".ogg".
  return text.size() >= end.size() && std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::shared_ptr<AudioClip> loadAudioFile(const std::string& path) {
  if (endsWith(path, ".wav")) return loadWav(path);
  if (endsWith(path, ".ogg")) return loadOgg(path);
  Log::error(format("Cannot load the sound {0}: only .wav and .ogg files are read", path));
  return nullptr;
}

std::vector<std::int16_t> resampleInterleaved(const std::vector<std::int16_t>& samples, int channels, int fromRate,
                                              int toRate) {
  if (fromRate == toRate || samples.empty()) return samples;
  const auto step = static_cast<std::size_t>(channels);
  const std::size_t inFrames = samples.size() / step;
  // Rounded down, which keeps the positions read below inside the input.
  const auto outFrames = static_cast<std::size_t>(static_cast<std::int64_t>(inFrames) * toRate / fromRate);
  std::vector<std::int16_t> out(outFrames * step);
  const double ratio = static_cast<double>(fromRate) / toRate;
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    // Each output frame is blended from the two input frames around its position. From 48000 to
    // 44100 Hz, output frame 10 falls at 10.88, so it is input frame 10 plus 0.88 of the way to
    // frame 11.
    const double at = static_cast<double>(frame) * ratio;
    const auto index = static_cast<std::size_t>(at);
    const auto fraction = static_cast<float>(at - static_cast<double>(index));
    // The last frame has no next one and is blended with itself: doubling the rate of 3 frames
    // gives 6, and the last, at 2.5, repeats input frame 2.
    const std::size_t next = std::min(index + 1, inFrames - 1);
    for (std::size_t channel = 0; channel < step; ++channel) {
      const float a = samples[index * step + channel];
      const float b = samples[next * step + channel];
      out[frame * step + channel] = static_cast<std::int16_t>(a + (b - a) * fraction);
    }
  }
  return out;
}

// --- Writing ---

namespace {

void putU32(char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
void putU16(char* at, std::uint16_t value) {
  at[0] = static_cast<char>(value & 0xFF);
  at[1] = static_cast<char>(value >> 8);
}

}  // namespace

WavFileWriter::WavFileWriter(const std::string& path) : m_File(path, std::ios::binary | std::ios::trunc) {
  // Sizes are not known yet, so this header only reserves the first 44 bytes for finish to write
  // again.
  if (m_File.is_open()) writeHeader(0, 0);
}

WavFileWriter::~WavFileWriter() { finish(); }

namespace {

// A negative count becomes 0 and one too large becomes 4,294,967,295, where a plain cast would
// wrap round to an unrelated frame.
std::uint32_t clampToU32(std::int64_t value) {
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(value, 0, static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())));
}

}  // namespace

std::size_t WavFileWriter::addRegion(std::int64_t startFrame, std::int64_t lengthFrames, std::string label,
                                     std::string note) {
  m_Regions.push_back({clampToU32(startFrame), clampToU32(lengthFrames), std::move(label), std::move(note)});
  // The index stays good for endRegion, as regions are only ever added at the end here.
  return m_Regions.size() - 1;
}

void WavFileWriter::endRegion(std::size_t region, std::int64_t endFrame) {
  if (region >= m_Regions.size()) return;
  Region& ended = m_Regions[region];
  // An end before the start gives a length of 0. A region from 44100 to 66150 is 22050 frames
  // long.
  ended.length = clampToU32(endFrame - ended.start);
}

namespace {

// A sub-chunk of the associated data list, padded to an even size.
void appendChunk(std::vector<char>& out, const char* kind, const std::vector<char>& body) {
  const std::size_t at = out.size();
  // The padding byte takes up room but is left out of the size field: a 9-byte body adds 18 bytes
  // to the list and records 9.
  out.resize(at + 8 + body.size() + (body.size() & 1), 0);
  std::memcpy(out.data() + at, kind, 4);
  putU32(out.data() + at + 4, static_cast<std::uint32_t>(body.size()));
  std::copy(body.begin(), body.end(), out.begin() + static_cast<std::ptrdiff_t>(at + 8));
}

std::vector<char> cueEntry(std::uint32_t id, std::uint32_t value) {
  std::vector<char> body(8);
  putU32(body.data(), id);
  putU32(body.data() + 4, value);
  return body;
}

// A label or a note: the cue's id and a NUL-terminated text.
std::vector<char> cueText(std::uint32_t id, const std::string& text) {
  // Zero-filled with one byte to spare, which ends the text: a four-letter label makes a 9-byte
  // body.
  std::vector<char> body(4 + text.size() + 1, 0);
  putU32(body.data(), id);
  std::memcpy(body.data() + 4, text.data(), text.size());
  return body;
}

}  // namespace

std::uint64_t WavFileWriter::writeRegions() {
  if (m_Regions.empty()) return 0;
  if (m_DataBytes & 1) m_File.put(0);  // chunks start on even bytes
  const auto count = static_cast<std::uint32_t>(m_Regions.size());
  // Twelve bytes for the kind, size and count, then 24 for each cue. Two regions take 60 bytes,
  // and the size field says 52, leaving out its own 8-byte head.
  std::vector<char> cue(12 + 24 * static_cast<std::size_t>(count));
  std::memcpy(cue.data(), "cue ", 4);
  putU32(cue.data() + 4, 4 + 24 * count);
  putU32(cue.data() + 8, count);
  // The list: for each cue, a labelled text entry giving the region's
  // length, a label naming it and a note (NUL-terminated texts).
  std::vector<char> list{'L', 'I', 'S', 'T', 0, 0, 0, 0, 'a', 'd', 't', 'l'};
  for (std::uint32_t i = 0; i < count; ++i) {
    const Region& region = m_Regions[i];
    char* point = cue.data() + 12 + 24 * static_cast<std::size_t>(i);
    // Cue ids start at 1, and the entries in the list carry the same id to tie a length, a label
    // and a note to their cue.
    putU32(point, i + 1);
    putU32(point + 4, region.start);
    std::memcpy(point + 8, "data", 4);
    putU32(point + 12, 0);
    putU32(point + 16, 0);
    putU32(point + 20, region.start);
    std::vector<char> text = cueEntry(i + 1, region.length);
    text.insert(text.end(), {'r', 'g', 'n', ' ', 0, 0, 0, 0, 0, 0, 0, 0});
    appendChunk(list, "ltxt", text);
    appendChunk(list, "labl", cueText(i + 1, region.label));
    if (!region.note.empty()) appendChunk(list, "note", cueText(i + 1, region.note));
  }
  // The list's size is filled in last, once all its entries are there, without the 8 bytes of its
  // head.
  putU32(list.data() + 4, static_cast<std::uint32_t>(list.size() - 8));
  m_File.write(cue.data(), static_cast<std::streamsize>(cue.size()));
  m_File.write(list.data(), static_cast<std::streamsize>(list.size()));
  // All that was added after the samples, for finish to count in the size of the whole file.
  return (m_DataBytes & 1) + cue.size() + list.size();
}

void WavFileWriter::writeHeader(std::uint32_t dataBytes, std::uint64_t extraBytes) {
  constexpr int kBytesPerFrame = AudioClip::kChannels * 2;
  char header[44];
  std::memcpy(header, "RIFF", 4);
  // The outer size leaves out its own first 8 bytes, so of the 44-byte header 36 count.
  putU32(header + 4, static_cast<std::uint32_t>(36 + dataBytes + extraBytes));
  std::memcpy(header + 8, "WAVEfmt ", 8);
  putU32(header + 16, 16);
  putU16(header + 20, 1);  // integer PCM
  putU16(header + 22, AudioClip::kChannels);
  putU32(header + 24, AudioClip::kSampleRate);
  putU32(header + 28, AudioClip::kSampleRate * kBytesPerFrame);
  putU16(header + 32, kBytesPerFrame);
  putU16(header + 34, 16);
  std::memcpy(header + 36, "data", 4);
  putU32(header + 40, dataBytes);
  // Goes back to the start, so the same call serves to reserve the header and to complete it. Both
  // times it leaves the writing position at the first sample.
  m_File.seekp(0);
  m_File.write(header, sizeof header);
}

void WavFileWriter::write(const float* interleavedStereo, int frames) {
  if (!isOpen() || frames <= 0) return;
  const auto count = static_cast<std::size_t>(frames) * AudioClip::kChannels;
  // The scratch buffer is a member so that its memory is used again from one block to the next.
  m_Scratch.resize(count);
  std::transform(interleavedStereo, interleavedStereo + count, m_Scratch.begin(), toSample16);
  // Little-endian on the machines we build for, as WAV wants.
  m_File.write(reinterpret_cast<const char*>(m_Scratch.data()), static_cast<std::streamsize>(count * 2));
  m_DataBytes += count * 2;
}

bool WavFileWriter::finish() {
  if (m_bFinished) return isOpen();
  m_bFinished = true;
  if (!isOpen()) return false;
  // The size fields have 32 bits. Past this limit the data size recorded stops growing, though the
  // samples themselves are all written.
  const std::uint64_t limit = std::numeric_limits<std::uint32_t>::max() - 36;
  // The regions go after the last sample, and the header comes after them because it needs their
  // size.
  m_File.seekp(0, std::ios::end);
  const std::uint64_t regionBytes = writeRegions();
  writeHeader(static_cast<std::uint32_t>(std::min(m_DataBytes, limit)), regionBytes);
  // Flushed before the state is read, so that a write that fails only on leaving the buffer, as on
  // a full disk, is reported too.
  m_File.flush();
  const bool bGood = m_File.good();
  m_File.close();
  return bGood;
}

}  // namespace engine
