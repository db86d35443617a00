// SPDX-License-Identifier: GPL-3.0-or-later
// A throw-away certificate authority and a server certificate for 127.0.0.1 and localhost,
// made at start so that https can be tested on loopback with nothing kept on disk but the CA.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace devserver {

struct TlsIdentity {
  TlsIdentity() = default;
  TlsIdentity(const TlsIdentity&) = delete;
  TlsIdentity& operator=(const TlsIdentity&) = delete;
  ~TlsIdentity();

  X509* caCert = nullptr;
  EVP_PKEY* caKey = nullptr;
  X509* serverCert = nullptr;
  EVP_PKEY* serverKey = nullptr;
  std::string caPem;  // the CA certificate, for clients to trust
};

// False with a message in `error` when OpenSSL fails.
bool MakeTlsIdentity(TlsIdentity& id, std::string& error);

}  // namespace devserver
