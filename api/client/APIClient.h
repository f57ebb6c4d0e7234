#pragma once

#include "api/APIEnvironment.h"
#include "api/client/HTTPTransport.h"
#include "api/client/Multipart.h"
#include "api/client/ServiceCoding.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The REST client of the service: one request per call against the environment's base URL, the answer's
// status mapped to `APIError` and the service's envelope unwrapped. It holds no sign-in state (the caller
// passes the token), retries nothing and logs nothing. Copies share the transport; calls may run at once
// from any thread. Every call throws `APIError`, `Cancelled` once its stop token is triggered, or, before
// anything is sent, `std::invalid_argument` for a body that cannot be encoded.
class APIClient {
public:
    enum class Method { get, post, put, patch, remove };

    struct QueryItem {
        std::string name;
        // An item without a value is sent as its name alone.
        std::optional<std::string> value;
    };
    using Query = std::vector<QueryItem>;
    using Language = std::function<std::string()>;

    static constexpr std::chrono::seconds requestTimeout{60};

    // `language` gives the "X-Api-Localization" value; it is called once for every request, from any thread.
    APIClient(APIEnvironment environment, std::shared_ptr<HTTPTransport> transport, Language language);

    [[nodiscard]] const APIEnvironment& environment() const noexcept { return environment_; }

    // The culture sent for a language code: the service culture of the practice language whose code is the
    // code's first two letters in any case ("de-AT" gives "de-DE"), else "en-US".
    [[nodiscard]] static std::string culture(std::optional<std::string_view> languageCode);

    [[nodiscard]] static std::string_view methodText(Method method);
    // Exactly "GET", "POST", "PUT", "PATCH" or "DELETE".
    [[nodiscard]] static std::optional<Method> method(std::string_view text);

    // One request; the answer's bytes for a status from 200 to 299. `path` is relative to the base URL,
    // without a leading "/"; a value placed in it must come through `percentEncodedPathSegment`.
    [[nodiscard]] std::string perform(Method method, std::string_view path, const Query& query,
                                      std::optional<std::string_view> contentType,
                                      std::optional<std::string_view> body,
                                      std::optional<std::string_view> token, std::stop_token stop) const;

    // A request with an optional JSON body, whose answer's "data" is read by `decode`.
    template <typename Decode>
    auto send(Method method, std::string_view path, const Query& query,
              const std::optional<nlohmann::json>& body, std::optional<std::string_view> token,
              Decode&& decode, std::stop_token stop) const {
        return decodedPayload(sendJson(method, path, query, body, token, stop), std::forward<Decode>(decode),
                              stop);
    }

    // A request whose answer carries no value: its body is not read once the status is accepted.
    void send(Method method, std::string_view path, const std::optional<nlohmann::json>& body,
              std::optional<std::string_view> token, std::stop_token stop) const;

    // A multipart form upload of one file, whose answer's "data" is read by `decode`.
    template <typename Decode>
    auto sendMultipart(Method method, std::string_view path, const MultipartFile& file,
                       std::optional<std::string_view> token, Decode&& decode, std::stop_token stop) const {
        const auto form = multipartBody(file, newMultipartBoundary());
        return decodedPayload(perform(method, path, {}, form.contentType, form.bytes, token, stop),
                              std::forward<Decode>(decode), stop);
    }

private:
    std::string sendJson(Method method, std::string_view path, const Query& query,
                         const std::optional<nlohmann::json>& body, std::optional<std::string_view> token,
                         std::stop_token stop) const;

    APIEnvironment environment_;
    std::shared_ptr<HTTPTransport> transport_;
    Language language_;
};

} // namespace keystrel
