#pragma once
// A certificate authority of the tests' own and a server certificate it signed for 127.0.0.1 and
// localhost (both valid from 2020 to 2120). No system trust store holds the authority, so a client
// that trusts only the system refuses the server, and one given CaFile() accepts it.
#include <filesystem>
#include <string>

#include "base/Files.h"

namespace testkit {

inline constexpr const char* TestCaCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBdzCCARygAwIBAgICEAAwCgYIKoZIzj0EAwIwITEfMB0GA1UEAwwWUHV6emxl
IFN0b3JpZXMgVGVzdCBDQTAgFw0yMDAxMDEwMDAwMDBaGA8yMTIwMDEwMTAwMDAw
MFowITEfMB0GA1UEAwwWUHV6emxlIFN0b3JpZXMgVGVzdCBDQTBZMBMGByqGSM49
AgEGCCqGSM49AwEHA0IABPiyo0KBIb8XjpbnZAPIZ0lyZoXqwGoXGPrru6fKF82l
XAAXslsSY/Iv/hl2bYBT2Nr443xFPNKwUDF5OJPvsoujQjBAMA8GA1UdEwEB/wQF
MAMBAf8wDgYDVR0PAQH/BAQDAgEGMB0GA1UdDgQWBBRhQ8H3Y0gEBD8BlV+ymaGP
RXtFnTAKBggqhkjOPQQDAgNJADBGAiEA0E3jyfLeQ2FngtyZm4PAcR0V1YV3OUbt
fDesALhosoECIQDGUZ+ionjZaGxw7YPuz4nP0pVZ77ak1nrvzXDOVidhCQ==
-----END CERTIFICATE-----
)";

inline constexpr const char* TestServerCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBuTCCAWCgAwIBAgICEAEwCgYIKoZIzj0EAwIwITEfMB0GA1UEAwwWUHV6emxl
IFN0b3JpZXMgVGVzdCBDQTAgFw0yMDAxMDEwMDAwMDBaGA8yMTIwMDEwMTAwMDAw
MFowFDESMBAGA1UEAwwJMTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcD
QgAEnVQlGDzz1OjMzculFGzOhq3AFBAtMZZrdpOnz/6rOLsuq6bpggFcYVNow2q7
bDsf/WQ1lyERTkG4xix2EnC4nqOBkjCBjzAaBgNVHREEEzARhwR/AAABgglsb2Nh
bGhvc3QwDAYDVR0TAQH/BAIwADAOBgNVHQ8BAf8EBAMCB4AwEwYDVR0lBAwwCgYI
KwYBBQUHAwEwHQYDVR0OBBYEFAZSITLKY0LndsoDz+PEbzaxqqdZMB8GA1UdIwQY
MBaAFGFDwfdjSAQEPwGVX7KZoY9Fe0WdMAoGCCqGSM49BAMCA0cAMEQCIDnhbxxt
ajbovt0DEExSEmmNCxXYlFTQM4fGL2qqXejSAiAZvma2Fx1elaifuDFOhsQzcytR
nO6f+5e3isbDO3ejOw==
-----END CERTIFICATE-----
)";

inline constexpr const char* TestServerKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg6beh3jEn6NFW99Lr
5e4EINUCgtNrMAd2PcPIGyhI0oWhRANCAASdVCUYPPPU6MzNy6UUbM6GrcAUEC0x
lmt2k6fP/qs4uy6rpumCAVxhU2jDartsOx/9ZDWXIRFOQbjGLHYScLie
-----END PRIVATE KEY-----
)";

// The three as files in a temporary folder of their own, gone with the object.
class TestCertificateFiles {
public:
    TestCertificateFiles() {
        base::Files::WriteAllText(CaFile(), TestCaCertificate);
        base::Files::WriteAllText(CertificateFile(), TestServerCertificate);
        base::Files::WriteAllText(KeyFile(), TestServerKey);
    }
    std::string CaFile() const { return (folder_.Path() / "ca.pem").string(); }
    std::string CertificateFile() const { return (folder_.Path() / "server.pem").string(); }
    std::string KeyFile() const { return (folder_.Path() / "server-key.pem").string(); }

private:
    base::TemporaryDirectory folder_;
};

}  // namespace testkit
