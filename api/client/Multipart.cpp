/*
 * Builds the bytes of a one-file form upload together with the content type that names the same
 * boundary, which the receiver needs to find the part.
 */
#include "api/client/Multipart.h"

#include "data/db/Uuid.h"

#include <algorithm>

namespace keystrel {

std::string newMultipartBoundary() {
    return "Keystrel-" + Uuid::random().text();
}

MultipartBody multipartBody(const MultipartFile& file, const std::string& boundary) {
    std::string fileName = file.fileName;
    std::erase_if(fileName, [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    std::string bytes;
    // Room for the framing around the data; longer names merely make the string grow.
    bytes.reserve(file.data.size() + 256);
    bytes += "--" + boundary + "\r\n";
    bytes +=
        "Content-Disposition: form-data; name=\"" + file.fieldName + "\"; filename=\"" + fileName + "\"\r\n";
    bytes += "Content-Type: " + file.mimeType + "\r\n\r\n";
    bytes += file.data;
    // The two dashes after the boundary mark the end of the form.
    bytes += "\r\n--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, std::move(bytes)};
}

} // namespace keystrel
