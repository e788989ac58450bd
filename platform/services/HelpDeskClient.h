#pragma once

// Stand-in for the help-desk SDK's help centre and the device's mail composer. The help centre is
// ready only when a test says so (this build holds no help-desk settings); ShowFaq opens its FAQ.
// ComposeMail hands the device a "mailto:" link of the address, the subject and the body, each
// percent-encoded whole (a space as "%20", never "+"), so that no text can add a recipient, a header
// or another field; the mail client would open it for the player to edit and send, and nothing is
// sent from here. Every call is written to "helpdesk.jsonl" in the data folder, the link as composed.
// Main thread.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class HelpDeskClient {
public:
    HelpDeskClient() = delete;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    static bool IsReady();
    static void ShowFaq();
    // The link the mail client receives.
    static std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);
    static void ComposeMail(std::string_view address, std::string_view subject, std::string_view body);

    // Tests.
    static void SetReady(bool ready);
    static std::vector<std::string> ComposedLinks();
    static int FaqOpenings();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
