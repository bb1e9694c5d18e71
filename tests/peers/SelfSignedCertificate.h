#pragma once
// A throw-away key and self-signed certificate for 127.0.0.1 only, made in code (no
// openssl tool needed), with its PEM written to a temporary file for use as a trust anchor.
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace peers {

class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }
    const std::string& pemPath() const { return pemPath_; }

private:
    X509* certificate_ = nullptr;
    EVP_PKEY* key_ = nullptr;
    std::string pemPath_;
};

} // namespace peers
