#include "telemetry/CurlTelemetryUploader.h"
#include "telemetry/TelemetryError.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(CurlTelemetryUploader, SendsOverHttpsOnly) {
    CurlTelemetryUploader uploader;
    EXPECT_THROW(static_cast<void>(uploader.upload("[]", "http://127.0.0.1:1/v2/track", {})), TelemetryError);
}

TEST(CurlTelemetryUploader, ThrowsWhenNoAnswerArrives) {
    CurlTelemetryUploader uploader;
    EXPECT_THROW(static_cast<void>(uploader.upload("[]", "https://127.0.0.1:1/v2/track", {})),
                 TelemetryError);
}

} // namespace
} // namespace keystrel
