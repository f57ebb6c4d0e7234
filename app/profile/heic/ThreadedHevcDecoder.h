#pragma once

namespace keystrel {

// Makes libheif decode HEVC pictures through libde265 with worker threads for a large single frame. The
// decoder libheif 1.15 brings runs libde265 on one thread, so a 12-megapixel photo stored as one frame (as
// converters write it, unlike a phone's grid of tiles) took over a second. Safe to call more than once and
// from any thread; the first call registers the decoder for the process.
void useThreadedHevcDecoder();

} // namespace keystrel
