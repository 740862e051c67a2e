#pragma once
// A self-signed certificate and its key, written as PEM files, for TLS tests on loopback.
#include <filesystem>
#include <string>

namespace vhtest {

struct TestCertificate {
  std::filesystem::path certificate;
  std::filesystem::path key;
};

// Seconds from now; the default is valid from an hour ago for a day.
struct CertificateValidity {
  long notBefore = -3600;
  long notAfter = 3600 * 24;
};

// subjectAltName like "IP:127.0.0.1" or "DNS:localhost"; files go into the folder.
TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& subjectAltName,
                                          CertificateValidity validity = {});

}  // namespace vhtest
