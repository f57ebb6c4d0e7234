#include "tools/fake-service/SelfSignedCertificate.h"

#include <cstdint>
#include <ctime>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <random>
#include <stdexcept>

namespace keystrel::testing {

namespace {

void require(bool done, const char* step) {
    if (!done) {
        throw std::runtime_error(std::string("Making the test certificate failed at ") + step);
    }
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate(const char* alternativeNames) {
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
                                       reinterpret_cast<const unsigned char*>("Keystrel loopback"), -1, -1,
                                       0),
            "naming the subject");
    require(X509_set_issuer_name(certificate, name), "naming the issuer");
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> names(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternativeNames), X509_EXTENSION_free);
    require(names != nullptr && X509_add_ext(certificate, names.get(), -1), "adding the alternative names");
    require(X509_sign(certificate, key_.get(), EVP_sha256()) > 0, "signing the certificate");
}

SelfSignedCertificate::SelfSignedCertificate(const std::string& certificatePem, const std::string& keyPem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> certificate(BIO_new_mem_buf(certificatePem.data(), -1),
                                                          BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> key(BIO_new_mem_buf(keyPem.data(), -1), BIO_free);
    require(certificate != nullptr && key != nullptr, "reading the kept certificate");
    certificate_.reset(PEM_read_bio_X509(certificate.get(), nullptr, nullptr, nullptr));
    key_.reset(PEM_read_bio_PrivateKey(key.get(), nullptr, nullptr, nullptr));
    require(certificate_ != nullptr && key_ != nullptr &&
                X509_check_private_key(certificate_.get(), key_.get()) == 1,
            "reading the kept certificate");
}

std::string SelfSignedCertificate::keyPem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    require(out != nullptr &&
                PEM_write_bio_PrivateKey(out.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr),
            "writing the key's PEM form");
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

bool SelfSignedCertificate::isLasting() const {
    std::time_t inAnHour = std::time(nullptr) + 3600;
    return X509_cmp_time(X509_get0_notAfter(certificate_.get()), &inAnHour) > 0;
}

std::string SelfSignedCertificate::pem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    require(out != nullptr && PEM_write_bio_X509(out.get(), certificate_.get()), "writing the PEM form");
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

} // namespace keystrel::testing
