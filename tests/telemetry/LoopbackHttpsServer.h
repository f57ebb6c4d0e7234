#pragma once

#include <condition_variable>
#include <cstdint>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace keystrel::testing {

// A throw-away self-signed certificate, made anew by each test so that no key is ever kept in the repository.
class SelfSignedCertificate {
public:
    // `alternativeNames` lists the names the certificate is valid for, as in "IP:127.0.0.1,DNS:localhost".
    explicit SelfSignedCertificate(const char* alternativeNames) {
        key_.reset(EVP_EC_gen("P-256"));
        require(key_ != nullptr, "generating the key");
        certificate_.reset(X509_new());
        X509* certificate = certificate_.get();
        require(certificate != nullptr, "creating the certificate");
        require(X509_set_version(certificate, X509_VERSION_3), "setting the version");
        std::random_device random;
        require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate),
                                        (std::uint64_t{random()} << 32U) | random()),
                "setting the serial number");
        require(X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr, "setting the start");
        require(X509_gmtime_adj(X509_getm_notAfter(certificate), 86400) != nullptr, "setting the end");
        require(X509_set_pubkey(certificate, key_.get()), "setting the public key");
        X509_NAME* name = X509_get_subject_name(certificate);
        require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                           reinterpret_cast<const unsigned char*>("Keystrel loopback"), -1,
                                           -1, 0),
                "naming the subject");
        require(X509_set_issuer_name(certificate, name), "naming the issuer");
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> names(
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternativeNames),
            X509_EXTENSION_free);
        require(names != nullptr && X509_add_ext(certificate, names.get(), -1),
                "adding the alternative names");
        require(X509_sign(certificate, key_.get(), EVP_sha256()) > 0, "signing the certificate");
    }

    [[nodiscard]] X509* certificate() const { return certificate_.get(); }
    [[nodiscard]] EVP_PKEY* key() const { return key_.get(); }

    [[nodiscard]] std::string pem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
        require(out != nullptr && PEM_write_bio_X509(out.get(), certificate_.get()), "writing the PEM form");
        char* data = nullptr;
        const long size = BIO_get_mem_data(out.get(), &data);
        return {data, static_cast<std::size_t>(size)};
    }

private:
    static void require(bool done, const char* step) {
        if (!done) {
            throw std::runtime_error(std::string("Making the test certificate failed at ") + step);
        }
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{nullptr, X509_free};
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
};

// A server on a loopback port of its own, https with the given certificate and plain http without one. It
// records every request and answers each with the set status.
class LoopbackServer {
public:
    explicit LoopbackServer(const SelfSignedCertificate* certificate = nullptr)
        : server_(certificate != nullptr
                      ? std::make_unique<httplib::SSLServer>(certificate->certificate(), certificate->key())
                      : std::make_unique<httplib::Server>()),
          scheme_(certificate != nullptr ? "https" : "http") {
        if (!server_->is_valid()) {
            throw std::runtime_error("Starting the loopback server failed: its TLS set-up was refused");
        }
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            respond(request, response);
        };
        server_->Post(".*", record);
        server_->Get(".*", record);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("Starting the loopback server failed: no port could be bound");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Stopping a server that has not begun listening would leave it listening for ever.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        releaseAnswers();
        server_->stop();
        thread_.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void answer(int status, std::string location = {}) {
        std::scoped_lock guard(mutex_);
        status_ = status;
        location_ = std::move(location);
    }

    // Requests are recorded at once but answered only after `releaseAnswers`.
    void holdAnswers() {
        std::scoped_lock guard(mutex_);
        holding_ = true;
    }

    void releaseAnswers() {
        std::scoped_lock guard(mutex_);
        holding_ = false;
        changed_.notify_all();
    }

    bool waitForRequest() {
        std::unique_lock guard(mutex_);
        return changed_.wait_for(guard, std::chrono::seconds(20), [this] { return !requests_.empty(); });
    }

    [[nodiscard]] std::vector<ReceivedRequest> requests() const {
        std::scoped_lock guard(mutex_);
        return requests_;
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock guard(mutex_);
        requests_.push_back({request.method, request.path, request.headers, request.body});
        changed_.notify_all();
        changed_.wait(guard, [this] { return !holding_; });
        response.status = status_;
        if (!location_.empty()) {
            response.set_header("Location", location_);
        }
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int status_ = 200;
    std::string location_;
    bool holding_ = false;
    std::vector<ReceivedRequest> requests_;
};

} // namespace keystrel::testing
