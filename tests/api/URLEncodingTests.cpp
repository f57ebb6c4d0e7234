/*
 * Checks the percent encoders for path segments, whole paths and query values, which differ in the
 * characters they leave alone, and the multipart body of a file upload. A value is encoded as a
 * segment first, and the path built from it is then encoded as a whole.
 */
#include "api/client/Multipart.h"
#include "api/client/URLEncoding.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(URLEncoding, KeepsAValueInsideItsPathSegment) {
    EXPECT_EQ(percentEncodedPathSegment("EN"), "EN");
    EXPECT_EQ(percentEncodedPathSegment("a-b_c~d"), "a-b_c~d");
    // Dots are encoded as well, so a value cannot act as a step up to the parent path.
    EXPECT_EQ(percentEncodedPathSegment("../admin"), "%2E%2E%2Fadmin");
    EXPECT_EQ(percentEncodedPathSegment("a b?c#d"), "a%20b%3Fc%23d");
    EXPECT_EQ(percentEncodedPathSegment("é"), "%C3%A9");
}

TEST(URLEncoding, KeepsThePathsSeparatorsAndEscapes) {
    EXPECT_EQ(percentEncodedPath("api/v1/Alerts"), "api/v1/Alerts");
    // The %2F is kept and does not become %252F, while the lone % in "100%" below is encoded.
    EXPECT_EQ(percentEncodedPath("api/v1/albums/" + percentEncodedPathSegment("a/b") + "/acquire"),
              "api/v1/albums/a%2Fb/acquire");
    EXPECT_EQ(percentEncodedPath("api/v1/folder/"), "api/v1/folder/");
    EXPECT_EQ(percentEncodedPath("a b?c#d"), "a%20b%3Fc%23d");
    EXPECT_EQ(percentEncodedPath("100%"), "100%25");
}

TEST(URLEncoding, EncodesWhatWouldSplitAQueryValue) {
    // A bare + may be decoded as a space, so it is encoded; the slash can stay.
    EXPECT_EQ(percentEncodedQueryComponent("a+b/c=="), "a%2Bb/c%3D%3D");
    EXPECT_EQ(percentEncodedQueryComponent("rock & roll #1"), "rock%20%26%20roll%20%231");
    EXPECT_EQ(percentEncodedQueryComponent("50%"), "50%25");
    EXPECT_EQ(percentEncodedQueryComponent("2024-03-05T14:07:09Z"), "2024-03-05T14:07:09Z");
}

TEST(Multipart, LaysTheFilePartOutByteForByte) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after \0. Quotes and line breaks are dropped from the file
    // name, where they would end the quoted value or the header line.
    const MultipartFile file{"picture", "me \"at\"\r\nhome.png", "image/png", "\x89PNG\0\r\n"s};
    const auto form = multipartBody(file, "Keystrel-B");
    EXPECT_EQ(form.contentType, "multipart/form-data; boundary=Keystrel-B");
    EXPECT_EQ(form.bytes, "--Keystrel-B\r\n"
                          "Content-Disposition: form-data; name=\"picture\"; filename=\"me athome.png\"\r\n"
                          "Content-Type: image/png\r\n\r\n"
                          "\x89PNG\0\r\n"
                          "\r\n--Keystrel-B--\r\n"s);
}

TEST(Multipart, MakesANewBoundaryForEachUpload) {
    const auto first = newMultipartBoundary();
    EXPECT_TRUE(first.starts_with("Keystrel-"));
    EXPECT_EQ(first.size(), 9U + 36U);
    // The search starts at 9 because the prefix has lower-case letters of its own.
    EXPECT_EQ(first.find_first_of("abcdef", 9), std::string::npos);
    EXPECT_NE(first, newMultipartBoundary());
}

} // namespace
} // namespace keystrel
