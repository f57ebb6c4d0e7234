/*
 * Builds one HTTP request, hands it to the transport and turns the outcome into the answer's bytes
 * or an exception. sendJson encodes an optional JSON body and goes through perform, as does the
 * send without a decoder, which drops the answer. perform first bounds the number of values in the
 * answer, then returns the body of an accepted status; a refusal other than 401 is read through
 * errorBody, which gathers its message and error texts.
 */
#include "api/client/APIClient.h"

#include "api/client/AnswerBounds.h"
#include "api/client/AsciiText.h"
#include "api/client/URLEncoding.h"
#include "texts/PracticeLanguage.h"

namespace keystrel {

namespace {

struct ErrorBody {
    std::optional<std::string> message;
    std::vector<std::string> errors;
};

// All or nothing: one element that is not a string makes the whole list none, while an empty array
// gives an empty list.
std::optional<std::vector<std::string>> texts(const nlohmann::json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> result;
    for (const auto& element : value) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        result.push_back(element.get<std::string>());
    }
    return result;
}

// "errors" is a list of texts, or an object of lists (field name to messages) joined in the order of the
// names; any other shape is ignored.
std::vector<std::string> errorTexts(const nlohmann::json& body) {
    const auto found = body.find("errors");
    if (found == body.end()) {
        return {};
    }
    if (auto list = texts(*found)) {
        return *list;
    }
    if (!found->is_object()) {
        return {};
    }
    std::vector<std::string> joined;
    // nlohmann's objects iterate in ascending order of their keys.
    for (const auto& [name, messages] : found->items()) {
        auto list = texts(messages);
        // One field with another shape discards the texts already joined from the fields before
        // it, so a partial list is never returned.
        if (!list) {
            return {};
        }
        joined.insert(joined.end(), list->begin(), list->end());
    }
    return joined;
}

// None when the body is not an error body: not a JSON object, or "errorMessage" or "title" of another type.
std::optional<ErrorBody> errorBody(std::string_view answer) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object and so takes the same way out.
    const auto body = nlohmann::json::parse(answer, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    std::optional<std::string> message;
    // The order decides: a later key overwrites an earlier one. With "title" as "Bad request" and
    // "errorMessage" as "Name taken" the message is "Name taken"; a null "errorMessage" leaves the
    // title in place.
    for (const auto* key : {"title", "errorMessage"}) {
        const auto found = body.find(key);
        if (found == body.end() || found->is_null()) {
            continue;
        }
        if (!found->is_string()) {
            return std::nullopt;
        }
        message = found->get<std::string>();
    }
    return ErrorBody{std::move(message), errorTexts(body)};
}

// Names and values are encoded one by one, so the "&" and "=" that separate them are added
// afterwards. The items a with value 1 and b without a value give "a=1&b".
std::string queryText(const APIClient::Query& query) {
    std::string text;
    for (const auto& item : query) {
        if (!text.empty()) {
            text += '&';
        }
        text += percentEncodedQueryComponent(item.name);
        if (item.value) {
            text += '=' + percentEncodedQueryComponent(*item.value);
        }
    }
    return text;
}

} // namespace

APIClient::APIClient(APIEnvironment environment, std::shared_ptr<HTTPTransport> transport, Language language)
    : environment_(std::move(environment)), transport_(std::move(transport)), language_(std::move(language)) {
}

std::string APIClient::culture(std::optional<std::string_view> languageCode) {
    // Starting at 0, substr accepts a text shorter than two characters and returns what there is.
    const std::string prefix = asciiLowerCased(languageCode.value_or("").substr(0, 2));
    const auto* language = findPracticeLanguage(prefix);
    return language ? std::string(language->serviceCulture) : "en-US";
}

std::string_view APIClient::methodText(Method method) {
    switch (method) {
    case Method::get:
        return "GET";
    case Method::post:
        return "POST";
    case Method::put:
        return "PUT";
    case Method::patch:
        return "PATCH";
    case Method::remove:
        return "DELETE";
    }
    // Reached only by a value outside the enumerators; a new enumerator needs its own case above.
    return "GET";
}

std::optional<APIClient::Method> APIClient::method(std::string_view text) {
    // Searching through methodText keeps both directions in agreement. The comparison is
    // case-sensitive, so "get" gives none, and a new method must be added to this list too.
    for (auto candidate : {Method::get, Method::post, Method::put, Method::patch, Method::remove}) {
        if (methodText(candidate) == text) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string APIClient::perform(Method method, std::string_view path, const Query& query,
                               std::optional<std::string_view> contentType,
                               std::optional<std::string_view> body, std::optional<std::string_view> token,
                               std::stop_token stop) const {
    HTTPRequest request;
    request.method = methodText(method);
    request.url = environment_.baseURL + "/" + percentEncodedPath(path);
    if (!query.empty()) {
        request.url += "?" + queryText(query);
    }
    request.timeout = requestTimeout;
    request.headers.emplace_back("Accept", "application/json");
    request.headers.emplace_back("X-Api-Localization", language_());
    if (token) {
        request.headers.emplace_back("Authorization", "Bearer " + std::string(*token));
    }
    // Both must be given: a content type without a body, or a body without a type, leaves the
    // request without either.
    if (contentType && body) {
        request.headers.emplace_back("Content-Type", std::string(*contentType));
        request.body = std::string(*body);
        request.hasBody = true;
    }

    HTTPResponse response;
    // std::invalid_argument is itself a std::exception, so its handler must stand before the last
    // one, or a request that cannot be sent would be reported as being offline.
    try {
        response = transport_->send(request, std::move(stop));
    } catch (const APIError&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const std::exception&) {
        throw APIError::offline();
    }

    // This comes before the status is looked at because errorBody parses refusals into memory as
    // well. An answer over the limit is therefore an invalid response even with status 401.
    refuseOversizedAnswer(response.body, response.status);
    if (response.status >= 200 && response.status <= 299) {
        // The body is a member of a local, which a plain return would copy; the move avoids
        // copying a large answer.
        return std::move(response.body);
    }
    if (response.status == 401) {
        throw APIError::unauthorized();
    }
    auto refusal = errorBody(response.body);
    // Error texts alone are not enough: a 400 whose body has "errors" but no message is reported
    // as an invalid response.
    if (!refusal || !refusal->message) {
        throw APIError::invalidResponse(response.status);
    }
    throw APIError::server(response.status, std::move(*refusal->message), std::move(refusal->errors));
}

std::string APIClient::sendJson(Method method, std::string_view path, const Query& query,
                                const std::optional<nlohmann::json>& body,
                                std::optional<std::string_view> token, std::stop_token stop) const {
    if (!body) {
        return perform(method, path, query, std::nullopt, std::nullopt, token, std::move(stop));
    }
    // perform takes the body as a view, so the encoded text needs a name that lives until the call
    // returns.
    const std::string encoded = encodedBody(*body);
    return perform(method, path, query, "application/json", encoded, token, std::move(stop));
}

void APIClient::send(Method method, std::string_view path, const std::optional<nlohmann::json>& body,
                     std::optional<std::string_view> token, std::stop_token stop) const {
    static_cast<void>(sendJson(method, path, {}, body, token, std::move(stop)));
}

} // namespace keystrel
