/*
 * Makes a P-256 key and a certificate signed with that same key through OpenSSL, then saves both
 * as PEM files in the given folder. The certificate is filled in completely, extensions included,
 * before it is signed, because the signature covers all of that content. A bad extension value or
 * an unwritable file throws.
 */
#include "tests/support/net/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace vhtest {

namespace {
void AddExtension(X509* certificate, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // Issuer and subject are the same certificate here, as fits a self-signed one.
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  if (!extension) throw std::runtime_error("bad certificate extension " + value);
  // Position -1 appends. The certificate stores its own copy, so the extension is still ours to
  // free.
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || !write(file)) throw std::runtime_error("cannot write " + path.string());
  std::fclose(file);
}
}  // namespace

TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& subjectAltName,
                                          CertificateValidity validity) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), validity.notBefore);
  X509_gmtime_adj(X509_getm_notAfter(certificate), validity.notAfter);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("vh loopback"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(certificate, NID_subject_alt_name, subjectAltName);
  X509_sign(certificate, key, EVP_sha256());
  TestCertificate files{folder / "cert.pem", folder / "key.pem"};
  WritePem(files.certificate, [&](FILE* f) { return PEM_write_X509(f, certificate); });
  // No cipher and no passphrase are given, so the key is stored unencrypted and a server can load
  // it without a prompt.
  WritePem(files.key, [&](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
  X509_free(certificate);
  EVP_PKEY_free(key);
  return files;
}

}  // namespace vhtest
