// The page that describes the gateway and offers its CA certificate.
#include "cgi/cgi.h"
#include "pages/tools.h"

int cgiMain() {
    constexpr std::string_view title = "Secure Gateway";
    constexpr std::string_view caution =
        " - <strong>CAUTION</strong>: always check the authenticity of a CA before any "
        "installation. The fingerprint of this CA is";
    static std::array<char, 256> href;
    static std::array<char, 256> signature;
    static std::array<char, 512> certificate_message;

    beginPrintItem(title, title, title);
    printHTMLMessage(
        "You can securely access the internet via this Gateway. In addition network traffic "
        "passing through this gateway can be optimized for better performances. Accessing the "
        "internet via this gateway may be restricted.<p>In case where the SSL mediation is "
        "activated on this gateway, encrypted traffic may be decrypted by this gateway in order to "
        "be inspected and/or cached. In this case, you should trust the CA certificate used to "
        "sign dynamically generated certificates used to re encrypt traffic (see below).");
    printHTMLMessage("Email any requests to your gateway administrator at: ", email("Info Notice"));

    join(certificate_message,
         {"You can find the CA certificate of this web Gateway in DER form at: ",
          asIsHref(href, "/ca", "ca.der"), caution});
    printHTMLMessage(certificate_message.data(),
                     printSignatureContent(signature, "/www/ca/ca.der.sha1"));

    join(certificate_message, {"You can find the CA of this web Gateway in PEM form at: ",
                               binaryHref(href, "/ca", "ca.crt"), caution});
    printHTMLMessage(certificate_message.data(),
                     printSignatureContent(signature, "/www/ca/ca.crt.sha1"));
    endPrintItem();
    return 0;
}
