#pragma once

#include <string>

namespace keystrel {

// The one file part of a multipart form upload.
struct MultipartFile {
    std::string fieldName;
    std::string fileName;
    std::string mimeType;
    std::string data;
};

struct MultipartBody {
    std::string contentType;
    std::string bytes;
};

// "Keystrel-" and a new random UUID in upper case, new for each upload.
[[nodiscard]] std::string newMultipartBoundary();

// The form body with `file` as its one part. The announced file name loses its double quotes and line
// breaks, which would end the quoted name and start headers of the part's own.
[[nodiscard]] MultipartBody multipartBody(const MultipartFile& file, const std::string& boundary);

} // namespace keystrel
