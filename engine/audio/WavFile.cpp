/*
 * Converts between the bytes of a WAV file held in memory and an AudioClip of 16-bit mono samples.
 * Decode walks the chunk list once, remembers the format fields and a view of the sample bytes,
 * and judges the format only after the walk, so the order of the chunks does not matter. Encode
 * writes a fixed 44-byte header and appends the samples. No state is kept between calls.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rf {
namespace {

// The caller guarantees four bytes at `at`. Each char goes through uint8_t first because char may
// be signed, and a byte such as 0xAC would otherwise spread ones over the upper bits. The bytes 44
// AC 00 00 give 0xAC44, which is 44100.
uint32_t ReadU32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t ReadU16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Decode(std::string_view bytes, std::string name, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return nullptr;
  }
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  std::string_view data;
  bool haveData = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    uint32_t size = ReadU32(bytes, at + 4);
    size_t body = at + 8;
    size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) {
        error = "short fmt chunk";
        return nullptr;
      }
      format = ReadU16(bytes, body);
      channels = ReadU16(bytes, body + 2);
      rate = ReadU32(bytes, body + 4);
      bits = ReadU16(bytes, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // A truncated file keeps the samples it has.
      data = bytes.substr(body, std::min<size_t>(size, available));
      haveData = true;
    }
    // A size past the end leaves no room for another chunk, so the walk stops. Otherwise an odd
    // size skips one pad byte: after a 5-byte body the next chunk starts 6 bytes on.
    if (size > available) break;
    at = body + size + (size & 1);
  }
  if (!haveFormat) {
    error = "no fmt chunk";
    return nullptr;
  }
  if (!haveData) {
    error = "no data chunk";
    return nullptr;
  }
  if (format != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate < 1000 ||
      rate > 192000) {
    error = "unsupported format (PCM 8 or 16 bit, 1 or 2 channels only)";
    return nullptr;
  }
  size_t frameBytes = static_cast<size_t>(bits / 8) * channels;
  // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames of 4 bytes.
  size_t frames = data.size() / frameBytes;
  std::vector<int16_t> samples(frames);
  if (bits == 16 && channels == 1) {
    // What the build writes: the samples as they lie, little-endian like the file.
    if constexpr (std::endian::native == std::endian::little) {
      // An empty vector may hand out a null pointer, which memcpy must not be given.
      if (frames > 0) std::memcpy(samples.data(), data.data(), frames * 2);
      return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), std::move(samples));
    }
  }
  for (size_t f = 0; f < frames; ++f) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) {
      size_t pos = f * frameBytes + static_cast<size_t>(c) * (bits / 8);
      if (bits == 16) {
        sum += static_cast<int16_t>(ReadU16(data, pos));
      } else {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        sum += (static_cast<int>(static_cast<uint8_t>(data[pos])) - 128) * 256;
      }
    }
    samples[f] = static_cast<int16_t>(sum / channels);
  }
  return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), std::move(samples));
}

std::string WavFile::Encode(const AudioClip& clip) {
  const std::vector<int16_t>& samples = clip.Samples();
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes: 100 samples are 200 data bytes, so 236 here in a
  // 244-byte file.
  PutU32(out, 36 + dataBytes);
  out += "WAVE";
  out += "fmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(clip.Frequency()));
  PutU32(out, static_cast<uint32_t>(clip.Frequency()) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace rf
