#include "engine/render/Screenshot.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderDevice.h"

namespace rf {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One PNG chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
  PutU32(out, static_cast<uint32_t>(size));
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
  PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

// The PNG is written here with zlib rather than by an image library: the image libraries bring
// a dozen decoders (TIFF, WebP, JPEG ...) that every start of the game would load for a picture
// it saves now and then.
bool Screenshot::SavePng(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.Empty() || pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
    Log::Error("screenshot " + path + ": no pixels to save");
    return false;
  }
  const size_t stride = static_cast<size_t>(pixels.width) * 4;
  // Each row after its filter byte: "Up" (the difference to the row above), which flattens the
  // large even areas of a game screen. The frame is what the player saw: alpha is forced to
  // opaque so viewers do not show the blended-over transparency of the target.
  std::vector<uint8_t> rows((stride + 1) * static_cast<size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    const uint8_t* row = pixels.rgba.data() + static_cast<size_t>(y) * stride;
    const uint8_t* above = y > 0 ? row - stride : nullptr;
    uint8_t* out = rows.data() + static_cast<size_t>(y) * (stride + 1);
    out[0] = 2;
    for (size_t i = 0; i < stride; ++i) {
      uint8_t value = (i % 4 == 3) ? 255 : row[i];
      uint8_t up = above ? ((i % 4 == 3) ? 255 : above[i]) : 0;
      out[1 + i] = static_cast<uint8_t>(value - up);
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 6) != Z_OK) {
    Log::Error("screenshot " + path + ": cannot compress the picture");
    return false;
  }
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(pixels.width));
  PutU32(header, static_cast<uint32_t>(pixels.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
  PutChunk(file, "IHDR", header.data(), header.size());
  PutChunk(file, "IDAT", packed.data(), packedSize);
  PutChunk(file, "IEND", nullptr, 0);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (out) out.close();
  if (!out) {
    Log::Error("screenshot " + path + ": cannot write the file: " + std::strerror(errno));
    return false;
  }
  return true;
}

bool Screenshot::Capture(RenderDevice& device, const std::string& path) {
  PixelBuffer pixels;
  if (!device.ReadPixels(pixels)) {
    Log::Error("screenshot " + path + ": cannot read the frame");
    return false;
  }
  return SavePng(pixels, path);
}

}  // namespace rf
