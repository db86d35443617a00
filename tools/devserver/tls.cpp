// SPDX-License-Identifier: GPL-3.0-or-later
#include "tls.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

namespace devserver {

namespace {

// 2,592,000 seconds, or 30 days, counted from the moment the certificate is made.
constexpr long kValidSeconds = 30L * 24 * 3600;

// Takes the oldest entry off this thread's OpenSSL error queue, which is the first failure
// recorded there. The default text remains when the queue is empty.
std::string OpenSslError(const std::string& what) {
  const unsigned long code = ERR_get_error();
  char text[256] = "unknown error";
  if (code) ERR_error_string_n(code, text, sizeof text);
  return what + ": " + text;
}

// `value` uses the syntax of OpenSSL configuration files. The context supplies the certificates
// that "hash" and "keyid:always" are worked out from. X509_add_ext stores a copy, so the extension
// is freed here whether or not adding it succeeded.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  const bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

// Puts 64 random bits straight into the certificate's own serial field. BN_free accepts null, so a
// failed BN_new needs no separate path.
bool RandomSerial(X509* cert) {
  BIGNUM* bn = BN_new();
  bool ok = bn && BN_rand(bn, 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
            BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert)) != nullptr;
  BN_free(bn);
  return ok;
}

// A certificate for `key` named `commonName`, signed by `issuerKey` as `issuer` (itself when
// null), with the given extensions.
X509* MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
               const std::initializer_list<std::pair<int, const char*>>& extensions) {
  X509* cert = X509_new();
  if (!cert) return nullptr;
  // Version numbers start at zero, so 2 means X.509 v3, which extensions require. The start lies
  // an hour in the past to tolerate a client whose clock runs slightly behind.
  bool ok = X509_set_version(cert, 2) == 1 && RandomSerial(cert) &&
            X509_gmtime_adj(X509_getm_notBefore(cert), -3600) &&
            X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds) &&
            X509_set_pubkey(cert, key) == 1;
  // This pointer belongs to the certificate: entries added through it change the subject in place,
  // and it must not be freed.
  X509_NAME* name = X509_get_subject_name(cert);
  ok = ok &&
       X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                  reinterpret_cast<const unsigned char*>("Kelvaro devserver"), -1,
                                  -1, 0) == 1 &&
       X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                  reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                                  0) == 1;
  // For a self-signed certificate the issuer name is copied from its own subject, so the subject
  // must be complete by now.
  X509* signer = issuer ? issuer : cert;
  ok = ok && X509_set_issuer_name(cert, X509_get_subject_name(signer)) == 1;
  // Extensions follow the public key because "hash" digests it. Signing comes last since the
  // signature covers everything set before it.
  for (const auto& [nid, value] : extensions) ok = ok && AddExtension(cert, signer, nid, value);
  ok = ok && X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) > 0;
  if (!ok) {
    X509_free(cert);
    return nullptr;
  }
  return cert;
}

}  // namespace

// The OpenSSL free functions accept null, so an identity that was only partly filled is released
// correctly too.
TlsIdentity::~TlsIdentity() {
  X509_free(caCert);
  EVP_PKEY_free(caKey);
  X509_free(serverCert);
  EVP_PKEY_free(serverKey);
}

// Expects a fresh `id`, since its pointers are overwritten without being freed. After a failure,
// whatever was made so far stays in `id` for the destructor.
bool MakeTlsIdentity(TlsIdentity& id, std::string& error) {
  id.caKey = EVP_EC_gen("P-256");
  id.serverKey = EVP_EC_gen("P-256");
  if (!id.caKey || !id.serverKey) {
    error = OpenSslError("key generation failed");
    return false;
  }
  id.caCert = MakeCert(id.caKey, "Kelvaro devserver test CA", nullptr, nullptr,
                       {{NID_basic_constraints, "critical,CA:TRUE"},
                        {NID_key_usage, "critical,keyCertSign,cRLSign"},
                        {NID_subject_key_identifier, "hash"}});
  if (!id.caCert) {
    error = OpenSslError("CA certificate failed");
    return false;
  }
  // The CA must exist first: its key signs this certificate, and "keyid:always" copies the CA's
  // subject key identifier. The alternative names matter because clients match the host against
  // them, with an address needing an IP entry.
  id.serverCert = MakeCert(id.serverKey, "127.0.0.1", id.caCert, id.caKey,
                           {{NID_basic_constraints, "critical,CA:FALSE"},
                            {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
                            {NID_ext_key_usage, "serverAuth"},
                            {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                            {NID_subject_key_identifier, "hash"},
                            {NID_authority_key_identifier, "keyid:always"}});
  if (!id.serverCert) {
    error = OpenSslError("server certificate failed");
    return false;
  }
  BIO* bio = BIO_new(BIO_s_mem());
  if (!bio || PEM_write_bio_X509(bio, id.caCert) != 1) {
    BIO_free(bio);
    error = OpenSslError("CA certificate could not be written");
    return false;
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // `data` points into the BIO's own buffer and has no terminating zero, so the text is copied by
  // size before the BIO is freed.
  id.caPem.assign(data, static_cast<size_t>(size));
  BIO_free(bio);
  return true;
}

}  // namespace devserver
