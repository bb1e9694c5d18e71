/*
 * Makes a P-256 key and an X.509 certificate signed with that same key, then writes the
 * certificate, but not the key, to a temporary PEM file. The constructor does this in a fixed
 * order: fields and extensions, then the signature that covers them, then the file. The destructor
 * removes the file and frees both OpenSSL objects, so the pointers and the path handed out are
 * good only while the object lives.
 */
#include "peers/SelfSignedCertificate.h"

#include <cstdio>
#include <filesystem>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <unistd.h>

namespace peers {
namespace {

// The certificate is both issuer and subject in the context, so the "hash" key identifier is
// computed from its own public key, which must be set before this runs.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("certificate extension refused");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate() {
    key_ = EVP_EC_gen("P-256");
    certificate_ = X509_new();
    if (!key_ || !certificate_) throw std::runtime_error("cannot make a key or certificate");

    // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(certificate_, 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(certificate_));
    BN_free(bn);
    // Validity starts an hour back, so a slightly slow clock still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 3600);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate_, name);
    AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate_, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(certificate_, NID_subject_key_identifier, "hash");
    AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1");
    if (!X509_sign(certificate_, key_, EVP_sha256())) throw std::runtime_error("cannot sign the certificate");

    std::string pattern = (std::filesystem::temp_directory_path() / "mirelot-peer-XXXXXX").string();
    // mkstemp replaces the X's in place, so pattern then holds the real file name.
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create the certificate file");
    pemPath_ = pattern;
    FILE* file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        throw std::runtime_error("cannot open the certificate file");
    }
    PEM_write_X509(file, certificate_);
    std::fclose(file);
}

SelfSignedCertificate::~SelfSignedCertificate() {
    if (!pemPath_.empty()) std::remove(pemPath_.c_str());
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

} // namespace peers
