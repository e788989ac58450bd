#pragma once

#include <string>
#include <vector>

#include "sdk/device/MailInfo.h"

namespace Lanmere::Corvane::Tools::Support {

// The help centre. Init (the late start-up step that would read its configuration) notes its call.
// GetSupport keeps the game's labelled rows and opens the help desk's FAQ when the help desk is ready
// and the device online; otherwise it composes the support mail: to the built-in support address,
// the subject "<product> Support Mail - <device id>", and a body of 30 empty lines, the note that
// what follows is written automatically, one "label: value" line per row, an empty line and the
// publisher's name. The mail composer (Platform::Services::HelpDeskClient) percent-encodes the
// address, subject and body whole. The remote addresses and the device facts of the full mail come
// with the support mail service. Main thread.
class HelpCenter {
public:
    static constexpr const char* DEFAULT_SUPPORT_ADDRESS = "support@lanmere.example";
    static constexpr const char* AUTOMATIC_NOTE = "Text below is generated automatically. Please do not delete.";

    HelpCenter() = delete;

    static void Init();
    static void GetSupport(const std::vector<MailInfo>& extraInfo);
    // The rows of the last GetSupport.
    static const std::vector<MailInfo>& ExtraContactUsInfo();
    // The support mail's recipient, subject and body for the kept rows.
    static std::string SupportAddress();
    static std::string MailSubject();
    static std::string MailBody(const std::string& additionalBody);
};

}  // namespace Lanmere::Corvane::Tools::Support
