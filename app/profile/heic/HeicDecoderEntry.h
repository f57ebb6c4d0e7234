#pragma once

// The one function of the HEIC decoder module (libkeystrel_heic.so), which the profile picture editor loads
// the first time it decodes a HEIC photo: libheif and its codecs pull in a dozen libraries and thousands of
// relocations that a start of the program should not pay for. Plain C, so that the module and the program
// share no C++ types; a change of these structures takes a new versioned name.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum keystrel_heic_outcome {
    keystrel_heic_decoded = 0,
    keystrel_heic_unreadable = 1,
    keystrel_heic_too_large = 2,
};

struct keystrel_heic_request {
    // Photos with a longer side or more pixels are refused before decoding.
    int max_side;
    int64_t max_pixels;
    // An 8-bit photo without alpha at least this long on its longer side comes as its YCbCr 4:2:0 planes
    // where they allow it (8 bits, a known matrix, both chroma planes alike); 0 always gives RGBA.
    int planes_from_side;
};

struct keystrel_heic_picture {
    enum keystrel_heic_outcome outcome;
    // 0: `pixels` holds interleaved 8-bit red, green, blue and alpha. 1: `pixels` is the luma plane and
    // `blue` and `red` the chroma planes, which turn into RGB by the weights and range below.
    int planar;
    const uint8_t* pixels;
    int stride;
    int width;
    int height;
    int has_alpha;
    const uint8_t* blue;
    const uint8_t* red;
    int chroma_stride;
    int chroma_width;
    int chroma_height;
    double red_weight;
    double blue_weight;
    int full_range;
    // Frees the decoded picture; set on every outcome, and safe to call once on any.
    void (*release)(struct keystrel_heic_picture* picture);
    void* owner;
};

// The primary image of the HEIC file at `path` (in the file system's encoding), with its rotation and
// mirroring applied, into `picture`. Safe on any thread.
typedef void (*keystrel_heic_decode_function)(const char* path, const struct keystrel_heic_request* request,
                                              struct keystrel_heic_picture* picture);

#define KEYSTREL_HEIC_DECODE_NAME "keystrel_heic_decode_v1"

#ifdef __cplusplus
}
#endif
